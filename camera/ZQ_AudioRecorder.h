#pragma once
// Captures the user's voice from the default audio input for two-way talk and hands each block of
// raw PCM on through signal_readyReadAudioData. It knows nothing of cameras.
//
// Lives on the thread that created it (the user-interface thread); the audio back end delivers
// readyRead there. A machine without an input device gives a recorder that never delivers: it is
// told by hasInput(), and startRecording/stopRecording stay harmless.
#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QObject>

class QAudioInput;
class QIODevice;

class ZQ_AudioRecorder : public QObject {
    Q_OBJECT
public:
    // Takes the default input device and builds the format (sampleRate Hz, mono, 16-bit signed
    // little-endian PCM; the device's nearest when it cannot give that); does not start capturing.
    explicit ZQ_AudioRecorder(int sampleRate, QObject* parent = nullptr);
    ~ZQ_AudioRecorder() override;

    // Starts capture; the input hands each block over through its read device's readyRead. Does
    // nothing without an audio input. true when capture runs.
    bool startRecording();
    // Stops capture and drops every connection of the input; harmless when never started.
    void stopRecording();

    bool hasInput() const { return m_pAudioInput != nullptr; }
    bool isRecording() const { return m_pReadDevice != nullptr; }
    int sampleRate() const { return m_nSampleRate; }
    // The format asked for and the one capture runs in.
    QAudioFormat requestedFormat() const { return m_requested; }
    QAudioFormat format() const { return m_format; }

signals:
    // One block of captured bytes, valid only during the emission (receivers copy them).
    void signal_readyReadAudioData(const char* pData, qint64 nDataSize);

public slots:
    void audioNotify();
    void captureDataFromDevice();

private:
    int m_nSampleRate;
    QAudioFormat m_requested;
    QAudioFormat m_format;
    QAudioDeviceInfo m_inputDevice;
    QAudioInput* m_pAudioInput = nullptr;  // child of this object; null without an input device
    QIODevice* m_pReadDevice = nullptr;    // owned (and deleted at stop) by the audio input; null while not capturing
};
