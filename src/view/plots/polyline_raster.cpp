#include "view/plots/polyline_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <omp.h>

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

// Rows top .. bottom - 1 of the image.
struct Band
{
    int top;
    int bottom;
};

// The pixels already drawn in a band, one bit each. The lines are drawn last first, each only
// where none drawn after it lies: every pixel is written once, with the colour of the last line
// on it. The bits of 64 pixels by 8 rows share a cache line, as a steep line goes on in the rows
// below.
class Coverage
{
public:
    Coverage(const PixelWords& image, const Band& band)
        : m_image(image), m_band(band), m_words_per_row((image.width + 63) / 64)
    {
        m_bits.assign(static_cast<size_t>(m_words_per_row) * ((band.bottom - band.top + 7) / 8) * 8, 0);
    }

    int Width() const { return m_image.width; }
    const Band& Rows() const { return m_band; }

    // Rows first .. last, inside the band, where nothing is drawn yet: of each row y the pixels
    // from .. to that span(y, from, to) gives, none where from > to.
    template <class Span>
    void DrawRows(uint32_t pixel, int first, int last, const Span& span)
    {
        // Held here, where no pixel written can change them.
        const int width = m_image.width;
        const int words_per_row = m_words_per_row;
        uint64_t* const bits = m_bits.data();
        unsigned char* const image = reinterpret_cast<unsigned char*>(m_image.data);
        const std::ptrdiff_t stride = m_image.stride;
        const int top = m_band.top;
        for (int y = first; y <= last; ++y)
        {
            int from = width, to = -1;
            span(y, from, to);
            from = std::max(from, 0);
            to = std::min(to, width - 1);
            if (from > to)
                continue;
            const int k = y - top;
            uint64_t* const words = bits + static_cast<size_t>(k >> 3) * words_per_row * 8 + (k & 7);
            uint32_t* const row = reinterpret_cast<uint32_t*>(image + y * stride);
            const int last_word = to >> 6;
            uint64_t mask = ~uint64_t(0) << (from & 63);
            for (int w = from >> 6;; ++w)
            {
                if (w == last_word)
                    mask &= ~uint64_t(0) >> (63 - (to & 63));
                uint64_t& word = words[w * 8];
                uint64_t fresh = mask & ~word;
                word |= fresh;
                for (; fresh != 0; fresh &= fresh - 1)
                    row[w * 64 + __builtin_ctzll(fresh)] = pixel;
                if (w == last_word)
                    break;
                mask = ~uint64_t(0);
            }
        }
    }

private:
    PixelWords m_image;
    Band m_band;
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
        // Every row of the piece and its discs lies within the radius and a pixel of its ends.
        const Band& band = m_coverage.Rows();
        if (std::max(a.y, b.y) + m_radius < band.top || std::min(a.y, b.y) - m_radius - 1 >= band.bottom)
            return;
        const Disc end_disc = DiscAt(b, m_end_spans);
        const Disc start_disc = with_start ? DiscAt(a, m_start_spans) : Disc{};
        const int width = m_coverage.Width();
        const Body body(a, b, m_radius, width);
        int first = end_disc.top;
        int last = end_disc.top + end_disc.count - 1;
        if (start_disc.spans)
        {
            first = std::min(first, start_disc.top);
            last = std::max(last, start_disc.top + start_disc.count - 1);
        }
        if (body.first <= body.last)
        {
            first = std::min(first, body.first);
            last = std::max(last, body.last);
        }
        first = std::max(first, band.top);
        last = std::min(last, band.bottom - 1);
        m_coverage.DrawRows(m_pixel, first, last, [&](int y, int& from, int& to) {
            body.Widen(y, from, to);
            // Most rows of a steep piece lie between its discs.
            if (end_disc.Covers(y) || start_disc.Covers(y))
            {
                end_disc.Widen(y, from, to);
                start_disc.Widen(y, from, to);
            }
        });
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

    // A disc placed: its count spans from row top, shifted by left; none without spans.
    struct Disc
    {
        const DiscRow* spans = nullptr;
        int count = 0;
        int top = 0;
        int left = 0;

        bool Covers(int y) const { return static_cast<unsigned>(y - top) < static_cast<unsigned>(count); }

        void Widen(int y, int& from, int& to) const
        {
            if (!Covers(y))
                return;
            const DiscRow& span = spans[y - top];
            from = std::min(from, left + span.first);
            to = std::max(to, left + span.last);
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
        double left_across = 0, right_across = 0, step_across = 0;
        double left_along = 0, right_along = 0, step_along = 0;
        // Bounds are kept within reach of the image, where truncation of the shifted bound floors.
        double shift;
        double high;

        Body(const Point& a, const Point& b, double r, int width) : shift(width + 4.0), high(width + 1.0)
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
            const double t = first + 0.5 - a.y;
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

        void Widen(int y, int& from, int& to) const
        {
            if (y < first || y > last)
                return;
            const double rows = y - first;
            const double left = std::max(left_across + rows * step_across, left_along + rows * step_along);
            const double right = std::min(right_across + rows * step_across, right_along + rows * step_along);
            const double low = -1.0;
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
        disc.spans = cache.rows.data();
        disc.count = static_cast<int>(cache.rows.size());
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
    {
        // A piece that goes nowhere after the first is only the disc drawn at its end before:
        // many in a narrow plot, whose bins fall on the same pixels.
        if (i > 1 && path[i].x == path[i - 1].x && path[i].y == path[i - 1].y)
            continue;
        painter.Piece(path[i - 1], path[i], i == 1);
    }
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

// A polyline ready to draw: its pen, its path as stroked and its dashes.
struct StrokedLine
{
    PlotPen pen;
    std::vector<Point> path;
    std::vector<double> dashes;
};

// The lines, last first, where they fall in the band.
void DrawBand(const std::vector<StrokedLine>& lines, const PixelWords& image, const Band& band)
{
    Coverage coverage(image, band);
    for (const StrokedLine& line : lines)
    {
        LinePainter painter(coverage, line.pen);
        if (line.dashes.empty())
            DrawSolid(painter, line.path);
        else
            DrawDashed(painter, line.path, line.dashes);
    }
}

// The image's rows cut into bands of about the same work: the rows that the lines' segments
// and their pens reach, dashes counted as solid.
std::vector<Band> BandsOfEqualWork(const std::vector<PlotPolyline>& lines, int height, int count)
{
    // Segments starting at a row less those that ended before it.
    std::vector<int64_t> reaching(static_cast<size_t>(height) + 1, 0);
    for (const PlotPolyline& line : lines)
    {
        const int64_t reach = line.pen.width / 2 + 1;
        for (size_t i = 1; i < line.vertices.size(); ++i)
        {
            const int64_t y0 = line.vertices[i - 1].y, y1 = line.vertices[i].y;
            const int64_t top = std::clamp<int64_t>(std::min(y0, y1) - reach, 0, height);
            const int64_t bottom = std::clamp<int64_t>(std::max(y0, y1) + reach + 1, 0, height);
            ++reaching[top];
            --reaching[bottom];
        }
    }
    int64_t total = 0, segments = 0;
    for (int y = 0; y < height; ++y)
    {
        segments += reaching[y];
        total += segments;
        reaching[y] = total; // the work of the rows above y + 1
    }
    std::vector<Band> bands;
    int top = 0;
    for (int k = 1; k <= count && top < height; ++k)
    {
        int bottom = height;
        if (k < count)
        {
            const int64_t share = total * k / count;
            bottom = static_cast<int>(std::lower_bound(reaching.begin(), reaching.begin() + height, share) -
                                      reaching.begin()) + 1;
            bottom = std::clamp(bottom, top + 1, height);
        }
        bands.push_back({top, bottom});
        top = bottom;
    }
    return bands;
}

} // namespace

void RasterizePolylines(const std::vector<PlotPolyline>& lines, const PixelWords& image)
{
    RasterizePolylines(lines, image, omp_get_max_threads());
}

void RasterizePolylines(const std::vector<PlotPolyline>& lines, const PixelWords& image, int band_count)
{
    if (lines.empty() || image.data == nullptr || image.width <= 0 || image.height <= 0)
        return;
    std::vector<StrokedLine> stroked;
    stroked.reserve(lines.size());
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        if (line->vertices.size() >= 2)
            stroked.push_back({line->pen, StrokedPath(*line), DashLengths(line->pen)});
    const std::vector<Band> bands = BandsOfEqualWork(lines, image.height, std::max(band_count, 1));
#pragma omp parallel for schedule(dynamic)
    for (size_t i = 0; i < bands.size(); ++i)
        DrawBand(stroked, image, bands[i]);
}
