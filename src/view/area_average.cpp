#include "view/area_average.h"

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

// Sums of factor x factor blocks, rounded through a table.
class BlockSums
{
public:
    BlockSums(int width, int factor) : m_count(static_cast<uint32_t>(factor) * factor), m_sums(width * 3u)
    {
        m_rounded.resize(255 * m_count + 1);
        for (uint32_t sum = 0; sum < m_rounded.size(); ++sum)
            m_rounded[sum] = static_cast<unsigned char>((sum + m_count / 2) / m_count);
    }

    uint32_t* Start()
    {
        std::fill(m_sums.begin(), m_sums.end(), 0);
        return m_sums.data();
    }

    unsigned char* Write(unsigned char* out) const
    {
        for (const uint32_t sum : m_sums)
            *out++ = m_rounded[sum];
        return out;
    }

private:
    uint32_t m_count;
    std::vector<uint32_t> m_sums;
    std::vector<unsigned char> m_rounded;
};

// The source a whole number of times the target's size both ways: plain sums of square
// blocks, fast enough for every repaint of a supersampled plot.
void BlockAverage(const PixelSource& source, int factor, wxImage& target)
{
    const int width = target.GetWidth();
    BlockSums sums(width, factor);
    unsigned char* out = target.GetData();
    for (int y = 0; y < target.GetHeight(); ++y)
    {
        uint32_t* const row_sums = sums.Start();
        for (int k = 0; k < factor; ++k)
        {
            const unsigned char* pixel = source.data + (static_cast<std::ptrdiff_t>(y) * factor + k) * source.stride;
            uint32_t* sum = row_sums;
            for (int x = 0; x < width; ++x, sum += 3)
                for (int i = 0; i < factor; ++i, pixel += source.pixel_bytes)
                {
                    sum[0] += pixel[source.red];
                    sum[1] += pixel[source.green];
                    sum[2] += pixel[source.blue];
                }
        }
        out = sums.Write(out);
    }
}

// Adds the blocks of one row of 32-bit words 0x??RRGGBB, `factor` words each (kFactor when it
// is known when compiled), two channels at once in 16-bit halves: red and blue, then green and
// the unused byte. A half holds up to 257 x 255, a 16 x 16 block.
template <int kFactor>
void AddWordRow(const unsigned char* line, int width, int factor, uint32_t* red_blue, uint32_t* green)
{
    const int n = kFactor > 0 ? kFactor : factor;
    for (int x = 0; x < width; ++x, line += 4 * n)
    {
        uint32_t rb = 0, g = 0;
        for (int i = 0; i < n; ++i)
        {
            uint32_t word;
            std::memcpy(&word, line + 4 * i, 4);
            rb += word & 0x00ff00ffu;
            g += (word >> 8) & 0x00ff00ffu;
        }
        red_blue[x] += rb;
        green[x] += g;
    }
}

void WordBlockAverage(const PixelSource& source, int factor, wxImage& target)
{
    const int width = target.GetWidth();
    BlockSums sums(width, factor);
    unsigned char* out = target.GetData();
    std::vector<uint32_t> red_blue(width), green(width);
    for (int y = 0; y < target.GetHeight(); ++y)
    {
        std::fill(red_blue.begin(), red_blue.end(), 0);
        std::fill(green.begin(), green.end(), 0);
        for (int k = 0; k < factor; ++k)
        {
            const unsigned char* line = source.data + (static_cast<std::ptrdiff_t>(y) * factor + k) * source.stride;
            // The antialiasing scales, unrolled.
            switch (factor)
            {
            case 2: AddWordRow<2>(line, width, factor, red_blue.data(), green.data()); break;
            case 4: AddWordRow<4>(line, width, factor, red_blue.data(), green.data()); break;
            default: AddWordRow<0>(line, width, factor, red_blue.data(), green.data()); break;
            }
        }
        uint32_t* sum = sums.Start();
        for (int x = 0; x < width; ++x, sum += 3)
        {
            sum[0] = red_blue[x] >> 16;
            sum[1] = green[x] & 0xffffu;
            sum[2] = red_blue[x] & 0xffffu;
        }
        out = sums.Write(out);
    }
}

} // namespace

void AreaAverage(const PixelSource& source, wxImage& target)
{
    if (!target.IsOk() || source.data == nullptr || source.width <= 0 || source.height <= 0)
        return;
    const int factor = source.width / target.GetWidth();
    if (factor > 0 && source.width == factor * target.GetWidth() && source.height == factor * target.GetHeight())
    {
        if (source.pixel_bytes == 4 && source.red == 2 && source.green == 1 && source.blue == 0 && factor <= 16 &&
            wxBYTE_ORDER == wxLITTLE_ENDIAN)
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
