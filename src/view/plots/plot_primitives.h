#pragma once

#include "view/plots/plot_bar.h"
#include "view/plots/plot_canvas.h"
#include "view/plots/plot_transform.h"

#include <string>
#include <vector>

class CImageDocument;
class ROIData;

// Grid lines in world coordinates: horizontal ones from y_min upwards while below y_max, each
// from x 0 to x_max; vertical ones from x 0 while not beyond x_max + 1, from y_min to y_max.
// A step that is not positive, or bounds that are not finite, leave that direction out.
void DrawPlotGrid(PlotCanvas& canvas, const PlotTransform& t, double x_step, double y_step, double x_max,
                  double y_min, double y_max);
// The four sides of rect.
void DrawPlotFrame(PlotCanvas& canvas, const wxRect& rect);
// The product name turned upwards inside the right edge of rect, near its top.
void DrawProductName(PlotCanvas& canvas, const wxRect& rect);
// The document's name, the ROI's size, position and edge figures and the settings, from the
// anchor down; returns the y just below the block (one empty line further).
int DrawInfoBlock(const CImageDocument& doc, const ROIData& roi, PlotCanvas& canvas, const wxPoint& anchor);

// The ROI a plot shows over the others: mean when given, else the current one. index is brought
// into the list (an index past it counts as the last). Null, for a plot that draws nothing, when
// the list is empty or the first or the shown record has no curves.
const ROIData* ShownROI(const std::vector<ROIData>& rois, const ROIData* mean, unsigned& index);

// The row of labels under an area: the tick font and the tick pen (which draws nothing)
// selected, the width of a sample label, and the labels' top, 5 s below the area.
struct TickLabelRow
{
    int sample_width;
    int top;
};
TickLabelRow StartTickLabels(PlotCanvas& canvas, const wxRect& area, const wxString& sample);

// A label of a row of ticks: its text and its top-left corner.
struct TickLabel
{
    wxString text;
    wxPoint at;
};

// The labels between the ends of a row, then its two end labels, in the font selected. A label
// between that would meet an end label is left out: the ends name the range.
void DrawTickLabels(PlotCanvas& canvas, const std::vector<TickLabel>& between, const TickLabel& first,
                    const TickLabel& last);

// A text the C way (FormatC) as the toolkit's string.
inline wxString PlotText(const std::string& utf8)
{
    return wxString::FromUTF8(utf8);
}

// "(R channel)" ... "(Y channel)" for channels 0 to 3.
const char* ChannelName(int channel);
// "Horizontal " for a vertical edge (it measures the horizontal resolution), else "Vertical ".
const char* OrientationWord(const ROIData& roi);
