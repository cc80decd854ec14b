#pragma once

#include "view/plots/plot_canvas.h"

#include <vector>

class CImageDocument;
class ROIData;

// The ESF and LSF plot's share of one pass on rect: x from 10 pixels before the edge (0) to
// 10 pixels after it (N, the first ROI's bin count), y from m to M, the edges' colours in a
// strip along the top. CPlotBar::show_esf and show_lsf choose the curves. mean and index as
// for the MTF plot. Draws nothing without ROIs.
void DrawESFPlot(const CImageDocument& doc, const std::vector<ROIData>& rois, const ROIData* mean, unsigned index,
                 PlotCanvas& canvas, const wxRect& rect, bool text_pass, double m, double M);
// Grid, reference lines and the rise lines (line pass); labels and the title (text pass).
void DrawESFAxes(PlotCanvas& canvas, const wxRect& area, const ROIData& shown, double M, double m, bool show_esf,
                 bool show_lsf, bool text_pass);
// The pixel labels under the area.
void DrawESFTicks(PlotCanvas& canvas, const wxRect& area);
// Rise distances, chromatic aberration and LSF variance of the shown ROI from the anchor down;
// returns the y just below them.
int DrawESFLegend(const CImageDocument& doc, const ROIData& shown, PlotCanvas& canvas, const wxPoint& anchor);

// World x of a position p pixels from the edge on a plot of N units: N (p / 10 + 1) / 2.
double ESFWorldX(double p, double N);
