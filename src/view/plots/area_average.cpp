#include "view/plots/area_average.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

// The source pixels that one target pixel covers along one axis, with their weights. The axis
// is measured in units of 1 / (source x target pixels): a source pixel spans `target` units, a
// target pixel `source` units, so that every weight is a whole number and the weights of one
// target pixel add up to `source`.
struct Span
{
    int first = 0;
    std::vector<uint32_t> weights;
};

std::vector<Span> Spans(int source, int target)
{
    std::vector<Span> spans(target);
    const int64_t s = source;
    const int64_t t = target;
    for (int64_t x = 0; x < t; ++x)
    {
        const int64_t begin = x * s;
        const int64_t end = begin + s;
        Span& span = spans[x];
        span.first = static_cast<int>(begin / t);
        for (int64_t i = span.first; i * t < end; ++i)
            span.weights.push_back(static_cast<uint32_t>(std::min(end, (i + 1) * t) - std::max(begin, i * t)));
    }
    return spans;
}

// Sums of factor x factor blocks rounded to the nearest level, through a table.
class BlockRounding
{
public:
    explicit BlockRounding(int factor) : m_rounded(255 * static_cast<size_t>(factor) * factor + 1)
    {
        const uint32_t count = static_cast<uint32_t>(factor) * factor;
        for (uint32_t sum = 0; sum < m_rounded.size(); ++sum)
            m_rounded[sum] = static_cast<unsigned char>((sum + count / 2) / count);
    }

    unsigned char operator()(uint32_t sum) const { return m_rounded[sum]; }

private:
    std::vector<unsigned char> m_rounded;
};

// The target's rows, shared out among the threads: a large drawing averaged at every repaint
// of a supersampled plot. Each thread makes its own scratch with make_scratch and hands it to
// row(y, scratch) for each of its rows.
template <class MakeScratch, class Row>
void ForEachTargetRow(int height, const MakeScratch& make_scratch, const Row& row)
{
#pragma omp parallel
    {
        auto scratch = make_scratch();
#pragma omp for schedule(static)
        for (int y = 0; y < height; ++y)
            row(y, scratch);
    }
}

// The source a whole number of times the target's size both ways: plain sums of square
// blocks, fast enough for every repaint of a supersampled plot.
void BlockAverage(const PixelSource& source, int factor, wxImage& target)
{
    const int width = target.GetWidth();
    const BlockRounding rounded(factor);
    unsigned char* const data = target.GetData();
    ForEachTargetRow(
        target.GetHeight(), [&] { return std::vector<uint32_t>(width * 3u); },
        [&](int y, std::vector<uint32_t>& sums) {
            std::fill(sums.begin(), sums.end(), 0);
            for (int k = 0; k < factor; ++k)
            {
                const unsigned char* pixel = source.data + (static_cast<std::ptrdiff_t>(y) * factor + k) * source.stride;
                uint32_t* sum = sums.data();
                for (int x = 0; x < width; ++x, sum += 3)
                    for (int i = 0; i < factor; ++i, pixel += source.pixel_bytes)
                    {
                        sum[0] += pixel[source.red];
                        sum[1] += pixel[source.green];
                        sum[2] += pixel[source.blue];
                    }
            }
            unsigned char* out = data + static_cast<size_t>(y) * width * 3;
            for (const uint32_t sum : sums)
                *out++ = rounded(sum);
        });
}

// The sums down 2, 3 or 4 rows of 32-bit words 0x??RRGGBB, column by column, two channels at
// once in 16-bit halves: red and blue, then green and the unused byte (a 4 x 4 block adds up to
// no more than 16 x 255).
struct ColumnSums
{
    explicit ColumnSums(int columns) : red_blue(columns), green(columns) {}

    // Known when compiled, so that the sums of a column stay in registers.
    template <int kRows>
    void Sum(const unsigned char* line, std::ptrdiff_t stride)
    {
        const int columns = static_cast<int>(red_blue.size());
        uint32_t* const rb = red_blue.data();
        uint32_t* const g = green.data();
        for (int i = 0; i < columns; ++i)
        {
            uint32_t rb_sum = 0, g_sum = 0;
            for (int k = 0; k < kRows; ++k)
            {
                uint32_t word;
                std::memcpy(&word, line + k * stride + 4 * i, 4);
                rb_sum += word & 0x00ff00ffu;
                g_sum += (word >> 8) & 0x00ff00ffu;
            }
            rb[i] = rb_sum;
            g[i] = g_sum;
        }
    }

    std::vector<uint32_t> red_blue;
    std::vector<uint32_t> green;
};

void WordBlockAverage(const PixelSource& source, int factor, wxImage& target)
{
    const int width = target.GetWidth();
    const BlockRounding rounded(factor);
    unsigned char* const data = target.GetData();
    ForEachTargetRow(
        target.GetHeight(), [&] { return ColumnSums(width * factor); },
        [&](int y, ColumnSums& columns) {
            const unsigned char* line = source.data + static_cast<std::ptrdiff_t>(y) * factor * source.stride;
            switch (factor)
            {
            case 2: columns.Sum<2>(line, source.stride); break;
            case 3: columns.Sum<3>(line, source.stride); break;
            default: columns.Sum<4>(line, source.stride); break;
            }
            unsigned char* out = data + static_cast<size_t>(y) * width * 3;
            for (int x = 0; x < width; ++x, out += 3)
            {
                uint32_t rb = 0, g = 0;
                for (int i = x * factor; i < (x + 1) * factor; ++i)
                {
                    rb += columns.red_blue[i];
                    g += columns.green[i];
                }
                out[0] = rounded(rb >> 16);
                out[1] = rounded(g & 0xffffu);
                out[2] = rounded(rb & 0xffffu);
            }
        });
}

} // namespace

void AreaAverage(const PixelSource& source, wxImage& target)
{
    if (!target.IsOk() || source.data == nullptr || source.width <= 0 || source.height <= 0)
        return;
    const int factor = source.width / target.GetWidth();
    if (factor > 0 && source.width == factor * target.GetWidth() && source.height == factor * target.GetHeight())
    {
        // The antialiasing scales of the plots, in the words of a drawing in memory.
        if (source.pixel_bytes == 4 && source.red == 2 && source.green == 1 && source.blue == 0 && factor >= 2 &&
            factor <= 4 && wxBYTE_ORDER == wxLITTLE_ENDIAN)
            WordBlockAverage(source, factor, target);
        else
            BlockAverage(source, factor, target);
        return;
    }
    const int width = target.GetWidth();
    const int height = target.GetHeight();
    const std::vector<Span> columns = Spans(source.width, width);
    const std::vector<Span> rows = Spans(source.height, height);
    const uint64_t total = static_cast<uint64_t>(source.width) * source.height;

    std::vector<uint64_t> row_sums(static_cast<size_t>(width) * 3);
    std::vector<uint64_t> sums(static_cast<size_t>(width) * 3);
    unsigned char* out = target.GetData();
    const size_t row_bytes = static_cast<size_t>(width) * 3;
    const Span* previous = nullptr;
    for (const Span& row : rows)
    {
        // A stretched strip covers the same source rows row after row: repeat the row above.
        if (previous && previous->first == row.first && previous->weights == row.weights)
        {
            std::copy(out - row_bytes, out, out);
            out += row_bytes;
            continue;
        }
        previous = &row;
        std::fill(sums.begin(), sums.end(), 0);
        for (size_t k = 0; k < row.weights.size(); ++k)
        {
            const unsigned char* line = source.data + (row.first + static_cast<std::ptrdiff_t>(k)) * source.stride;
            uint64_t* sum = row_sums.data();
            for (const Span& column : columns)
            {
                const unsigned char* pixel = line + static_cast<std::ptrdiff_t>(column.first) * source.pixel_bytes;
                uint64_t r = 0, g = 0, b = 0;
                for (const uint32_t weight : column.weights)
                {
                    r += weight * pixel[source.red];
                    g += weight * pixel[source.green];
                    b += weight * pixel[source.blue];
                    pixel += source.pixel_bytes;
                }
                sum[0] = r;
                sum[1] = g;
                sum[2] = b;
                sum += 3;
            }
            const uint64_t weight = row.weights[k];
            for (size_t i = 0; i < sums.size(); ++i)
                sums[i] += weight * row_sums[i];
        }
        for (const uint64_t sum : sums)
            *out++ = static_cast<unsigned char>((sum + total / 2) / total);
    }
}

PixelSource PixelsOf(const wxImage& image)
{
    PixelSource source;
    if (!image.IsOk())
        return source;
    source.data = image.GetData();
    source.width = image.GetWidth();
    source.height = image.GetHeight();
    source.stride = static_cast<std::ptrdiff_t>(image.GetWidth()) * 3;
    return source;
}
