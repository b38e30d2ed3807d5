// Microphone capture and sound output on a machine without audio devices (tests and CI have
// none): they say so, stay harmless, and can be tried again.
#include <gtest/gtest.h>

#include <QAudioDeviceInfo>
#include <QCoreApplication>

#include "camera/ZQ_AudioPlayer.h"
#include "camera/ZQ_AudioRecorder.h"

namespace {

// The format is read from a recorder that was never started, so this check needs no audio device
// and does not skip.
TEST(AudioRecorder, AsksForMono16BitPcmAtItsRate)
{
    for (const int rate : {8000, 16000}) {
        ZQ_AudioRecorder rec(rate);
        const QAudioFormat f = rec.requestedFormat();
        EXPECT_EQ(rate, f.sampleRate());
        EXPECT_EQ(1, f.channelCount());
        EXPECT_EQ(16, f.sampleSize());
        EXPECT_EQ("audio/pcm", f.codec());
        EXPECT_EQ(QAudioFormat::LittleEndian, f.byteOrder());
        EXPECT_EQ(QAudioFormat::SignedInt, f.sampleType());
        EXPECT_EQ(rate, rec.sampleRate());
    }
}

TEST(AudioRecorder, WithoutAnInputDeviceNothingArrives)
{
    // The expectations below hold only where Qt reports no default input, so a machine with a
    // microphone skips them instead of failing.
    if (!QAudioDeviceInfo::defaultInputDevice().isNull())
        GTEST_SKIP() << "this machine has an audio input";
    ZQ_AudioRecorder rec(16000);
    int blocks = 0;
    QObject::connect(&rec, &ZQ_AudioRecorder::signal_readyReadAudioData, [&](const char*, qint64) { ++blocks; });
    rec.stopRecording();  // never started: harmless
    EXPECT_FALSE(rec.hasInput());
    EXPECT_FALSE(rec.startRecording());
    EXPECT_FALSE(rec.isRecording());
    // Called directly after the failed start; the event loop then runs once so that a queued
    // signal would also be counted in blocks before the final check.
    rec.captureDataFromDevice();
    QCoreApplication::processEvents();
    rec.stopRecording();
    EXPECT_TRUE(rec.startRecording() == false);  // may be started again
    EXPECT_EQ(0, blocks);
}

TEST(AudioPlayer, WithoutAnOutputDeviceSoundIsUnavailableAndCanBeTriedAgain)
{
    if (!QAudioDeviceInfo::defaultOutputDevice().isNull())
        GTEST_SKIP() << "this machine has an audio output";
    ZQ_AudioPlayer player;
    // Each round repeats the whole cycle on one player, so state left by a failed open, a write or
    // a close would show in the next round.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(player.open(8000));
        EXPECT_FALSE(player.isOpen());
        // Two silent 16-bit mono samples; the length is passed explicitly because the data itself
        // consists of zero bytes.
        player.write("\0\0\0\0", 4);  // harmless
        player.close();
    }
    const QAudioFormat f = ZQ_AudioPlayer::pcmFormat(16000);
    EXPECT_EQ(16000, f.sampleRate());
    EXPECT_EQ(1, f.channelCount());
    EXPECT_EQ(16, f.sampleSize());
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt's event processing needs the application object, so it is created before any test runs
    // and outlives them all.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
