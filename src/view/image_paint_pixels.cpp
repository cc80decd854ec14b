#include "view/image_paint_pixels.h"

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
void ComposeImageRow(const unsigned char* row, const std::vector<long>& offsets, int first, int last, bool magnified,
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

void ComposeImagePaint(const ImagePaintPlan& plan, const RGBPixels& image, const wxRect& area, uint32_t background,
                       uint32_t* out, int stride)
{
    if (area.width <= 0 || area.height <= 0)
        return;
    const auto [x_axis, y_axis] = AxesOf(plan);
    const bool has_pixels = image.data != nullptr;
    const std::vector<int> columns = SourcePixels(x_axis, area.x, area.width, has_pixels ? image.width : 0);
    const std::vector<int> rows = SourcePixels(y_axis, area.y, area.height, has_pixels ? image.height : 0);
    std::vector<long> offsets(columns.size());
    std::transform(columns.begin(), columns.end(), offsets.begin(), [](int c) { return c < 0 ? -1L : 3L * c; });
    // The columns that show the image lie side by side.
    const int first = int(std::find_if(columns.begin(), columns.end(), [](int c) { return c >= 0; }) - columns.begin());
    const int last = int(std::find_if(columns.begin() + first, columns.end(), [](int c) { return c < 0; }) -
                         columns.begin());
    const bool magnified = std::adjacent_find(columns.begin() + first, columns.begin() + last) != columns.begin() + last;

    const bool framed = plan.kind == ImagePaintPlan::Kind::CentredImage;
    const wxRect& frame = plan.frame;
    // What a row of the image has left and right of the image: background, and the frame's
    // sides around a centred image.
    std::vector<uint32_t> beside(area.width, background);
    for (int i = 0; i < area.width; ++i)
        if (framed && (area.x + i == frame.x || area.x + i == frame.GetRight()))
            beside[i] = kBlack;
    // A row of the image, the frame's top or bottom row, or background alone: rows alike in
    // that come out alike, and zoomed in most rows repeat the one above.
    constexpr int kFrameRow = -2, kBackgroundRow = -1;
    int previous_kind = INT_MIN;
    for (int r = 0; r < area.height; ++r)
    {
        uint32_t* line = out + static_cast<size_t>(r) * stride;
        const int y = area.y + r;
        const int kind = rows[r] >= 0 ? rows[r] : framed && (y == frame.y || y == frame.GetBottom()) ? kFrameRow
                                                                                                    : kBackgroundRow;
        if (kind == previous_kind)
        {
            std::memcpy(line, line - stride, sizeof(uint32_t) * area.width);
            continue;
        }
        previous_kind = kind;
        if (kind == kBackgroundRow)
        {
            std::fill(line, line + area.width, background);
            continue;
        }
        if (kind == kFrameRow)
        {
            for (int i = 0; i < area.width; ++i)
                line[i] = area.x + i >= frame.x && area.x + i <= frame.GetRight() ? kBlack : background;
            continue;
        }
        std::copy(beside.begin(), beside.begin() + first, line);
        std::copy(beside.begin() + last, beside.end(), line + last);
        // Only the image's last pixel has no byte after it.
        const bool last_row = kind == image.height - 1;
        const unsigned char* source_row = image.data + static_cast<size_t>(kind) * image.width * 3;
        ComposeImageRow(source_row, offsets, first, last, magnified, !last_row, line);
    }
}
