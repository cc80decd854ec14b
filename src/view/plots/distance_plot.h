#pragma once

#include "view/plots/plot_canvas.h"

#include <vector>

class CFieldCurve;
class CImageDocument;
class icolor_convert;
struct FieldCurvePoint;

// The MTF-versus-distance plot's share of one pass on rect: x the relative distance from the
// image centre times 400, y the MTF from 0 to 1, with the six field curves of the document
// (10 and 30 c/mm; all ROIs, horizontal edges, vertical edges). Draws nothing without ROIs.
void DrawDistancePlot(const CImageDocument& doc, const CFieldCurve& all10, const CFieldCurve& horiz10,
                      const CFieldCurve& vert10, const CFieldCurve& all30, const CFieldCurve& horiz30,
                      const CFieldCurve& vert30, PlotCanvas& canvas, const wxRect& rect, bool text_pass);
// Grid and the nearest and farthest ROI (line pass); labels and the title (text pass).
void DrawDistanceAxes(PlotCanvas& canvas, const wxRect& area, const std::vector<FieldCurvePoint>& points,
                      bool text_pass);
// The per-cent labels under the area.
void DrawDistanceTicks(PlotCanvas& canvas, const wxRect& area);
// The fitted curve; nothing for a curve without points or without coefficients.
void DrawFieldCurve(PlotCanvas& canvas, const PlotPen& pen, double y_max, const CFieldCurve& curve,
                    const icolor_convert* selector, const wxRect& rect);
// The points as circles or as crosses.
void DrawFieldCircles(const std::vector<FieldCurvePoint>& points, double y_min, double y_max, const PlotPen& pen,
                      const icolor_convert* selector, PlotCanvas& canvas, const wxRect& rect);
void DrawFieldCrosses(const std::vector<FieldCurvePoint>& points, double y_min, double y_max, const PlotPen& pen,
                      const icolor_convert* selector, PlotCanvas& canvas, const wxRect& rect);
// Minimum, maximum, mean and deviation of the two all-ROIs curves; returns the y below them.
int DrawFieldStatistics(const CFieldCurve& all10, const CFieldCurve& all30, PlotCanvas& canvas, const wxPoint& anchor);
// Line samples, their names and the document's figures at fixed pixels from the origin.
void DrawDistanceLegend(const CImageDocument& doc, PlotCanvas& canvas);
