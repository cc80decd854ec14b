#pragma once

#include "view/plots/plot_canvas.h"

#include <vector>

class CImageDocument;
class ROIData;

// The MTF plot's share of one pass on rect: x in MTF bins of the first ROI (0 to 1 cycle per
// pixel), y from 0 to P. mean is the averaged record in mean-data mode, else null; index the
// current ROI (an index past the list counts as the last). Draws nothing without ROIs.
void DrawMTFPlot(const CImageDocument& doc, const std::vector<ROIData>& rois, const ROIData* mean, unsigned index,
                 PlotCanvas& canvas, const wxRect& rect, bool text_pass, double P);
// Grid, reference lines and cross-hairs (line pass); labels and titles (text pass).
void DrawMTFAxes(PlotCanvas& canvas, const wxRect& area, const ROIData& shown, bool text_pass, double P);
// The frequency labels under the area.
void DrawMTFTicks(PlotCanvas& canvas, const wxRect& area);
// The MTF figures of the shown ROI from the anchor down; returns the y just below them.
int DrawMTFLegend(const CImageDocument& doc, const ROIData& shown, PlotCanvas& canvas, const wxPoint& anchor);
