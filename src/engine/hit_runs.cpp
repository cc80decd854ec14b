#include "engine/hit_runs.h"

#include <algorithm>
#include <tuple>

namespace
{

// line: the coordinate the windows of one run share; start and end: where a window
// begins and ends along the run.
void AppendRuns(std::vector<ROIBox>& hits, int ROIBox::*line, int ROIBox::*start, int ROIBox::*end,
                std::vector<ROIBox>& out)
{
    std::sort(hits.begin(), hits.end(), [&](const ROIBox& a, const ROIBox& b) {
        return std::tie(a.*line, a.*start) < std::tie(b.*line, b.*start);
    });
    for (size_t i = 0; i < hits.size();)
    {
        ROIBox run = hits[i++];
        for (; i < hits.size() && hits[i].*line == run.*line && hits[i].*start <= run.*end; ++i)
        {
            run.x1 = hits[i].x1;
            run.y1 = hits[i].y1;
        }
        out.push_back(run);
    }
}

} // namespace

void AppendHorizontalRuns(std::vector<ROIBox> hits, std::vector<ROIBox>& out)
{
    AppendRuns(hits, &ROIBox::y0, &ROIBox::x0, &ROIBox::x1, out);
}

void AppendVerticalRuns(std::vector<ROIBox> hits, std::vector<ROIBox>& out)
{
    AppendRuns(hits, &ROIBox::x0, &ROIBox::y0, &ROIBox::y1, out);
}
