#include "camera/ZQ_AudioRecorder.h"

#include "camera/ZQ_AudioPlayer.h"

#include <QAudioInput>
#include <QDebug>

ZQ_AudioRecorder::ZQ_AudioRecorder(int sampleRate, QObject* parent) : QObject(parent), m_nSampleRate(sampleRate)
{
    m_requested = ZQ_AudioPlayer::pcmFormat(sampleRate);  // the camera's sound format
    m_format = m_requested;

    m_inputDevice = QAudioDeviceInfo::defaultInputDevice();
    if (m_inputDevice.isNull()) {
        // No input device (a server, a test machine): talk runs without microphone samples.
        qDebug() << "no audio input device: talk sends no sound";
        return;
    }
    if (!m_inputDevice.isFormatSupported(m_format))
        m_format = m_inputDevice.nearestFormat(m_format);
    m_pAudioInput = new QAudioInput(m_inputDevice, m_format, this);
    m_pAudioInput->setNotifyInterval(512);
}

ZQ_AudioRecorder::~ZQ_AudioRecorder()
{
    stopRecording();
}

bool ZQ_AudioRecorder::startRecording()
{
    if (!m_pAudioInput || m_pReadDevice)
        return m_pReadDevice != nullptr;
    connect(m_pAudioInput, &QAudioInput::notify, this, &ZQ_AudioRecorder::audioNotify);
    m_pReadDevice = m_pAudioInput->start();
    if (!m_pReadDevice) {
        qDebug() << "audio input did not start, error" << m_pAudioInput->error();
        disconnect(m_pAudioInput, nullptr, nullptr, nullptr);
        return false;
    }
    connect(m_pReadDevice, &QIODevice::readyRead, this, &ZQ_AudioRecorder::captureDataFromDevice);
    return true;
}

void ZQ_AudioRecorder::stopRecording()
{
    // The read device belongs to the audio input, which deletes it when it stops: it is let go
    // before the stop. Its readyRead reaches us directly on this thread, so nothing of it can be
    // pending once the stop returns.
    if (m_pReadDevice)
        disconnect(m_pReadDevice, nullptr, this, nullptr);
    m_pReadDevice = nullptr;
    if (m_pAudioInput) {
        disconnect(m_pAudioInput, nullptr, this, nullptr);
        m_pAudioInput->stop();
    }
}

void ZQ_AudioRecorder::audioNotify() {}

void ZQ_AudioRecorder::captureDataFromDevice()
{
    if (!m_pReadDevice)
        return;
    const QByteArray block = m_pReadDevice->readAll();
    emit signal_readyReadAudioData(block.constData(), block.size());
}
