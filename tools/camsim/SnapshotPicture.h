#pragma once
// The picture of camsim's snapshot answers, in both modes: the JPEG file given with --snapshot as
// it is, or a default pattern of eight vertical colour bars of equal width, left to right white,
// yellow, cyan, green, magenta, red, blue and black at full strength, encoded with the project's
// JPEG encoder at the video size.
#include <cstddef>
#include <mutex>
#include <string>

// Fills *jpeg with the snapshot: the file at path when path is not empty, else the pattern at
// width x height (halved, as often as needed, until it fits maxBytes). False with the reason in
// *error when the file cannot be read, does not start like a JPEG (unless anyBytes), or is over
// maxBytes, or when the encoder fails.
bool MakeSnapshotJpeg(const std::string& path, int width, int height, size_t maxBytes, std::string* jpeg,
                      std::string* error, bool anyBytes = false);

// The bytes of every snapshot answer, shared by the threads that answer and the one that reads
// the --snapshot file again on SIGHUP (a test changes the picture between its cases).
class SnapshotSource {
public:
    void set(std::string bytes)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bytes = std::move(bytes);
    }
    std::string get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bytes;
    }

private:
    mutable std::mutex m_mutex;
    std::string m_bytes;  // guarded by m_mutex
};

// The pattern as planar YUV 4:2:0 (full-range BT.601, as JPEG stores it): width * height luma
// bytes, then the two chroma planes of (width / 2) * (height / 2). width and height are even.
std::string SnapshotPatternYuv(int width, int height);
