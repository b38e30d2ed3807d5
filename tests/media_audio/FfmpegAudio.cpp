/*
 * Builds mono 16-bit test signals with the ffmpeg program, runs samples or coded bytes through
 * libavcodec, and scores one signal against another. The generators have ffmpeg render a formula
 * to a raw file in the caller's TempDir and read it back as samples. ffEncode and ffDecode each
 * open a context of their own, feed it piece by piece, drain after every piece, flush and free it,
 * so no codec state passes from one call to the next. An empty vector is how the generators and
 * coders report failure.
 */
#include "media_audio/FfmpegAudio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

namespace testaudio {

std::vector<uint8_t> toBytes(const std::vector<int16_t>& pcm)
{
    std::vector<uint8_t> b(pcm.size() * 2);
    if (!pcm.empty())
        std::memcpy(b.data(), pcm.data(), b.size());
    return b;
}

// An odd last byte is dropped: 5 bytes give 2 samples. Bytes are copied in host order, which
// matches ffmpeg's s16le output on a little-endian machine.
std::vector<int16_t> toSamples(const uint8_t* data, size_t bytes)
{
    std::vector<int16_t> s(bytes / 2);
    if (!s.empty())
        std::memcpy(s.data(), data, s.size() * 2);
    return s;
}

// The source goes inside double quotes on the command line, so it must hold none itself.
static std::vector<int16_t> renderLavfi(const TempDir& dir, const std::string& source, int rate,
                                        const char* name)
{
    const std::string out = dir.file(name);
    if (!runFfmpeg("-f lavfi -i \"" + source + "\" -ac 1 -ar " + std::to_string(rate) +
                   " -f s16le -c:a pcm_s16le \"" + out + "\""))
        return {};
    const auto bytes = readFile(out);
    return toSamples(bytes.data(), bytes.size());
}

std::vector<int16_t> makeTone(const TempDir& dir, int rate, int hz, double seconds, double amp)
{
    char src[256];
    // An amplitude of 1.0 is full scale, so the default 0.5 peaks near 16384.
    std::snprintf(src, sizeof src, "aevalsrc=%.3f*sin(2*PI*%d*t):s=%d:d=%.3f", amp, hz, rate, seconds);
    return renderLavfi(dir, src, rate, "tone.raw");
}

std::vector<int16_t> makeSpeechLike(const TempDir& dir, int rate, double seconds)
{
    // A voiced sound whose pitch glides between 110 and 190 Hz, with three harmonics of falling
    // weight, a syllable-rate envelope (about 4 Hz, with pauses) and a little breath noise.
    char src[1024];
    // The pitch is the derivative of the phase term: 150 + 40*cos(2*PI*0.7*t), hence 110 to 190
    // Hz. The weights add up to 0.82 and the noise to 0.01, so the sum stays below full scale.
    // Single quotes keep the commas of max() from being read as filter separators.
    std::snprintf(src, sizeof src,
                  "aevalsrc='(0.45*sin(2*PI*(150*t+40/(2*PI*0.7)*sin(2*PI*0.7*t)))"
                  "+0.25*sin(4*PI*(150*t+40/(2*PI*0.7)*sin(2*PI*0.7*t)))"
                  "+0.12*sin(6*PI*(150*t+40/(2*PI*0.7)*sin(2*PI*0.7*t))))"
                  "*max(0,sin(2*PI*4.1*t))*(0.6+0.4*sin(2*PI*0.3*t))"
                  "+0.02*(random(0)-0.5)':s=%d:d=%.3f",
                  rate, seconds);
    return renderLavfi(dir, src, rate, "speech.raw");
}

static AVCodecContext* openContext(const AVCodec* codec, int rate, int64_t bitRate, bool encoder)
{
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    if (ctx == nullptr)
        return nullptr;
    ctx->sample_rate = rate;
    ctx->bit_rate = bitRate;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    av_channel_layout_copy(&ctx->ch_layout, &mono);
    // Some decoders, G.726 among them, take their code width from this field. It is the bit rate
    // over the sample rate, rounded to nearest: 32000 at 8000 Hz gives (32000 + 4000) / 8000 = 4
    // bits.
    if (!encoder && bitRate > 0 && rate > 0)
        ctx->bits_per_coded_sample = static_cast<int>((bitRate + rate / 2) / rate);
    if (encoder) {
        // The encoder's first listed format is taken, and ffEncode must be able to fill it. The
        // compliance level below lets codecs marked experimental open.
        ctx->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
        ctx->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    }
    // Freeing also sets ctx to null, so a failed open returns null to the caller.
    if (avcodec_open2(ctx, codec, nullptr) < 0)
        avcodec_free_context(&ctx);
    return ctx;
}

// Stops at the first negative result, be it "needs more input", end of stream or an error. Packet
// lengths are not kept, so a later ffDecode has to be told the packet size.
static void drainPackets(AVCodecContext* ctx, AVPacket* pkt, std::vector<uint8_t>& out)
{
    while (avcodec_receive_packet(ctx, pkt) >= 0) {
        out.insert(out.end(), pkt->data, pkt->data + pkt->size);
        av_packet_unref(pkt);
    }
}

std::vector<uint8_t> ffEncode(const char* encoder, int rate, int64_t bitRate,
                              const std::vector<int16_t>& pcm)
{
    std::vector<uint8_t> out;
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (codec == nullptr)
        return out;
    AVCodecContext* ctx = openContext(codec, rate, bitRate, true);
    if (ctx == nullptr)
        return out;
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    // Encoders without a fixed frame size report 0 and get blocks of 1024.
    const int frameSize = ctx->frame_size > 0 ? ctx->frame_size : 1024;
    size_t pos = 0;
    bool ok = true;
    while (ok && pos < pcm.size()) {
        const int n = static_cast<int>(std::min<size_t>(frameSize, pcm.size() - pos));
        // With frames of 1024, 2500 samples make two frames and leave 452. Stopping here keeps ok
        // true, so the packets already made are returned.
        if (n < frameSize && !(codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) &&
            !(codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE))
            break;
        // The encoder may still hold a reference to the last buffer, so each round lets go of it
        // and allocates a new one rather than writing over it.
        av_frame_unref(frame);
        frame->nb_samples = n;
        frame->format = ctx->sample_fmt;
        av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
        if (av_frame_get_buffer(frame, 0) < 0)
            break;
        if (ctx->sample_fmt == AV_SAMPLE_FMT_S16) {
            std::memcpy(frame->data[0], pcm.data() + pos, static_cast<size_t>(n) * 2);
        } else if (ctx->sample_fmt == AV_SAMPLE_FMT_FLTP || ctx->sample_fmt == AV_SAMPLE_FMT_FLT) {
            // With one channel, planar and packed floats have the same layout. Dividing by 32768
            // maps -32768 to -1.0 and 16384 to 0.5.
            auto* f = reinterpret_cast<float*>(frame->data[0]);
            for (int i = 0; i < n; ++i)
                f[i] = pcm[pos + static_cast<size_t>(i)] / 32768.0f;
        } else {
            ok = false;
            break;
        }
        frame->pts = static_cast<int64_t>(pos);
        if (avcodec_send_frame(ctx, frame) < 0)
            ok = false;
        drainPackets(ctx, pkt, out);
        pos += static_cast<size_t>(n);
    }
    // A null frame starts the flush, which brings out packets the encoder was holding back.
    avcodec_send_frame(ctx, nullptr);
    drainPackets(ctx, pkt, out);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    if (!ok)
        out.clear();
    return out;
}

static void drainFrames(AVCodecContext* ctx, AVFrame* frame, std::vector<int16_t>& out)
{
    while (avcodec_receive_frame(ctx, frame) >= 0) {
        const int n = frame->nb_samples;
        switch (frame->format) {
        case AV_SAMPLE_FMT_S16:
        case AV_SAMPLE_FMT_S16P: {
            const auto* s = reinterpret_cast<const int16_t*>(frame->extended_data[0]);
            // Packed channels are interleaved, so stereo reads s[0], s[2], s[4]; a planar format
            // has the first channel alone in its plane.
            const int step = frame->format == AV_SAMPLE_FMT_S16 ? frame->ch_layout.nb_channels : 1;
            for (int i = 0; i < n; ++i)
                out.push_back(s[i * step]);
            break;
        }
        case AV_SAMPLE_FMT_FLTP: {
            const auto* f = reinterpret_cast<const float*>(frame->extended_data[0]);
            for (int i = 0; i < n; ++i) {
                const float v = f[i] * 32768.0f;
                // Clamped before the cast, since 1.0 scales to 32768, which int16_t cannot hold.
                // The cast then drops the fraction.
                out.push_back(static_cast<int16_t>(v > 32767.f ? 32767.f : (v < -32768.f ? -32768.f : v)));
            }
            break;
        }
        default:
            break;
        }
        av_frame_unref(frame);
    }
}

std::vector<int16_t> ffDecode(const char* decoder, int rate, int64_t bitRate,
                              const std::vector<uint8_t>& data, size_t packetBytes)
{
    std::vector<int16_t> out;
    const AVCodec* codec = avcodec_find_decoder_by_name(decoder);
    if (codec == nullptr)
        return out;
    AVCodecContext* ctx = openContext(codec, rate, bitRate, false);
    if (ctx == nullptr)
        return out;
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    // packetBytes must not be 0, as it is what moves the loop on. 100 bytes in packets of 40 go in
    // as 40, 40 and 20.
    for (size_t pos = 0; pos < data.size(); pos += packetBytes) {
        const size_t n = std::min(packetBytes, data.size() - pos);
        // av_new_packet adds the padding that decoders may read beyond the payload, which the
        // caller's vector does not promise.
        if (av_new_packet(pkt, static_cast<int>(n)) < 0)
            break;
        std::memcpy(pkt->data, data.data() + pos, n);
        avcodec_send_packet(ctx, pkt);
        av_packet_unref(pkt);
        // Draining after each packet keeps the decoder ready to accept the next one.
        drainFrames(ctx, frame, out);
    }
    avcodec_send_packet(ctx, nullptr);
    drainFrames(ctx, frame, out);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return out;
}

// The sum ends at the first index outside test, so a negative lag needs a skip of at least -lag. A
// constant 1000 against 900 has an error of 100 and scores 20 dB. No overlap or a silent ref gives
// -1000, an exact match 1000.
double snrDb(const std::vector<int16_t>& ref, const std::vector<int16_t>& test, long lag, size_t skip)
{
    double sig = 0, noise = 0;
    for (size_t i = skip; i < ref.size(); ++i) {
        const long j = static_cast<long>(i) + lag;
        if (j < 0 || j >= static_cast<long>(test.size()))
            break;
        const double r = ref[i];
        const double e = r - test[static_cast<size_t>(j)];
        sig += r * r;
        noise += e * e;
    }
    if (sig == 0)
        return -1000;
    if (noise == 0)
        return 1000;
    return 10.0 * std::log10(sig / noise);
}

double bestSnrDb(const std::vector<int16_t>& ref, const std::vector<int16_t>& test, long maxLag,
                 size_t skip, long* bestLag)
{
    double best = -1000;
    long at = 0;
    for (long lag = 0; lag <= maxLag; ++lag) {
        const double s = snrDb(ref, test, lag, skip);
        // The strict comparison keeps the smallest lag among equals, and lag 0 if nothing scores
        // above -1000.
        if (s > best) {
            best = s;
            at = lag;
        }
    }
    if (bestLag != nullptr)
        *bestLag = at;
    return best;
}

} // namespace testaudio
