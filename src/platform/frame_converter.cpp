#include "platform/frame_converter.h"

#include <cstring>
#include <utility>

namespace
{

// Bilinear chroma upsampling at full resolution with accurate rounding: the fast path's
// nearest chroma sample would put blocks on the colour channels of measured edges.
constexpr int kScalerFlags = SWS_BILINEAR | SWS_FULL_CHR_H_INT | SWS_ACCURATE_RND;

} // namespace

int CFrameConverter::Convert(const AVFrame& frame, VideoFrame& picture)
{
    const auto format = static_cast<AVPixelFormat>(frame.format);
    mp_scaler.reset(sws_getCachedContext(mp_scaler.release(), frame.width, frame.height, format, frame.width,
                                         frame.height, AV_PIX_FMT_RGB24, kScalerFlags, nullptr, nullptr, nullptr));
    if (!mp_scaler)
        return AVERROR(EINVAL);
    // RGB sources have no matrix to set; the scaler refuses it for them and that is fine.
    sws_setColorspaceDetails(mp_scaler.get(), sws_getCoefficients(frame.colorspace),
                             frame.color_range == AVCOL_RANGE_JPEG, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0,
                             1 << 16, 1 << 16);

    FramePtr rgb(av_frame_alloc());
    if (!rgb)
        return AVERROR(ENOMEM);
    rgb->format = AV_PIX_FMT_RGB24;
    rgb->width = frame.width;
    rgb->height = frame.height;
    const int result = sws_scale_frame(mp_scaler.get(), rgb.get(), &frame);
    if (result < 0)
        return result;

    const size_t row = static_cast<size_t>(frame.width) * 3;
    std::vector<uint8_t> pixels(row * static_cast<size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(&pixels[row * static_cast<size_t>(y)], rgb->data[0] + static_cast<ptrdiff_t>(y) * rgb->linesize[0],
                    row);
    picture.width = frame.width;
    picture.height = frame.height;
    picture.rgb = std::move(pixels);
    return 0;
}
