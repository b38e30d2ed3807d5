// Encodes and decodes 60 s of speech-like PCM (8 kHz; 16 kHz for AAC) made by the ffmpeg program,
// with our coders and with FFmpeg's own codecs on the same samples, and prints the times side by
// side. Run by hand; not part of CTest.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include "media/VX_AudioCodec/Src/G726/codec_g726.h"
#include "media/VX_AudioCodec/VXAudio.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Returns the samples as mono 16-bit PCM, rate x seconds of them, or an empty vector when ffmpeg
// fails; main checks the count instead of an error code.
std::vector<int16_t> speechLike(const std::string& dir, int rate, int seconds)
{
    const std::string out = dir + "/speech_" + std::to_string(rate) + ".raw";
    char cmd[2048];
    // A voice-like tone with two overtones: the phase term makes the pitch swing 40 Hz either side
    // of 150, so from 110 to 190 Hz. The max(0,sin) factor gates it into about four bursts a
    // second, with a slow change of loudness and a little noise. The peaks add up to 0.45 + 0.25 +
    // 0.12 + 0.01 = 0.83, below full scale, so nothing clips. The single quotes keep ffmpeg from
    // reading the commas inside the expression as filter separators.
    std::snprintf(cmd, sizeof cmd,
                  "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
                  "\"aevalsrc='(0.45*sin(2*PI*(150*t+40/(2*PI*0.7)*sin(2*PI*0.7*t)))"
                  "+0.25*sin(4*PI*(150*t+40/(2*PI*0.7)*sin(2*PI*0.7*t)))"
                  "+0.12*sin(6*PI*(150*t+40/(2*PI*0.7)*sin(2*PI*0.7*t))))"
                  "*max(0,sin(2*PI*4.1*t))*(0.6+0.4*sin(2*PI*0.3*t))"
                  "+0.02*(random(0)-0.5)':s=%d:d=%d\" -ac 1 -f s16le \"%s\"",
                  rate, seconds, out.c_str());
    if (std::system(cmd) != 0)
        return {};
    std::ifstream in(out, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> s(b.size() / 2);
    std::memcpy(s.data(), b.data(), s.size() * 2);
    return s;
}

struct Times {
    // -1 means not measured; a codec that is missing or will not open leaves it, and the row then
    // prints -1.00.
    double encMs = -1, decMs = -1;
};

// Our codec through the flat interface, in the pieces the camera uses (blockBytes of PCM per
// encode call, each coded result decoded as one call).
Times ours(uint8_t codec, const std::vector<int16_t>& pcm, size_t blockBytes, int reps)
{
    Times t;
    void* enc = nullptr;
    void* dec = nullptr;
    VXAudio_Create(codec, &enc);
    VXAudio_Create(codec, &dec);
    const auto* bytes = reinterpret_cast<const uint8_t*>(pcm.data());
    const size_t total = pcm.size() * 2;
    std::vector<std::vector<uint8_t>> coded;
    // The encode call is given no capacity, so this buffer has to be larger than any coded block;
    // main passes at most 2048 bytes of PCM per call.
    std::vector<uint8_t> out(8192);
    auto t0 = Clock::now();
    for (int r = 0; r < reps; ++r) {
        // Each pass starts the list again, so the decode loop below gets the blocks of the last
        // pass only.
        coded.clear();
        // Only whole blocks are encoded. 60 s at 8 kHz is 960000 bytes, exactly 1500 blocks of
        // 640; the AAC input of 1920000 bytes gives 937 blocks of 2048 and leaves half a block
        // out.
        for (size_t pos = 0; pos + blockBytes <= total; pos += blockBytes) {
            unsigned len = 0;
            if (VXAudio_Encode(enc, bytes + pos, static_cast<unsigned>(blockBytes), out.data(), &len) > 0 && len > 0)
                coded.emplace_back(out.begin(), out.begin() + len);
        }
    }
    t.encMs = msSince(t0) / reps;
    std::vector<uint8_t> pcmOut(16384);
    t0 = Clock::now();
    for (int r = 0; r < reps; ++r) {
        for (const auto& c : coded) {
            // Set again for every call: it goes in as the room in pcmOut, and the call gets its
            // address and may change it.
            unsigned len = static_cast<unsigned>(pcmOut.size());
            VXAudio_Decode(dec, c.data(), static_cast<unsigned>(c.size()), pcmOut.data(), &len);
        }
    }
    t.decMs = msSince(t0) / reps;
    VXAudio_Destroy(&enc);
    VXAudio_Destroy(&dec);
    return t;
}

// G.726 at any rate through the state interface, 640 bytes per call.
Times oursG726(int bitrule, const std::vector<int16_t>& pcm, int reps)
{
    Times t;
    const auto* bytes = reinterpret_cast<const uint8_t*>(pcm.data());
    const size_t total = pcm.size() * 2;
    // As large as the PCM, which is ample: even at 40 kbit/s a 16-bit sample becomes a 5-bit code,
    // so 640 bytes shrink to 200.
    std::vector<uint8_t> coded(total);
    size_t codedLen = 0;
    auto t0 = Clock::now();
    for (int r = 0; r < reps; ++r) {
        // A new state per pass, so that every pass codes the same samples from the same starting
        // point and codedLen ends up the same.
        g726_state_t* s = nullptr;
        g726_state_create(bitrule, AUDIO_ENCODING_LINEAR, &s);
        codedLen = 0;
        for (size_t pos = 0; pos + 640 <= total; pos += 640) {
            int len = 0;
            g726_encode(s, bytes + pos, 640, coded.data() + codedLen, &len);
            codedLen += static_cast<size_t>(len);
        }
        g726_state_destroy(&s);
    }
    t.encMs = msSince(t0) / reps;
    std::vector<uint8_t> out(total + 64);
    t0 = Clock::now();
    for (int r = 0; r < reps; ++r) {
        g726_state_t* s = nullptr;
        g726_state_create(bitrule, AUDIO_ENCODING_LINEAR, &s);
        int len = 0;
        // The whole stream is decoded in one call, unlike the encoder's 640-byte pieces, so out
        // must hold all 60 s of PCM.
        g726_decode(s, coded.data(), static_cast<int>(codedLen), out.data(), &len);
        g726_state_destroy(&s);
    }
    t.decMs = msSince(t0) / reps;
    return t;
}

// FFmpeg's encoder and decoder by name over the same samples, frames of the encoder's size.
Times ffmpegCodec(const char* encName, const char* decName, int rate, int64_t bitRate,
                  const std::vector<int16_t>& pcm, int reps)
{
    Times t;
    const AVCodec* ec = avcodec_find_encoder_by_name(encName);
    const AVCodec* dc = avcodec_find_decoder_by_name(decName);
    if (ec == nullptr || dc == nullptr)
        return t;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    std::vector<std::vector<uint8_t>> packets;
    std::vector<uint8_t> extradata;
    int blockAlign = 0, bitsPerCoded = 0;
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    auto t0 = Clock::now();
    for (int r = 0; r < reps; ++r) {
        packets.clear();
        AVCodecContext* ctx = avcodec_alloc_context3(ec);
        ctx->sample_rate = rate;
        ctx->bit_rate = bitRate;
        // The encoder's first listed format decides how samples are filled in below: float, or
        // else plain 16-bit. With one channel, planar and interleaved data look the same, so
        // data[0] holds everything.
        ctx->sample_fmt = ec->sample_fmts[0];
        ctx->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
        av_channel_layout_copy(&ctx->ch_layout, &mono);
        if (avcodec_open2(ctx, ec, nullptr) < 0) {
            avcodec_free_context(&ctx);
            return t;
        }
        // PCM encoders report a frame size of 0 because they take any length; 1024 samples are
        // used for them.
        const int fs = ctx->frame_size > 0 ? ctx->frame_size : 1024;
        for (size_t pos = 0; pos + size_t(fs) <= pcm.size(); pos += size_t(fs)) {
            // The frame is reused, so its old buffer is released first; the sample count, format
            // and layout must then be set before av_frame_get_buffer can size a new one.
            av_frame_unref(frame);
            frame->nb_samples = fs;
            frame->format = ctx->sample_fmt;
            av_channel_layout_copy(&frame->ch_layout, &mono);
            av_frame_get_buffer(frame, 0);
            if (ctx->sample_fmt == AV_SAMPLE_FMT_FLTP) {
                auto* f = reinterpret_cast<float*>(frame->data[0]);
                // Scales 16-bit samples to the float range from -1 to just under 1: 16384 becomes
                // 0.5.
                for (int i = 0; i < fs; ++i)
                    f[i] = pcm[pos + size_t(i)] / 32768.0f;
            } else {
                std::memcpy(frame->data[0], pcm.data() + pos, size_t(fs) * 2);
            }
            frame->pts = static_cast<int64_t>(pos);
            avcodec_send_frame(ctx, frame);
            while (avcodec_receive_packet(ctx, pkt) >= 0) {
                packets.emplace_back(pkt->data, pkt->data + pkt->size);
                av_packet_unref(pkt);
            }
        }
        // No container carries these values to the decoder, so they are kept from the encoder
        // before its context is freed.
        blockAlign = ctx->block_align;
        bitsPerCoded = ctx->bits_per_coded_sample;
        if (ctx->codec_id == AV_CODEC_ID_ADPCM_G726) {
            // A raw G.726 stream is cut at whole code groups (bits x 8 per packet).
            std::vector<uint8_t> all;
            for (const auto& p : packets)
                all.insert(all.end(), p.begin(), p.end());
            packets.clear();
            // With b bits per code, b x 200 bytes hold 1600 codes: 400 bytes at 2 bits, 1000 at 5.
            // No code is split between packets, and the last packet may be shorter.
            const size_t cut = static_cast<size_t>(bitsPerCoded) * 200;
            for (size_t pos = 0; pos < all.size(); pos += cut)
                packets.emplace_back(all.begin() + long(pos), all.begin() + long(std::min(all.size(), pos + cut)));
        }
        // For AAC this holds the stream configuration, which the raw packets do not repeat.
        extradata.assign(ctx->extradata, ctx->extradata + ctx->extradata_size);
        avcodec_free_context(&ctx);
    }
    t.encMs = msSince(t0) / reps;
    t0 = Clock::now();
    for (int r = 0; r < reps; ++r) {
        AVCodecContext* ctx = avcodec_alloc_context3(dc);
        ctx->sample_rate = rate;
        ctx->bit_rate = bitRate;
        ctx->block_align = blockAlign;
        ctx->bits_per_coded_sample = bitsPerCoded;
        av_channel_layout_copy(&ctx->ch_layout, &mono);
        if (!extradata.empty()) {
            // The context owns this buffer and frees it with FFmpeg's allocator, so it must come
            // from av_mallocz, with the zeroed padding that libavcodec requires after the data.
            ctx->extradata = static_cast<uint8_t*>(av_mallocz(extradata.size() + AV_INPUT_BUFFER_PADDING_SIZE));
            std::memcpy(ctx->extradata, extradata.data(), extradata.size());
            ctx->extradata_size = static_cast<int>(extradata.size());
        }
        if (avcodec_open2(ctx, dc, nullptr) < 0) {
            avcodec_free_context(&ctx);
            return t;
        }
        for (const auto& p : packets) {
            av_new_packet(pkt, static_cast<int>(p.size()));
            std::memcpy(pkt->data, p.data(), p.size());
            avcodec_send_packet(ctx, pkt);
            av_packet_unref(pkt);
            // Takes out every frame that is ready before the next packet goes in; the samples are
            // dropped, as only the time counts.
            while (avcodec_receive_frame(ctx, frame) >= 0)
                av_frame_unref(frame);
        }
        avcodec_free_context(&ctx);
    }
    t.decMs = msSince(t0) / reps;
    av_packet_free(&pkt);
    av_frame_free(&frame);
    return t;
}

void row(const char* name, Times ours, Times theirs, const char* theirName)
{
    std::printf("%-22s ours enc %8.2f ms  dec %8.2f ms | %-14s enc %8.2f ms  dec %8.2f ms\n", name,
                ours.encMs, ours.decMs, theirName, theirs.encMs, theirs.decMs);
}

} // namespace

int main()
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "lv_audio_bench_XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on tmpl is the name of the new folder.
    if (mkdtemp(tmpl.data()) == nullptr)
        return 1;
    const auto pcm8 = speechLike(tmpl, 8000, 60);
    const auto pcm16 = speechLike(tmpl, 16000, 60);
    std::error_code ec;
    // The samples are in memory by now. With the error code a failed removal does not throw and
    // the benchmark goes on.
    std::filesystem::remove_all(tmpl, ec);
    // 60 s x 8000 and 60 s x 16000 samples; this also catches the empty result of a failed ffmpeg
    // run.
    if (pcm8.size() != 480000u || pcm16.size() != 960000u) {
        std::fprintf(stderr, "ffmpeg did not make the samples\n");
        return 1;
    }
    const int reps = 5;
    std::printf("60 s of speech-like PCM, mean of %d runs\n", reps);
    row("IMA ADPCM (640 B)", ours(1, pcm8, 640, reps), ffmpegCodec("adpcm_ima_wav", "adpcm_ima_wav", 8000, 0, pcm8, reps), "adpcm_ima_wav");
    row("G.711 A-law (640 B)", ours(3, pcm8, 640, reps), ffmpegCodec("pcm_alaw", "pcm_alaw", 8000, 0, pcm8, reps), "pcm_alaw");
    row("G.726 16k VXAudio", ours(2, pcm8, 640, reps), ffmpegCodec("g726", "g726", 8000, 16000, pcm8, reps), "g726 16k");
    const int rates[4] = {16, 24, 32, 40};
    for (int i = 0; i < 4; ++i) {
        char name[32], theirs[32];
        std::snprintf(name, sizeof name, "G.726 %dk", rates[i]);
        std::snprintf(theirs, sizeof theirs, "g726 %dk", rates[i]);
        // The index doubles as the bitrule of our coder, 0 to 3 for 16 to 40 kbit/s, while FFmpeg
        // wants bits per second: 24 becomes 24000, which is 3 bits per sample at 8 kHz.
        row(name, oursG726(i, pcm8, reps), ffmpegCodec("g726", "g726", 8000, rates[i] * 1000, pcm8, reps), theirs);
    }
    // 2048 bytes are 1024 samples, one AAC frame. Both sides make a single pass here, not the mean
    // of several.
    row("AAC 16 kHz (2048 B)", ours(4, pcm16, 2048, 1), ffmpegCodec("aac", "aac", 16000, 16000, pcm16, 1), "aac");
    return 0;
}
