#pragma once
// A sound sink for tests on machines without a sound device: it opens at any rate and keeps what
// it is given. The sink itself belongs to the audio worker that made it; what it keeps lives in a
// shared record the test reads while the worker writes. Any test program may include it.
#include <QByteArray>

#include <memory>
#include <mutex>

#include "camera/ZQ_AudioSink.h"

namespace lvtest {

class CapturingAudioSink : public ZQ_AudioSink {
public:
    struct Capture {
        int rate = 0;    // the rate of the last open, 0 before any
        int opens = 0;
        int closes = 0;
        QByteArray pcm;  // every byte written while open, in order
    };
    // What every sink of one factory keeps, shared between the worker and the test.
    class Record {
    public:
        Capture snapshot() const
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            return m_capture;
        }
        // A factory whose sinks keep into this record (it must outlive them: hold it in a
        // shared_ptr, as the factory does).
        static ZQ_AudioSinkFactory factory(const std::shared_ptr<Record>& record)
        {
            return [record] { return std::unique_ptr<ZQ_AudioSink>(new CapturingAudioSink(record)); };
        }

    private:
        friend class CapturingAudioSink;
        mutable std::mutex m_mutex;
        Capture m_capture;
    };

    explicit CapturingAudioSink(std::shared_ptr<Record> record) : m_record(std::move(record)) {}
    bool open(int sampleRate) override
    {
        std::lock_guard<std::mutex> lock(m_record->m_mutex);
        m_record->m_capture.rate = sampleRate;
        ++m_record->m_capture.opens;
        m_open = true;
        return true;
    }
    void write(const char* data, int len) override
    {
        if (!m_open || !data || len <= 0)
            return;
        std::lock_guard<std::mutex> lock(m_record->m_mutex);
        m_record->m_capture.pcm.append(data, len);
    }
    void close() override
    {
        if (!m_open)
            return;
        m_open = false;
        std::lock_guard<std::mutex> lock(m_record->m_mutex);
        ++m_record->m_capture.closes;
    }

private:
    std::shared_ptr<Record> m_record;
    bool m_open = false;
};

}  // namespace lvtest
