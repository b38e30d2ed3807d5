#include "media/VX_MP4/MP4.h"

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
}

#include "media/H264Util/H264Probe.h"
#include "media/VX_MP4/Mp4Finish.h"

namespace {

constexpr AVRational kVideoTimeBase = {1, 90000};
constexpr int64_t kDefaultFrameTicks = 3600;
// An H.264 frame before the first one led by parameter sets (a camera starts mid-group).
constexpr int kAwaitingKeyFrame = -1; // 40 ms, until a second frame tells the real step

// Recordings are written as fragments, one per key-frame group: the header and an empty index go out
// with the first group, then each group with its own small index as soon as the next key frame
// arrives. A file cut by a crash, a kill or a full disk therefore still opens, with every group
// before the cut. Closing gives the file one ordinary index (Mp4FinishFragments).
int writeFragmentedHeader(AVFormatContext* fmt)
{
    AVDictionary* opts = nullptr;
    // delay_moov: the header waits for the first group, so each track's start time (audio begins
    // later than video) is known and kept in the cut file too.
    av_dict_set(&opts, "movflags", "frag_keyframe+empty_moov+delay_moov+default_base_moof", 0);
    const int rc = avformat_write_header(fmt, &opts);
    av_dict_free(&opts);
    return rc;
}

AVCodecID audioCodecOf(int audioType)
{
    switch (audioType) {
    case 256: return AV_CODEC_ID_ADPCM_IMA_QT;
    case 257: return AV_CODEC_ID_ADPCM_G726;
    case 258: return AV_CODEC_ID_PCM_ALAW;
    case 259: return AV_CODEC_ID_AAC;
    default: return AV_CODEC_ID_NONE;
    }
}

} // namespace

MP4::MP4() = default;

MP4::~MP4()
{
    CloseMp4File();
    av_packet_free(&m_pkt);
}

int MP4::PreGetWHFromIFrame(const uint8_t* data, int length, int* wh, int count)
{
    if (length < 0)
        return -2;
    return H264_PreGetWHFromIFrame(data, static_cast<uint32_t>(length), wh, count);
}

int MP4::GetWHDecodeIFrame(const uint8_t* data, int length, int* wh, int count)
{
    if (length < 0)
        return AVERROR(EINVAL);
    return H264_GetWHDecodeIFrame(data, static_cast<uint32_t>(length), wh, count);
}

int MP4::OpenMp4File(const char* path, int width, int height, int videoCodec, int sampleRate, int channels,
                     int audioType)
{
    if (!path || width < 0 || height < 0)
        return -1;
    if (videoCodec < 1 || videoCodec > 259)
        return -2;

    std::lock_guard<std::mutex> lock(m_mutex);
    // A recording still open is finished, never thrown away.
    closeLocked();

    if (audioType > 0 && (audioCodecOf(audioType) == AV_CODEC_ID_NONE || sampleRate <= 0 || channels <= 0))
        return -3;
    m_path = path;
    m_width = width;
    m_height = height;
    m_mjpeg = videoCodec == 1;
    m_sampleRate = sampleRate;
    m_channels = channels;
    m_audioType = audioType > 0 ? audioType : 0;
    return buildLocked();
}

int MP4::buildLocked()
{
    const AVCodecID audioId = audioCodecOf(m_audioType);
    m_aac = audioId == AV_CODEC_ID_AAC;
    const bool mp4 = !m_mjpeg && (audioId == AV_CODEC_ID_NONE || m_aac);
    if (avformat_alloc_output_context2(&m_fmt, nullptr, mp4 ? "mp4" : "mov", m_path.c_str()) < 0 || !m_fmt)
        return -1;

    m_video = avformat_new_stream(m_fmt, nullptr);
    if (!m_video) {
        releaseLocked();
        return -1;
    }
    AVCodecParameters* vp = m_video->codecpar;
    vp->codec_type = AVMEDIA_TYPE_VIDEO;
    vp->codec_id = m_mjpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_H264;
    vp->width = m_width;
    vp->height = m_height;
    vp->format = AV_PIX_FMT_YUV420P;
    m_video->time_base = kVideoTimeBase;

    if (audioId != AV_CODEC_ID_NONE) {
        m_audio = avformat_new_stream(m_fmt, nullptr);
        if (!m_audio) {
            releaseLocked();
            return -3;
        }
        AVCodecParameters* ap = m_audio->codecpar;
        ap->codec_type = AVMEDIA_TYPE_AUDIO;
        ap->codec_id = audioId;
        ap->sample_rate = m_sampleRate;
        if (m_channels == 1 || m_channels == 2) {
            av_channel_layout_default(&ap->ch_layout, m_channels);
        } else {
            ap->ch_layout.order = AV_CHANNEL_ORDER_UNSPEC;
            ap->ch_layout.nb_channels = m_channels;
        }
        ap->frame_size = 1024;
        if (audioId == AV_CODEC_ID_ADPCM_G726) {
            // The camera's G.726 runs at 16 kbit/s: 2 bits per sample.
            ap->bits_per_coded_sample = 2;
            ap->bit_rate = int64_t(m_sampleRate) * 2;
        }
        m_audio->time_base = AVRational{1, m_sampleRate};
        uint8_t asc[2];
        if (m_aac && mp4::AacSpecificConfig(m_sampleRate, m_channels, asc)) {
            ap->extradata = static_cast<uint8_t*>(av_mallocz(2 + AV_INPUT_BUFFER_PADDING_SIZE));
            if (!ap->extradata) {
                releaseLocked();
                return -3;
            }
            std::memcpy(ap->extradata, asc, 2);
            ap->extradata_size = 2;
        }
    }

    if (!m_pkt)
        m_pkt = av_packet_alloc();
    if (!m_pkt) {
        releaseLocked();
        return -1;
    }
    m_params = mp4::ParameterSets();
    m_notes.clear();
    m_timeline.reset();
    m_lastVideoPts = 0;
    m_outputOpened = false;
    m_headerWritten = false;
    m_open = true;
    return 0;
}

int MP4::startMjpegLocked()
{
    if (!(m_fmt->oformat->flags & AVFMT_NOFILE) && avio_open(&m_fmt->pb, m_path.c_str(), AVIO_FLAG_WRITE) < 0)
        return -1;
    m_outputOpened = true;
    if (writeFragmentedHeader(m_fmt) < 0)
        return -2;
    return 0;
}

int MP4::startH264Locked(const uint8_t* data, int length)
{
    mp4::ParameterSets sets = mp4::CollectParameterSets(data, static_cast<size_t>(length));
    if (!sets.complete())
        return kAwaitingKeyFrame;
    if (!(m_fmt->oformat->flags & AVFMT_NOFILE) && avio_open(&m_fmt->pb, m_path.c_str(), AVIO_FLAG_WRITE) < 0)
        return -2;
    m_outputOpened = true;

    // The parameter sets in Annex B form become the decoder configuration; the muxer writes them as
    // the file's avcC record.
    const std::vector<uint8_t> config = sets.annexB();
    AVCodecParameters* vp = m_video->codecpar;
    av_freep(&vp->extradata);
    vp->extradata_size = 0;
    vp->extradata = static_cast<uint8_t*>(av_mallocz(config.size() + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!vp->extradata)
        return -3;
    std::memcpy(vp->extradata, config.data(), config.size());
    vp->extradata_size = static_cast<int>(config.size());

    // The size the picture really has; when the trial decode gives nothing the caller's stays.
    int wh[2] = {0, 0};
    if (GetWHDecodeIFrame(data, length, wh, 2) == 0 && wh[0] > 0 && wh[1] > 0) {
        vp->width = wh[0];
        vp->height = wh[1];
    }
    if (writeFragmentedHeader(m_fmt) < 0)
        return -3;
    m_params = std::move(sets);
    return 0;
}

int MP4::AddVideoFrame(const uint8_t* data, int length, uint32_t timestamp, int isKey)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open || !m_fmt)
        return -6;
    if (!data || length <= 0)
        return AVERROR(EINVAL);

    if (!m_headerWritten) {
        const int rc = m_mjpeg ? startMjpegLocked() : startH264Locked(data, length);
        if (!m_mjpeg && rc == kAwaitingKeyFrame)
            return rc; // nothing was touched: the next key frame may start the file
        if (rc != 0) {
            // The output could not be made or its header not written (a missing folder, a full
            // or failing disk): trying again at every key frame would fail the same way while the
            // caller believes it is recording. The recording ends here, this call says why, and
            // every later frame gets -6 as after a close.
            const bool created = m_outputOpened;
            releaseLocked();
            if (created)
                std::remove(m_path.c_str());
            return rc;
        }
        m_headerWritten = true;
    }

    size_t size = static_cast<size_t>(length);
    std::vector<mp4::Span> spans;
    if (!m_mjpeg && isKey == 1) {
        // Parameter sets that the file's decoder configuration already holds leave the sample;
        // the reader puts them back in front of every key frame.
        spans = mp4::KeptSpans(data, size, m_params);
        size = 0;
        for (const auto& s : spans)
            size += s.length;
        if (size == 0)
            return 0;
    }
    if (av_new_packet(m_pkt, static_cast<int>(size)) < 0)
        return AVERROR(ENOMEM);
    if (spans.empty()) {
        std::memcpy(m_pkt->data, data, size);
    } else {
        uint8_t* w = m_pkt->data;
        for (const auto& s : spans) {
            std::memcpy(w, data + s.offset, s.length);
            w += s.length;
        }
    }
    m_pkt->stream_index = m_video->index;
    // The muxer takes a sample's length from the next one's time; the last has only this to go by
    // (without it the index cuts the last frame off), so every frame says the step before it.
    const int64_t pts = m_timeline.videoPts(timestamp);
    const int64_t duration = m_lastVideoPts > 0 && pts > m_lastVideoPts ? pts - m_lastVideoPts : kDefaultFrameTicks;
    m_lastVideoPts = pts;
    return writePacketLocked(m_video, pts, duration, isKey != 0);
}

int MP4::AddAudioFrame(const uint8_t* data, int length, uint32_t timestamp)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_fmt)
        return -2;
    if (m_headerWritten && timestamp < m_timeline.firstVideoMs())
        return -3;
    if (!m_headerWritten)
        return -4;
    if (!m_audio)
        return -5;
    if (!m_open)
        return -6;
    if (!data || length <= 0)
        return AVERROR(EINVAL);

    size_t skip = 0;
    if (m_aac) {
        // The ADTS header stays out of the file; the track's configuration says the same.
        skip = mp4::AdtsHeaderLength(data, static_cast<size_t>(length));
        if (skip >= static_cast<size_t>(length))
            return AVERROR(EINVAL);
    }
    const int64_t pts = m_timeline.audioPts(timestamp, m_sampleRate);
    if (pts < 0)
        return -3;
    const size_t size = static_cast<size_t>(length) - skip;
    if (av_new_packet(m_pkt, static_cast<int>(size)) < 0)
        return AVERROR(ENOMEM);
    std::memcpy(m_pkt->data, data + skip, size);
    m_pkt->stream_index = m_audio->index;
    return writePacketLocked(m_audio, pts, audioSamples(size), true);
}

int64_t MP4::audioSamples(size_t bytes) const
{
    const int64_t ch = m_channels > 0 ? m_channels : 1;
    switch (m_audioType) {
    case 256: return int64_t(bytes) * 2 / ch; // 4 bits a sample
    case 257: return int64_t(bytes) * 4 / ch; // 2 bits a sample
    case 258: return int64_t(bytes) / ch;
    default: return 1024;                     // one AAC frame
    }
}

int MP4::writePacketLocked(AVStream* st, int64_t pts, int64_t duration, bool key)
{
    const AVRational ours = st == m_video ? kVideoTimeBase : AVRational{1, m_sampleRate};
    if (av_cmp_q(ours, st->time_base) != 0) {
        pts = av_rescale_q(pts, ours, st->time_base);
        duration = av_rescale_q(duration, ours, st->time_base);
    }
    m_pkt->pts = m_pkt->dts = pts;
    m_pkt->duration = duration;
    if (key)
        m_pkt->flags |= AV_PKT_FLAG_KEY;
    const Mp4PacketNote note{m_pkt->pts, m_pkt->dts, m_pkt->duration, m_pkt->stream_index, m_pkt->flags};
    const int rc = av_interleaved_write_frame(m_fmt, m_pkt);
    av_packet_unref(m_pkt);
    if (rc >= 0)
        m_notes.push_back(note);
    // The muxer hands its output a whole fragment at a time; pass it to the system at once so a
    // killed process leaves it in the file. Between fragments the buffer is empty and this is free.
    if (m_fmt->pb)
        avio_flush(m_fmt->pb);
    return rc;
}

int MP4::CloseMp4File()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return closeLocked();
}

int MP4::closeLocked()
{
    m_open = false;
    if (!m_fmt)
        return 0;
    int rc = 0;
    if (m_headerWritten) {
        if (av_write_trailer(m_fmt) < 0)
            rc = -2;
        if (m_fmt->pb && !(m_fmt->oformat->flags & AVFMT_NOFILE) && avio_closep(&m_fmt->pb) < 0)
            rc = -2;
        // A file whose last fragment did not make it to disk keeps the fragments it has.
        if (rc == 0 && Mp4FinishFragments(m_path, m_fmt, m_notes) != 0)
            rc = -2;
        m_notes.clear();
        releaseLocked();
        return rc;
    }
    // No video frame came: the file this writer may have created holds nothing worth keeping.
    const bool created = m_outputOpened;
    const std::string path = m_path;
    releaseLocked();
    if (created)
        std::remove(path.c_str());
    return 0;
}

void MP4::releaseLocked()
{
    if (m_fmt) {
        if (m_fmt->pb && !(m_fmt->oformat->flags & AVFMT_NOFILE))
            avio_closep(&m_fmt->pb);
        avformat_free_context(m_fmt);
    }
    m_fmt = nullptr;
    m_video = nullptr;
    m_audio = nullptr;
    m_headerWritten = false;
    m_outputOpened = false;
    m_open = false;
}
