/*
 * Keeps the camera's time as one stored offset from the system clock, added at every reading.
 */
#include "CamClock.h"

#include <stdlib.h>
#include <time.h>

long CameraNow(const CamSettings& settings)
{
    return long(time(nullptr)) + strtol(settings.get("now_offset", "0").c_str(), nullptr, 10);
}

std::pair<std::string, std::string> CameraClockSet(long now)
{
    return {"now_offset", std::to_string(now - long(time(nullptr)))};
}
