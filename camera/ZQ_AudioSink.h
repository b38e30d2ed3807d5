#pragma once
// Where a camera's decoded sound goes: 16-bit signed little-endian mono PCM at the stream's rate.
// The audio worker makes one sink per run and opens, writes and closes it on its own thread. The
// program's sink is the default output device (ZQ_AudioPlayer); tests put in one that keeps what
// it is given.
#include <functional>
#include <memory>

class ZQ_AudioSink {
public:
    virtual ~ZQ_AudioSink() = default;
    // Readies the sink for sampleRate Hz. false: no sound here (no device, or it would not start);
    // the caller reports sound unavailable and may try again later with a new sink.
    virtual bool open(int sampleRate) = 0;
    // Takes decoded samples, never waiting: what the sink cannot take now is dropped.
    virtual void write(const char* data, int len) = 0;
    // Lets the sink's own timers run; the worker calls it often, as its thread has no event loop.
    virtual void serviceEvents() {}
    virtual void close() = 0;
};

using ZQ_AudioSinkFactory = std::function<std::unique_ptr<ZQ_AudioSink>()>;
