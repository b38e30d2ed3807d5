#pragma once
// The translation keys of the two zone tables (core/constants), offset table first: the date page
// translates them in its own context.
constexpr int TIME_ZONE_KEY_COUNT = 29 + 79;
extern const char* const g_szTimeZoneKeys[TIME_ZONE_KEY_COUNT];
