#pragma once
// camsim's SD card: the recordings are the files of the --sd-dir folder. A file counts as a
// recording when its name begins with its start time, YYYYMMDDHHMMSS, optionally followed by "_"
// and the recording type (0 when absent), then its extension: "20261216080000_1.h264" started
// on 16 December 2026 at 08:00:00 and has type 1. Its length is its number of H.264 access units
// at camsim's frame rate (what playing it takes), its size the file's size. Both modes list the
// day and file lists from here, and the P2P mode plays the same files.
#include <cstdint>
#include <string>
#include <vector>

struct SdRecording {
    std::string name;  // the file's name in the SD folder
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int type = 0;
    int seconds = 0;   // length
    int64_t bytes = 0;

    int ymd() const { return year * 10000 + month * 100 + day; }
    // "YYYY-MM-DD HH:MM:SS" of the start and of the end (start plus length).
    std::string startText() const;
    std::string endText() const;
};

// Reads a recording's start and type from a file name. False when the name is not one.
bool ParseRecordingName(const std::string& name, SdRecording* r);

// The recordings of the folder, oldest first. fps: camsim's frame rate (the length's unit).
std::vector<SdRecording> ListSdCard(const std::string& dir, int fps);

// The 31 day flags of a month ("0"/"1", day 1 first) for the recordings of type (0: any type).
std::string SdDayFlags(const std::vector<SdRecording>& recs, int ym, int type);
// The recordings of one day (yyyymmdd) of type (0: any type), in start order.
std::vector<SdRecording> SdDayFiles(const std::vector<SdRecording>& recs, int ymd, int type);
