/*
 * Works out the pixels of dashed or solid ROI outlines and lines as runs one pixel high or wide,
 * together with the sizing rules for repaints and the video position bar. A PolylineWalk steps
 * along each polyline, and its pixel counter decides the dash pattern, running on across corners.
 * Its RunCollector joins neighbouring pixels into runs and flushes the open run at gaps and on
 * destruction. AddOutlineRuns shifts where the walks start by the dash phase, so advancing the
 * phase on each tick moves the dashes along the outline.
 */
#include "view/image/roi_outline.h"

#include "view/image/image_viewport.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

// Read by the drawing and advanced by the timer; NextDashPhase only yields 1 to kDashPeriod, so 0
// occurs only before the first tick.
int g_dash_phase = 0;

namespace
{

// Collects the pixels of one walk, joining neighbours in a row or a column into one run.
class RunCollector
{
public:
    explicit RunCollector(std::vector<wxRect>& runs) : m_runs(runs) {}
    // Flushing here pushes the run still open when the walk ends, so the last run is not lost.
    ~RunCollector() { Flush(); }
    RunCollector(const RunCollector&) = delete;
    RunCollector& operator=(const RunCollector&) = delete;

    void Add(const wxPoint& pixel)
    {
        // A pixel right beside either end of a one-pixel-thick run extends it; otherwise the open
        // run is pushed and a new 1x1 run starts.
        if (m_open && Extends(pixel))
            return;
        Flush();
        m_run = wxRect(pixel.x, pixel.y, 1, 1);
        m_open = true;
    }

    // count pixels in a row or column from first, one step apart, as Add of each would.
    void AddSpan(const wxPoint& first, const wxPoint& step, int count)
    {
        if (count <= 0)
            return;
        Add(first);
        const int more = count - 1;
        if (more == 0)
            return;
        const wxPoint second = first + step;
        // When first joined the open run along step, the other count - 1 pixels just lengthen it.
        // For example, an open run at x 5..6, first (7,y), step (1,0) and count 4 grow it to
        // 5..10. A negative step moves the run's start back instead.
        if (Continues(first, step))
        {
            if (step.x > 0 || step.y > 0)
                (step.x ? m_run.width : m_run.height) += more;
            else
                m_run = wxRect(step.x ? wxPoint(m_run.x - more, m_run.y) : wxPoint(m_run.x, m_run.y - more),
                               wxSize(m_run.width + (step.x ? more : 0), m_run.height + (step.y ? more : 0)));
            return;
        }
        // Reached when first joined a run along the other axis, as at a corner: that run keeps
        // first, and second to last become a run of their own.
        Flush();
        const wxPoint last = first + wxPoint(step.x * more, step.y * more);
        m_run = wxRect(wxPoint(std::min(second.x, last.x), std::min(second.y, last.y)),
                       wxPoint(std::max(second.x, last.x), std::max(second.y, last.y)));
        m_open = true;
    }

    void Flush()
    {
        if (m_open)
            m_runs.push_back(m_run);
        m_open = false;
    }

private:
    // Whether the open run, which ends at pixel, goes on with the pixels beyond it by step.
    bool Continues(const wxPoint& pixel, const wxPoint& step) const
    {
        if (step.y == 0)
            return m_run.height == 1 && pixel.x == (step.x > 0 ? m_run.GetRight() : m_run.x);
        return m_run.width == 1 && pixel.y == (step.y > 0 ? m_run.GetBottom() : m_run.y);
    }

    // Grows the run by pixel when it lies right beside one of its ends.
    bool Extends(const wxPoint& pixel)
    {
        if (m_run.height == 1 && pixel.y == m_run.y)
        {
            if (pixel.x == m_run.GetRight() + 1)
            {
                ++m_run.width;
                return true;
            }
            if (pixel.x == m_run.x - 1)
            {
                --m_run.x;
                ++m_run.width;
                return true;
            }
        }
        if (m_run.width == 1 && pixel.x == m_run.x)
        {
            if (pixel.y == m_run.GetBottom() + 1)
            {
                ++m_run.height;
                return true;
            }
            if (pixel.y == m_run.y - 1)
            {
                --m_run.y;
                ++m_run.height;
                return true;
            }
        }
        return false;
    }

    std::vector<wxRect>& m_runs;
    wxRect m_run;
    bool m_open = false;
};

// Walks a polyline pixel by pixel; the pixel counter, and with it the dash pattern, runs on
// from one segment to the next.
class PolylineWalk
{
public:
    PolylineWalk(bool dashed, std::vector<wxRect>& runs) : m_dashed(dashed), m_collector(runs) {}

    // The pixels from `from` toward `to`, `to` left out (the next segment starts there).
    void Segment(const wxPoint& from, const wxPoint& to)
    {
        const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
        const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
        // The sides of an outline go straight: their pixels in dashes at a time.
        if (dx == 0 || dy == 0)
        {
            Straight(from, dx == 0 ? wxPoint(0, sy) : wxPoint(sx, 0), dx + dy);
            return;
        }
        // Bresenham's integer walk, which moves x, y or both on each step. From (0,0) to (2,1): dx
        // 2, dy 1, error 1; it draws (0,0), moves to (1,0) with error 0, draws it, then moves
        // diagonally to (2,1), which is left out.
        int error = dx - dy;
        wxPoint p = from;
        while (p != to)
        {
            Pixel(p);
            const int twice = 2 * error;
            if (twice > -dy)
            {
                error -= dy;
                p.x += sx;
            }
            if (twice < dx)
            {
                error += dx;
                p.y += sy;
            }
        }
    }

private:
    void Straight(const wxPoint& from, const wxPoint& step, int count)
    {
        for (int k = 0; k < count;)
        {
            // Whole dashes or gaps are taken at once. At position 1 with dashes on, 3 - 1 = 2
            // pixels are drawn; at position 4, the gap's remaining 7 - 4 = 3 pixels are skipped.
            // Both are capped by the pixels left on the side.
            const int position = static_cast<int>(m_count % kDashPeriod);
            const bool drawn = !m_dashed || position < kDashOn;
            const int stretch = !m_dashed ? count - k : std::min(drawn ? kDashOn - position : kDashPeriod - position,
                                                                 count - k);
            if (drawn)
                m_collector.AddSpan(from + wxPoint(step.x * k, step.y * k), step, stretch);
            else
                m_collector.Flush();
            k += stretch;
            m_count += stretch;
        }
    }

    void Pixel(const wxPoint& p)
    {
        if (!m_dashed || m_count % kDashPeriod < kDashOn)
            m_collector.Add(p);
        else
            m_collector.Flush();
        ++m_count;
    }

    bool m_dashed;
    RunCollector m_collector;
    // Counts every pixel walked, drawn or not, so the dash position carries across the polyline's
    // segments.
    long m_count = 0;
};

void AddPolylineRuns(std::initializer_list<wxPoint> points, bool dashed, std::vector<wxRect>& runs)
{
    PolylineWalk walk(dashed, runs);
    // Points into the initializer list, which lives for the whole call; each point becomes the
    // start of the next segment.
    const wxPoint* previous = nullptr;
    for (const wxPoint& point : points)
    {
        if (previous)
            walk.Segment(*previous, point);
        previous = &point;
    }
}

} // namespace

int NextDashPhase(int phase)
{
    // Maps 0..6 to 1..7 and 7 back to 1 (7 % 7 + 1), so the phase never returns to 0.
    return phase % kDashPeriod + 1;
}

OutlineCorners CornersAround(const wxPoint& first_pixel, const wxPoint& last_pixel, int grow)
{
    return {first_pixel.x - grow, first_pixel.y - grow, last_pixel.x + grow, last_pixel.y + grow};
}

void AddOutlineRuns(const OutlineCorners& c, int grow, int phase, bool dashed, std::vector<wxRect>& runs)
{
    const int l = c.left, t = c.top, r = c.right, b = c.bottom;
    // Both walks start grow + phase pixels along from the top-left corner and end at the
    // bottom-right one, whose pixel is left out by the walk rule.
    AddPolylineRuns({wxPoint(l + grow + phase, t), wxPoint(r, t), wxPoint(r, b)}, dashed, runs);
    AddPolylineRuns({wxPoint(l, t + grow + phase), wxPoint(l, b), wxPoint(r, b)}, dashed, runs);
    if (phase > kDashOff)
    {
        // These walk from phase - kDashOff pixels out back toward the corner, with the corner
        // itself left out. At phase 7 with dashes, each covers offsets 3 down to 1, exactly one
        // 3-pixel dash.
        AddPolylineRuns({wxPoint(l + phase - kDashOff, t), wxPoint(l, t)}, dashed, runs);
        AddPolylineRuns({wxPoint(l, t + phase - kDashOff), wxPoint(l, t)}, dashed, runs);
    }
}

void AddLineRuns(const wxPoint& from, const wxPoint& to, bool dashed, std::vector<wxRect>& runs)
{
    AddPolylineRuns({from, to}, dashed, runs);
}

namespace
{

long Area(const wxRect& r)
{
    // Computed in long so that width times height cannot overflow int.
    return long(r.width) * r.height;
}

} // namespace

bool RepaintWhole(const wxRect& box)
{
    constexpr long kBoxPerBorderPixel = 5;
    // The border counts the pixels of a one-pixel frame: 36 for 10x10. That box is repainted whole
    // because 100 <= 5 * 36. A 50x50 box (2500 against 5 * 196) goes as strips, and boxes at most
    // 2 thick are all border.
    const long border = box.width <= 2 || box.height <= 2 ? Area(box) : 2L * (box.width + box.height) - 4;
    return Area(box) <= kBoxPerBorderPixel * border;
}

void AddRepaintBox(std::vector<wxRect>& rects, const wxRect& box)
{
    if (!rects.empty())
    {
        // Only the last rectangle is tried. Two 10x10 boxes 2 apart in a row join into 22x10,
        // since 4 * 220 = 880 <= 5 * 200.
        wxRect joined = rects.back();
        joined.Union(box);
        // A quarter more than the two alone: little of the image in between to repaint.
        if (4 * Area(joined) <= 5 * (Area(rects.back()) + Area(box)))
        {
            rects.back() = joined;
            return;
        }
    }
    rects.push_back(box);
}

wxRect PositionBarRect(const wxRect& visible)
{
    constexpr int kHeight = 10, kMargin = 10;
    // The top lies a tenth of the height above the bottom, less one: a visible area 200 high at y
    // 0 puts the bar at 180 - 1 = 179.
    return wxRect(visible.x + kMargin, visible.y - 1 + (visible.height - visible.height / 10), visible.width - 2 * kMargin,
                  kHeight);
}

int ProgressBarWidth(int width, double progress)
{
    return TruncToInt(width * progress);
}
