#include "fakes/RotatedVideoWriter.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <memory>

namespace {
struct InputCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};
struct OutputCloser
{
    void operator()(AVFormatContext *context) const
    {
        if (!(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
} // namespace

bool writeRotatedCopy(const QString &source, const QString &target, int rotationDegrees)
{
    AVFormatContext *rawInput = nullptr;
    if (avformat_open_input(&rawInput, source.toLocal8Bit().constData(), nullptr, nullptr) < 0)
        return false;
    std::unique_ptr<AVFormatContext, InputCloser> input(rawInput);
    if (avformat_find_stream_info(input.get(), nullptr) < 0)
        return false;
    const int videoIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0)
        return false;
    AVStream *inStream = input->streams[videoIndex];

    AVFormatContext *rawOutput = nullptr;
    if (avformat_alloc_output_context2(&rawOutput, nullptr, "mov", target.toLocal8Bit().constData()) < 0)
        return false;
    std::unique_ptr<AVFormatContext, OutputCloser> output(rawOutput);
    AVStream *outStream = avformat_new_stream(output.get(), nullptr);
    if (!outStream || avcodec_parameters_copy(outStream->codecpar, inStream->codecpar) < 0)
        return false;
    outStream->codecpar->codec_tag = 0;
    outStream->time_base = inStream->time_base;

    // The display matrix turns counter-clockwise; readers report the clockwise turn to apply.
    auto *matrix = reinterpret_cast<int32_t *>(
        av_stream_new_side_data(outStream, AV_PKT_DATA_DISPLAYMATRIX, sizeof(int32_t) * 9));
    if (!matrix)
        return false;
    av_display_rotation_set(matrix, -double(rotationDegrees));

    if (avio_open(&output->pb, target.toLocal8Bit().constData(), AVIO_FLAG_WRITE) < 0)
        return false;
    if (avformat_write_header(output.get(), nullptr) < 0)
        return false;
    AVPacket *packet = av_packet_alloc();
    bool ok = true;
    while (av_read_frame(input.get(), packet) >= 0) {
        if (packet->stream_index == videoIndex) {
            av_packet_rescale_ts(packet, inStream->time_base, outStream->time_base);
            packet->stream_index = 0;
            packet->pos = -1;
            if (av_interleaved_write_frame(output.get(), packet) < 0)
                ok = false;
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return av_write_trailer(output.get()) >= 0 && ok;
}
