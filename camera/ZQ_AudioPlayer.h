#pragma once
// Sound output of a camera's audio worker: 16-bit mono PCM pushed to the default output device.
// Created, used and closed on the worker's thread. A machine without an output device (or one
// whose output will not start) gets open() == false: the worker reports sound unavailable and the
// camera can start it again later.
#include <QAudioFormat>

#include <memory>

#include "camera/ZQ_AudioSink.h"

class QAudioOutput;
class QIODevice;
class QEventLoop;

class ZQ_AudioPlayer : public ZQ_AudioSink {
public:
    ZQ_AudioPlayer();
    ~ZQ_AudioPlayer() override;
    ZQ_AudioPlayer(const ZQ_AudioPlayer&) = delete;
    ZQ_AudioPlayer& operator=(const ZQ_AudioPlayer&) = delete;

    // The format of the camera's decoded sound: rate Hz, mono, 16-bit signed little-endian PCM.
    static QAudioFormat pcmFormat(int sampleRate);

    // Starts the default output in push mode. false: no device, or it would not start.
    bool open(int sampleRate) override;
    // Writes decoded samples (what the device will not take now is dropped, never waited on).
    void write(const char* data, int len) override;
    // Lets the output's own timers run (the worker's thread has no event loop of its own).
    void serviceEvents() override;
    void close() override;
    bool isOpen() const { return m_pDevice != nullptr; }

private:
    std::unique_ptr<QAudioOutput> m_pOutput;
    std::unique_ptr<QEventLoop> m_pLoop;
    QIODevice* m_pDevice = nullptr;  // owned by m_pOutput
};
