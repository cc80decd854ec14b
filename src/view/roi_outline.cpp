/*
 * Turns rectangle outlines and lines, solid or dashed, into runs: rectangles one pixel high or one
 * pixel wide. PolylineWalk steps along each segment with Bresenham's algorithm and drops the
 * pixels that fall in dash gaps. It passes the rest to RunCollector, which joins neighbouring
 * pixels and appends each finished run to the caller's vector. RunIndex buckets runs by row and
 * column so that Covers can test whether a rectangle lies on them.
 */
#include "view/roi_outline.h"

#include "view/image_viewport.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

int g_dash_phase = 0;

namespace
{

// Collects the pixels of one walk, joining neighbours in a row or a column into one run.
class RunCollector
{
public:
    explicit RunCollector(std::vector<wxRect>& runs) : m_runs(runs) {}
    // Flushing here keeps the run that is still open when the walk ends; copying is deleted so
    // that no copy pushes that run a second time.
    ~RunCollector() { Flush(); }
    RunCollector(const RunCollector&) = delete;
    RunCollector& operator=(const RunCollector&) = delete;

    void Add(const wxPoint& pixel)
    {
        // Any pixel that does not continue the open run, a diagonal step included, closes that run
        // and starts a 1 x 1 one.
        if (m_open && Extends(pixel))
            return;
        Flush();
        m_run = wxRect(pixel.x, pixel.y, 1, 1);
        m_open = true;
    }

    void Flush()
    {
        if (m_open)
            m_runs.push_back(m_run);
        m_open = false;
    }

private:
    // Grows the run by pixel when it lies right beside one of its ends.
    bool Extends(const wxPoint& pixel)
    {
        // A 1 x 1 run passes both tests, so its first neighbour fixes its direction: from
        // (5,3,1,1), pixel (6,3) gives (5,3,2,1), and after that only row neighbours join.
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
    void Pixel(const wxPoint& p)
    {
        // Pixels whose count falls in the first kDashOn of each kDashPeriod are kept; a gap pixel
        // closes the open run, so each dash becomes its own run.
        if (!m_dashed || m_count % kDashPeriod < kDashOn)
            m_collector.Add(p);
        else
            m_collector.Flush();
        ++m_count;
    }

    bool m_dashed;
    RunCollector m_collector;
    long m_count = 0;
};

void AddPolylineRuns(std::initializer_list<wxPoint> points, bool dashed, std::vector<wxRect>& runs)
{
    PolylineWalk walk(dashed, runs);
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
    // Phases 0 to kDashPeriod - 1 give 1 to kDashPeriod, and kDashPeriod gives 1 again.
    return phase % kDashPeriod + 1;
}

OutlineCorners CornersAround(const wxPoint& first_pixel, const wxPoint& last_pixel, int grow)
{
    // E.g. pixels (10,10) and (20,15) with grow 2 give corners (8,8) and (22,17).
    return {first_pixel.x - grow, first_pixel.y - grow, last_pixel.x + grow, last_pixel.y + grow};
}

void AddOutlineRuns(const OutlineCorners& c, int grow, int phase, bool dashed, std::vector<wxRect>& runs)
{
    const int l = c.left, t = c.top, r = c.right, b = c.bottom;
    // Each call is a fresh walk with its dash count at 0, and both run from near the top-left
    // corner to the bottom-right one; starting phase pixels further along shifts the dashes along
    // the outline.
    AddPolylineRuns({wxPoint(l + grow + phase, t), wxPoint(r, t), wxPoint(r, b)}, dashed, runs);
    AddPolylineRuns({wxPoint(l, t + grow + phase), wxPoint(l, b), wxPoint(r, b)}, dashed, runs);
    if (phase > kDashOff)
    {
        AddPolylineRuns({wxPoint(l + phase - kDashOff, t), wxPoint(l, t)}, dashed, runs);
        AddPolylineRuns({wxPoint(l, t + phase - kDashOff), wxPoint(l, t)}, dashed, runs);
    }
}

void AddLineRuns(const wxPoint& from, const wxPoint& to, bool dashed, std::vector<wxRect>& runs)
{
    AddPolylineRuns({from, to}, dashed, runs);
}

RunIndex::RunIndex(const std::vector<wxRect>& runs)
{
    for (const wxRect& run : runs)
    {
        if (run.height == 1)
            m_rows[run.y].push_back(run);
        if (run.width == 1)
            m_columns[run.x].push_back(run);
    }
}

namespace
{

bool AnyHolds(const std::unordered_map<int, std::vector<wxRect>>& lines, int key, const wxRect& r)
{
    const auto found = lines.find(key);
    return found != lines.end() &&
           std::any_of(found->second.begin(), found->second.end(), [&r](const wxRect& run) { return run.Contains(r); });
}

} // namespace

bool RunIndex::Covers(const wxRect& r) const
{
    // A rectangle one pixel thick is covered when a single run on its row or column contains it.
    if ((r.height == 1 && AnyHolds(m_rows, r.y, r)) || (r.width == 1 && AnyHolds(m_columns, r.x, r)))
        return true;
    // Runs meeting at a corner hold a small rectangle together; a large one is not
    // worth the look.
    constexpr int kMostPixels = 256;
    if (r.IsEmpty() || r.width * r.height > kMostPixels)
        return false;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
        {
            const wxRect pixel(x, y, 1, 1);
            if (!AnyHolds(m_rows, y, pixel) && !AnyHolds(m_columns, x, pixel))
                return false;
        }
    return true;
}

wxRect PositionBarRect(const wxRect& visible)
{
    constexpr int kHeight = 10, kMargin = 10;
    // E.g. visible (0,0,200,100) gives (10,89,180,10): 10 in from each side, with its top a tenth
    // of the height above the bottom, less one.
    return wxRect(visible.x + kMargin, visible.y - 1 + (visible.height - visible.height / 10), visible.width - 2 * kMargin,
                  kHeight);
}

int ProgressBarWidth(int width, double progress)
{
    return TruncToInt(width * progress);
}
