#pragma once

#include "engine/roi_box.h"

#include <vector>

// Windows found on one edge overlap along it; these sort the windows and merge those
// that touch or overlap on the same cell row (horizontal edges) or cell column (vertical
// edges) into one long rectangle, appended to out.
void AppendHorizontalRuns(std::vector<ROIBox> hits, std::vector<ROIBox>& out);
void AppendVerticalRuns(std::vector<ROIBox> hits, std::vector<ROIBox>& out);
