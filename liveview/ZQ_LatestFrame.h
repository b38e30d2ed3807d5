#pragma once
// The newest undrawn frame of one cell. A camera raises one signal per frame; when the
// user-interface thread draws slower than the cameras deliver, a cell keeps only the newest frame
// here (a newer one replaces it) and draws once per turn of the event loop, so undrawn frames never
// pile up behind each other.
#include <QByteArray>
#include <QImage>

#include <mutex>

class ZQ_LatestFrame {
public:
    // The kind of a decoded picture (a camera's JPEG frame, already a QImage).
    static constexpr int kKindImage = 4;

    struct Frame {
        int kind = 0;
        QByteArray data;  // YUV or RGB24 bytes: a copy, or the camera's shared picture
        int length = 0;   // the picture's bytes at the start of data (a shared buffer may be longer)
        QImage image;     // kind kKindImage
        int width = 0;
        int height = 0;
        int numConnect = 0;
        int numLive = 0;
        int fps = 0;
    };

    // Keeps a copy of the frame, replacing one still waiting. True when nothing was waiting, so
    // the caller must arrange one draw; false when a draw is already due.
    bool put(int kind, const char* data, int len, int width, int height, int numConnect, int numLive, int fps);
    // As put, keeping a reference to the shared picture (len bytes at its start) instead of a copy.
    // A buffer shorter than len is kept as a frame of its own length.
    bool putShared(int kind, const QByteArray& data, int len, int width, int height, int numConnect, int numLive,
                   int fps);
    bool putImage(const QImage& image, int numConnect, int numLive, int fps);
    // Hands out the waiting frame; false when there is none.
    bool take(Frame* out);
    // Forgets a waiting frame (the camera changed or video stopped).
    void clear();
    bool hasFrame() const;
    // Frames replaced before they were drawn, since construction.
    unsigned replaced() const;

private:
    bool putFrame(Frame&& f);

    mutable std::mutex m_mutex;
    // --- Guarded by m_mutex.
    Frame m_frame;
    bool m_bWaiting = false;
    unsigned m_nReplaced = 0;
};
