#pragma once
// The camera's clock, the same in both modes: this machine's time plus the offset the last time
// set stored (the setting now_offset, in seconds), so it runs with real time and follows a set.
#include <string>
#include <utility>

#include "CamSettings.h"

// The camera's time, seconds since 1970 (UTC).
long CameraNow(const CamSettings& settings);
// The settings change that makes the camera's clock read now at this moment.
std::pair<std::string, std::string> CameraClockSet(long now);
