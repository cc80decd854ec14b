#include "view/polyline_raster.h"

#include <algorithm>
#include <cmath>

namespace
{

struct Point
{
    double x;
    double y;
};

// Truncation towards zero, corrected for negative values: no call into the maths library.
int FloorToInt(double v)
{
    const int i = static_cast<int>(v);
    return i - (v < i);
}

int CeilToInt(double v)
{
    return -FloorToInt(-v);
}

// The pixels already drawn, one bit each. The lines are drawn last first, each only where none
// drawn after it lies: every pixel is written once, with the colour of the last line on it. The
// bits of 64 pixels by 8 rows share a cache line, as a steep line goes on in the rows below.
class Coverage
{
public:
    explicit Coverage(const PixelWords& image) : m_image(image), m_words_per_row((image.width + 63) / 64)
    {
        m_bits.assign(static_cast<size_t>(m_words_per_row) * ((image.height + 7) / 8) * 8, 0);
    }

    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }

    // Pixels first .. last of row y, both inside the image, where nothing is drawn yet.
    void Draw(uint32_t pixel, int y, int first, int last)
    {
        uint64_t* const words = &m_bits[static_cast<size_t>(y >> 3) * m_words_per_row * 8 + (y & 7)];
        const int first_word = first >> 6;
        const int last_word = last >> 6;
        const uint64_t head = ~uint64_t(0) << (first & 63);
        const uint64_t tail = ~uint64_t(0) >> (63 - (last & 63));
        for (int w = first_word; w <= last_word; ++w)
        {
            const uint64_t span = (w == first_word ? head : ~uint64_t(0)) & (w == last_word ? tail : ~uint64_t(0));
            uint64_t& word = words[w * 8];
            uint64_t fresh = span & ~word;
            if (fresh == 0)
                continue;
            word |= fresh;
            uint32_t* const row =
                reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(m_image.data) + y * m_image.stride);
            for (; fresh != 0; fresh &= fresh - 1)
                row[w * 64 + __builtin_ctzll(fresh)] = pixel;
        }
    }

private:
    PixelWords m_image;
    int m_words_per_row;
    std::vector<uint64_t> m_bits;
};

// The pixels within the pen's radius of a line, of one colour. A line is drawn piece by piece: a straight piece with the disc at its end (and at its start
// where nothing comes before it). The piece and its discs make a convex shape, so that each row
// of it is one span.
class LinePainter
{
public:
    LinePainter(Coverage& coverage, const PlotPen& pen)
        : m_coverage(coverage),
          m_pixel(0xff000000u | uint32_t(pen.colour.r) << 16 | uint32_t(pen.colour.g) << 8 | pen.colour.b),
          m_radius(std::max(pen.width, 1) / 2.0)
    {
    }

    // The pixels within the radius of the piece from a to b.
    void Piece(const Point& a, const Point& b, bool with_start)
    {
        const Disc end_disc = DiscAt(b, m_end_spans);
        const Disc start_disc = with_start ? DiscAt(a, m_start_spans) : Disc{};
        const Body body(a, b, m_radius);
        int first = end_disc.top;
        int last = end_disc.top + static_cast<int>(end_disc.spans->size()) - 1;
        if (start_disc.spans)
        {
            first = std::min(first, start_disc.top);
            last = std::max(last, start_disc.top + static_cast<int>(start_disc.spans->size()) - 1);
        }
        if (body.first <= body.last)
        {
            first = std::min(first, body.first);
            last = std::max(last, body.last);
        }
        first = std::max(first, 0);
        last = std::min(last, m_coverage.Height() - 1);
        const int width = m_coverage.Width();
        for (int y = first; y <= last; ++y)
        {
            int from = width, to = -1;
            body.Widen(y, width, from, to);
            // Most rows of a steep piece lie between its discs.
            if (end_disc.Covers(y) || start_disc.Covers(y))
            {
                end_disc.Widen(y, from, to);
                start_disc.Widen(y, from, to);
            }
            from = std::max(from, 0);
            to = std::min(to, width - 1);
            if (from <= to)
                m_coverage.Draw(m_pixel, y, from, to);
        }
    }

private:
    struct DiscRow
    {
        int first;
        int last;
    };

    // The spans of a disc of the radius at one place within a pixel, from its top row.
    struct DiscSpans
    {
        double dx = -1;
        double dy = -1;
        std::vector<DiscRow> rows;
    };

    // A disc placed: its spans from row top, shifted by left.
    struct Disc
    {
        const std::vector<DiscRow>* spans = nullptr;
        int top = 0;
        int left = 0;

        bool Covers(int y) const { return spans && static_cast<unsigned>(y - top) < spans->size(); }

        void Widen(int y, int& from, int& to) const
        {
            if (!Covers(y))
                return;
            const unsigned k = static_cast<unsigned>(y - top);
            from = std::min(from, left + (*spans)[k].first);
            to = std::max(to, left + (*spans)[k].last);
        }
    };

    // The rectangle of a straight piece: the points within the radius of it whose nearest point
    // on it is not an end. Across the line, |cross(P - a, b - a)| <= r length: between the two
    // sides; along it, 0 <= (P - a).(b - a) <= length2: between the two ends' lines. Each bound
    // moves by a fixed step from row to row; a level line has no bound across it, an upright one
    // none along it but its rows.
    struct Body
    {
        int first = 0;
        int last = -1;
        double y0 = 0;
        double left_across = 0, right_across = 0, step_across = 0;
        double left_along = 0, right_along = 0, step_along = 0;

        Body(const Point& a, const Point& b, double r)
        {
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double length2 = dx * dx + dy * dy;
            if (length2 == 0)
                return;
            const double length = std::sqrt(length2);
            const double reach = r * std::fabs(dx) / length;
            first = CeilToInt(std::min(a.y, b.y) - reach - 0.5);
            last = FloorToInt(std::max(a.y, b.y) + reach - 0.5);
            y0 = first + 0.5;
            const double t = y0 - a.y;
            // Pixel x is drawn when its centre x + 0.5 lies between the bounds: kept less 0.5.
            step_across = dy != 0 ? dx / dy : 0;
            const double half_across = dy != 0 ? r * length / std::fabs(dy) : 1e9;
            left_across = a.x + t * step_across - half_across - 0.5;
            right_across = a.x + t * step_across + half_across - 0.5;
            if (dx == 0)
            {
                // Upright: between the ends' rows only.
                first = std::max(first, CeilToInt(std::min(a.y, b.y) - 0.5));
                last = std::min(last, FloorToInt(std::max(a.y, b.y) - 0.5));
                left_along = -1e9;
                right_along = 1e9;
                return;
            }
            step_along = -dy / dx;
            const double start = a.x + t * step_along - 0.5;
            const double end = start + length2 / dx;
            left_along = std::min(start, end);
            right_along = std::max(start, end);
        }

        void Widen(int y, int width, int& from, int& to) const
        {
            if (y < first || y > last)
                return;
            const double rows = y - first;
            const double left = std::max(left_across + rows * step_across, left_along + rows * step_along);
            const double right = std::min(right_across + rows * step_across, right_along + rows * step_along);
            // Kept within reach of the image, where truncation of the shifted bound floors.
            const double shift = width + 4.0;
            const double low = -1.0, high = width + 1.0;
            if (left > right || right < low || left > high)
                return;
            from = std::min(from, static_cast<int>(shift) - static_cast<int>(shift - std::max(left, low)));
            to = std::max(to, static_cast<int>(std::min(right, high) + shift) - static_cast<int>(shift));
        }
    };

    // The disc at p, its spans worked out once for each place within a pixel: the vertices of a
    // polyline all lie alike, on pixel corners or centres.
    Disc DiscAt(const Point& p, DiscSpans& cache) const
    {
        const double r = m_radius;
        Disc disc;
        disc.top = CeilToInt(p.y - r - 0.5);
        disc.left = FloorToInt(p.x);
        const double dx = p.x - disc.left;
        const double dy = p.y - disc.top;
        if (dx != cache.dx || dy != cache.dy)
        {
            cache.dx = dx;
            cache.dy = dy;
            cache.rows.clear();
            for (int k = 0; k + 0.5 - dy <= r; ++k)
            {
                const double across = k + 0.5 - dy;
                const double half = std::sqrt(std::max(0.0, r * r - across * across));
                cache.rows.push_back({CeilToInt(dx - half - 0.5), FloorToInt(dx + half - 0.5)});
            }
        }
        disc.spans = &cache.rows;
        return disc;
    }

    Coverage& m_coverage;
    uint32_t m_pixel;
    double m_radius;
    DiscSpans m_end_spans;
    DiscSpans m_start_spans;
};

// The toolkit's dash lengths of a pen style, in pixels; none for a solid line.
std::vector<double> DashLengths(const PlotPen& pen)
{
    const double unit = std::max(pen.width, 1);
    switch (pen.style)
    {
    case PlotPenStyle::Dot: return {unit, unit + 2};
    case PlotPenStyle::LongDash: return {19, 9};
    case PlotPenStyle::DotDash: return {9, 6, 3, 3};
    case PlotPenStyle::Solid: break;
    }
    return {};
}

// Every piece of a solid polyline, the first with its start.
void DrawSolid(LinePainter& painter, const std::vector<Point>& path)
{
    for (size_t i = 1; i < path.size(); ++i)
        painter.Piece(path[i - 1], path[i], i == 1);
}

// Walks the dash pattern along the path from its start, as the toolkit's renderer does: a dash
// goes on across corners, and a length within a rounding error of its end counts as ended.
void DrawDashed(LinePainter& painter, const std::vector<Point>& path, const std::vector<double>& dashes)
{
    constexpr double kRoundingError = 1.0 / 512;
    size_t index = 0;
    bool on = true;
    bool dash_started = false;
    double remain = dashes[0];
    for (size_t i = 1; i < path.size(); ++i)
    {
        const Point& a = path[i - 1];
        const Point& b = path[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const auto at = [&](double distance) {
            return Point{a.x + (b.x - a.x) * distance / length, a.y + (b.y - a.y) * distance / length};
        };
        double done = 0;
        while (done < length)
        {
            const double step = std::min(remain, length - done);
            if (on)
            {
                painter.Piece(at(done), at(done + step), !dash_started);
                dash_started = true;
            }
            done += step;
            remain -= step;
            if (remain < kRoundingError)
            {
                index = (index + 1) % dashes.size();
                on = !on;
                dash_started = false;
                remain += dashes[index];
            }
        }
    }
}

// The polyline's vertices as the toolkit strokes them: shifted to pixel centres for odd widths.
std::vector<Point> StrokedPath(const PlotPolyline& line)
{
    const double shift = line.pen.width % 2 != 0 ? 0.5 : 0.0;
    std::vector<Point> path;
    path.reserve(line.vertices.size());
    for (const wxPoint& v : line.vertices)
        path.push_back({v.x + shift, v.y + shift});
    return path;
}

} // namespace

void RasterizePolylines(const std::vector<PlotPolyline>& lines, const PixelWords& image)
{
    if (lines.empty() || image.data == nullptr || image.width <= 0 || image.height <= 0)
        return;
    Coverage coverage(image);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
    {
        if (line->vertices.size() < 2)
            continue;
        LinePainter painter(coverage, line->pen);
        const std::vector<Point> path = StrokedPath(*line);
        const std::vector<double> dashes = DashLengths(line->pen);
        if (dashes.empty())
            DrawSolid(painter, path);
        else
            DrawDashed(painter, path, dashes);
    }
}
