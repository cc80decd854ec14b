/*
 * Deleters for std::unique_ptr over FFmpeg's format, codec, frame, packet and scaler objects. Each
 * passes the object to the FFmpeg function that releases that kind of object. unique_ptr never
 * calls a deleter on null, so none of them checks for null.
 */
#pragma once

// FFmpeg's objects, each owned by a smart pointer that frees it the way FFmpeg wants.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>

struct FormatCloser
{
    // The close and free calls take the pointer's address and set it to null. That clears only
    // this parameter, the deleter's own copy.
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};

struct CodecFreer
{
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};

struct FrameFreer
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

struct PacketFreer
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

struct ScalerFreer
{
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerPtr = std::unique_ptr<SwsContext, ScalerFreer>;
