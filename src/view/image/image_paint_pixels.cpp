#include "view/image/image_paint_pixels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{

// Products of a virtual coordinate, an image side and a denominator outgrow 64 bits.
using Wide = __int128;

constexpr uint32_t kBlack = 0;

// One axis of a nearest-pixel copy of the source pixels [source_start, source_start +
// source_length) onto target_numer / denominator target pixels from target_start: target
// pixel t shows the source pixel under the point (t - target_start + 1/2) x source_length x
// denominator / target_numer, less a hair.
struct AxisCopy
{
    long long target_start = 0;
    long long target_numer = 0;
    long long denominator = 1;
    int source_start = 0;
    int source_length = 0;
};

struct Fraction
{
    long long numer;
    long long denominator;
};

// The zoom steps are whole per cents; any other factor is taken to a millionth or so.
Fraction FactorAsFraction(double factor)
{
    const double percent = factor * 100;
    if (std::abs(percent - std::round(percent)) < 1e-9)
        return {std::llround(percent), 100};
    constexpr long long kFine = 1 << 20;
    return {std::llround(factor * kFine), kFine};
}

// The axes of the copy the plan makes, in virtual pixels.
std::pair<AxisCopy, AxisCopy> AxesOf(const ImagePaintPlan& plan)
{
    switch (plan.kind)
    {
    case ImagePaintPlan::Kind::ScaledImage:
    {
        // The whole image from the virtual origin, drawn at the user scale.
        const Fraction f = FactorAsFraction(plan.user_scale);
        return {{0, plan.target.width * f.numer, f.denominator, plan.source.x, plan.source.width},
                {0, plan.target.height * f.numer, f.denominator, plan.source.y, plan.source.height}};
    }
    case ImagePaintPlan::Kind::StretchedPart:
    case ImagePaintPlan::Kind::CentredImage:
        return {{plan.target.x, plan.target.width, 1, plan.source.x, plan.source.width},
                {plan.target.y, plan.target.height, 1, plan.source.y, plan.source.height}};
    case ImagePaintPlan::Kind::Nothing:
        break;
    }
    return {};
}

// The source pixel that each of count target pixels from first shows; -1 where the copy does
// not reach or the pixel lies outside [0, limit).
std::vector<int> SourcePixels(const AxisCopy& axis, int first, int count, int limit)
{
    std::vector<int> pixels(std::max(count, 0), -1);
    if (axis.target_numer <= 0 || axis.source_length <= 0 || axis.denominator <= 0)
        return pixels;
    const Wide divisor = Wide(2) * axis.target_numer;
    for (int i = 0; i < count; ++i)
    {
        const long long t = static_cast<long long>(first) + i - axis.target_start;
        if (t < 0)
            continue;
        const Wide k = ((Wide(2) * t + 1) * axis.source_length * axis.denominator - 1) / divisor;
        if (k >= axis.source_length)
            continue;
        const long long pixel = axis.source_start + static_cast<long long>(k);
        if (pixel >= 0 && pixel < limit)
            pixels[i] = static_cast<int>(pixel);
    }
    return pixels;
}

} // namespace

uint32_t PackedPixel(unsigned char red, unsigned char green, unsigned char blue)
{
    return uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}

namespace
{

// The pixel at p with one load instead of three: p[3] must be readable.
uint32_t PixelReadAsWord(const unsigned char* p)
{
    uint32_t bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    // Red, green, blue, whatever follows, in memory order: on this little-endian machine
    // 0xXXBBGGRR as a number.
    return __builtin_bswap32(bytes) >> 8;
}

// One row of image pixels into line[first, last), from the row's bytes at the offsets given
// for each column. Zoomed in, neighbouring columns show the same pixel: it is read once.
void ComposeImageRow(const unsigned char* row, const long* offsets, int first, int last, bool magnified,
                     bool may_read_past, uint32_t* line)
{
    const auto pixel = [row, may_read_past](long offset) {
        const unsigned char* p = row + offset;
        return may_read_past ? PixelReadAsWord(p) : PackedPixel(p[0], p[1], p[2]);
    };
    if (!magnified)
    {
        for (int i = first; i < last; ++i)
            line[i] = pixel(offsets[i]);
        return;
    }
    for (int i = first; i < last;)
    {
        const long offset = offsets[i];
        const uint32_t value = pixel(offset);
        do
            line[i++] = value;
        while (i < last && offsets[i] == offset);
    }
}

} // namespace

ImagePaintComposer::ImagePaintComposer(const ImagePaintPlan& plan, const RGBPixels& image, const wxRect& box,
                                       uint32_t background)
    : m_image(image), m_box(box), m_background(background),
      m_framed(plan.kind == ImagePaintPlan::Kind::CentredImage), m_frame(plan.frame)
{
    const auto [x_axis, y_axis] = AxesOf(plan);
    const bool has_pixels = image.data != nullptr;
    const std::vector<int> columns = SourcePixels(x_axis, box.x, box.width, has_pixels ? image.width : 0);
    m_rows = SourcePixels(y_axis, box.y, box.height, has_pixels ? image.height : 0);
    m_offsets.resize(columns.size());
    std::transform(columns.begin(), columns.end(), m_offsets.begin(), [](int c) { return c < 0 ? -1L : 3L * c; });
    m_magnified = std::adjacent_find(columns.begin(), columns.end(), [](int a, int b) { return a >= 0 && a == b; }) !=
                  columns.end();
    // What a row of the image has left and right of the image: background, and the frame's
    // sides around a centred image.
    m_beside.assign(std::max(box.width, 0), background);
    for (int i = 0; i < box.width; ++i)
        if (m_framed && (box.x + i == m_frame.x || box.x + i == m_frame.GetRight()))
            m_beside[i] = kBlack;
}

void ImagePaintComposer::Compose(const wxRect& area, uint32_t* out, int stride) const
{
    const wxRect part = area.Intersect(m_box);
    if (part.width <= 0 || part.height <= 0 || part != area)
        return;
    const int left = area.x - m_box.x, top = area.y - m_box.y;
    const auto offsets_begin = m_offsets.begin() + left, offsets_end = offsets_begin + area.width;
    // The columns that show the image lie side by side.
    const int first = int(std::find_if(offsets_begin, offsets_end, [](long o) { return o >= 0; }) - offsets_begin);
    const int last = int(std::find_if(offsets_begin + first, offsets_end, [](long o) { return o < 0; }) - offsets_begin);
    const auto beside = m_beside.begin() + left;
    // A row of the image, the frame's top or bottom row, or background alone: rows alike in
    // that come out alike, and zoomed in most rows repeat the one above.
    constexpr int kFrameRow = -2, kBackgroundRow = -1;
    int previous_kind = INT_MIN;
    for (int r = 0; r < area.height; ++r)
    {
        uint32_t* line = out + static_cast<size_t>(r) * stride;
        const int y = area.y + r;
        const int source_row = m_rows[top + r];
        const int kind = source_row >= 0                                          ? source_row
                         : m_framed && (y == m_frame.y || y == m_frame.GetBottom()) ? kFrameRow
                                                                                    : kBackgroundRow;
        if (kind == previous_kind)
        {
            std::memcpy(line, line - stride, sizeof(uint32_t) * area.width);
            continue;
        }
        previous_kind = kind;
        if (kind == kBackgroundRow)
        {
            std::fill(line, line + area.width, m_background);
            continue;
        }
        if (kind == kFrameRow)
        {
            for (int i = 0; i < area.width; ++i)
                line[i] = area.x + i >= m_frame.x && area.x + i <= m_frame.GetRight() ? kBlack : m_background;
            continue;
        }
        std::copy(beside, beside + first, line);
        std::copy(beside + last, beside + area.width, line + last);
        // Only the image's last pixel has no byte after it.
        const bool last_row = kind == m_image.height - 1;
        const unsigned char* bytes = m_image.data + static_cast<size_t>(kind) * m_image.width * 3;
        ComposeImageRow(bytes, &*offsets_begin, first, last, m_magnified, !last_row, line);
    }
}

void ComposeImagePaint(const ImagePaintPlan& plan, const RGBPixels& image, const wxRect& area, uint32_t background,
                       uint32_t* out, int stride)
{
    if (area.width > 0 && area.height > 0)
        ImagePaintComposer(plan, image, area, background).Compose(area, out, stride);
}
