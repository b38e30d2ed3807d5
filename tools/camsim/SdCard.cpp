/*
 * Turns a folder of video files into a sorted list of recordings and answers day and month queries
 * on it. ListSdCard takes the start and type from each name and the length from the content; files
 * that don't qualify are skipped without an error. The query functions work on the list they are
 * given and don't read the folder again, so new files show up only after another listing.
 */
#include "SdCard.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "MediaStreams.h"

namespace {

// The caller must have checked that the range lies inside s and holds only digits.
int digits(const std::string& s, size_t at, size_t n)
{
    int v = 0;
    for (size_t i = at; i < at + n; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

std::string timeText(int y, int mo, int d, int h, int mi, int s)
{
    char t[80];  // room for any int, though the parsed values have at most four digits
    snprintf(t, sizeof t, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, h, mi, s);
    return t;
}

}  // namespace

std::string SdRecording::startText() const { return timeText(year, month, day, hour, minute, second); }

std::string SdRecording::endText() const
{
    // The calendar arithmetic of UTC: the times are the camera's own, without a zone.
    tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // Adding in seconds carries over every field: 2026-12-31 23:59:50 plus 15 s gives 2027-01-01
    // 00:00:05.
    const time_t end = timegm(&t) + seconds;
    tm e{};
    gmtime_r(&end, &e);
    return timeText(e.tm_year + 1900, e.tm_mon + 1, e.tm_mday, e.tm_hour, e.tm_min, e.tm_sec);
}

bool ParseRecordingName(const std::string& name, SdRecording* r)
{
    if (name.size() < 14 || !std::all_of(name.begin(), name.begin() + 14, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    SdRecording x;
    x.name = name;
    x.year = digits(name, 0, 4);
    x.month = digits(name, 4, 2);
    x.day = digits(name, 6, 2);
    x.hour = digits(name, 8, 2);
    x.minute = digits(name, 10, 2);
    x.second = digits(name, 12, 2);
    if (x.year < 1970 || x.month < 1 || x.month > 12 || x.day < 1 || x.day > 31 || x.hour > 23 || x.minute > 59 ||
        x.second > 59)
        return false;
    size_t at = 14;
    if (at < name.size() && name[at] == '_') {
        // Takes one to three digits. "_1.h264" gives type 1; with "_1234" the scan stops at the 4,
        // which is not a dot, so the name is refused below.
        size_t end = at + 1;
        while (end < name.size() && end < at + 4 && name[end] >= '0' && name[end] <= '9')
            ++end;
        if (end == at + 1)
            return false;
        x.type = digits(name, at + 1, end - at - 1);
        at = end;
    }
    if (at < name.size() && name[at] != '.')
        return false;
    *r = x;
    return true;
}

std::vector<SdRecording> ListSdCard(const std::string& dir, int fps)
{
    std::vector<SdRecording> out;
    if (dir.empty())
        return out;
    DIR* d = opendir(dir.c_str());
    if (!d)
        return out;
    while (const dirent* e = readdir(d)) {
        SdRecording r;
        if (!ParseRecordingName(e->d_name, &r))
            continue;
        const std::string path = dir + "/" + r.name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        r.bytes = int64_t(st.st_size);
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        // Whole seconds, rounded down: 130 access units at 25 per second give 5. A rate of zero or
        // less counts as 25, which also avoids a division by zero.
        r.seconds = int(SplitAccessUnits(s.str()).size() / size_t(fps > 0 ? fps : 25));
        out.push_back(r);
    }
    closedir(d);
    // The start text has fixed-width fields from year to second, so comparing text compares time.
    // The name settles equal starts, because readdir returns entries in no particular order.
    std::sort(out.begin(), out.end(), [](const SdRecording& a, const SdRecording& b) {
        return a.startText() != b.startText() ? a.startText() < b.startText() : a.name < b.name;
    });
    return out;
}

std::string SdDayFlags(const std::vector<SdRecording>& recs, int ym, int type)
{
    std::string days(31, '0');
    // ym is year * 100 + month: for 202612, a recording of 16 December 2026 sets index 15. Parsing
    // limits day to 1 to 31, which keeps the index inside the string.
    for (const SdRecording& r : recs)
        if (r.year * 100 + r.month == ym && (type == 0 || r.type == type))
            days[size_t(r.day - 1)] = '1';
    return days;
}

// Keeps the order of recs, so the result is in start order only when recs came sorted from
// ListSdCard.
std::vector<SdRecording> SdDayFiles(const std::vector<SdRecording>& recs, int ymd, int type)
{
    std::vector<SdRecording> out;
    for (const SdRecording& r : recs)
        if (r.ymd() == ymd && (type == 0 || r.type == type))
            out.push_back(r);
    return out;
}
