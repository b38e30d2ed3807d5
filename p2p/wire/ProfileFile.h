#pragma once
// Settings files of the sectioned form:
//   [section]
//   key = value
//   # comment
// Section names and keys match regardless of case. Lines before the first header belong to no
// section; lines shorter than 3 characters after trimming are ignored and copied unchanged.
#include <cstddef>

#include "base/SdkExport.h"

LV_EXTERN_C_BEGIN

// Trims spaces and tabs at the start and spaces, tabs, CR and LF at the end, in place.
// Returns the first kept character.
LV_API char* trim(char* text);

// The last occurrence of ch in text, or nullptr (for ch 0, the terminating NUL).
LV_API const char* myrindex(const char* text, int ch);

// Converts the value of [section] key with the scanf-style format into the pointers that follow.
// Every %s or %[ conversion must carry a width that fits its buffer.
// Returns the number of values converted (-1 for an empty value, as scanf does), 0 when the item is
// not found, -1 when the file cannot be opened.
LV_API int GetProfileItem(const char* path, const char* section, const char* key, const char* format, ...)
    __attribute__((format(scanf, 4, 5)));

// Appends "section key value\n" for every item of the section to the text in out (outSize bytes in
// all). Returns 1 when the section was found, 0 when not, -1 when the file cannot be opened, -3 when
// out is too small (out then holds the whole lines that fitted).
LV_API int GetProfileSection(const char* path, const char* section, char* out, size_t outSize);

// Sets [section] key to the printf-formatted value (at most 2047 characters), adding the item or
// the section when missing. The new file is written beside the old one and renamed over it, so the
// file is either the old one or the new one. Returns 0; -2 the file cannot be read; -1 the
// temporary file cannot be created; -3 writing or renaming failed; -4 the value is too long.
LV_API int WriteProfileItem(const char* path, const char* section, const char* key, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// Removes the first [section] key item. A missing file becomes an empty one. Returns 0; -1 the
// temporary file cannot be created; -3 reading, writing or renaming failed.
LV_API int RemoveProfileItem(const char* path, const char* section, const char* key);

LV_EXTERN_C_END
