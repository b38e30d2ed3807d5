/*
 * Plays PCM by pushing it into Qt's audio output. open builds the output and an event loop, write
 * feeds the device that start returned, and close tears all of it down; without a successful open,
 * write and serviceEvents do nothing.
 */
#include "camera/ZQ_AudioPlayer.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QDebug>
#include <QEventLoop>

ZQ_AudioPlayer::ZQ_AudioPlayer() = default;

ZQ_AudioPlayer::~ZQ_AudioPlayer()
{
    close();
}

QAudioFormat ZQ_AudioPlayer::pcmFormat(int sampleRate)
{
    QAudioFormat f;
    f.setSampleRate(sampleRate);
    f.setChannelCount(1);
    // Two bytes a sample on one channel, so 8000 Hz takes 16000 bytes a second.
    f.setSampleSize(16);
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
    return f;
}

bool ZQ_AudioPlayer::open(int sampleRate)
{
    close();
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (device.isNull()) {
        qDebug() << "no audio output device: sound unavailable";
        return false;
    }
    const QAudioFormat format = pcmFormat(sampleRate);
    if (!device.isFormatSupported(format))
        qWarning() << "raw audio format not supported by backend, cannot play audio.";
    m_pLoop.reset(new QEventLoop);
    m_pOutput.reset(new QAudioOutput(device, format));
    m_pDevice = m_pOutput->start();
    if (!m_pDevice) {
        qDebug() << "audio output did not start, error" << m_pOutput->error() << ": sound unavailable";
        close();
        return false;
    }
    return true;
}

void ZQ_AudioPlayer::write(const char* data, int len)
{
    if (!m_pDevice || !data || len <= 0)
        return;
    m_pDevice->write(data, len);
}

void ZQ_AudioPlayer::serviceEvents()
{
    // Handles whatever is pending on the calling thread, not just audio events, without waiting
    // for more.
    if (m_pLoop)
        m_pLoop->processEvents(QEventLoop::AllEvents, 0);
}

void ZQ_AudioPlayer::close()
{
    if (m_pOutput)
        m_pOutput->stop();
    // Cleared before the output that owns it is deleted, so the pointer never dangles.
    m_pDevice = nullptr;
    m_pOutput.reset();
    m_pLoop.reset();
}
