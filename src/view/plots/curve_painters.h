#pragma once

#include "view/plots/plot_canvas.h"

class CChromaticData;
class ROIData;
class icolor_convert;

// One channel of one curve of a measured edge as a polyline over rect, y from y_min at the
// bottom to y_max at the top. The MTF spans its bins 0 .. N - 1 (0 to 1 cycle per pixel); the
// ESF, LSF and chromatic aberration their central half, -10 to +10 pixels from the edge.
void DrawMTFCurve(const CChromaticData& curves, const PlotPen& pen, const icolor_convert* selector, double y_min,
                  double y_max, PlotCanvas& canvas, const wxRect& rect);
void DrawESFCurve(const CChromaticData& curves, const PlotPen& pen, const icolor_convert* selector, double y_min,
                  double y_max, PlotCanvas& canvas, const wxRect& rect);
void DrawLSFCurve(const CChromaticData& curves, const PlotPen& pen, const icolor_convert* selector, double y_min,
                  double y_max, PlotCanvas& canvas, const wxRect& rect);
void DrawCACurve(const CChromaticData& curves, const PlotPen& pen, double y_min, double y_max, PlotCanvas& canvas,
                 const wxRect& rect);

// All four channels in their colours: thin and dashed (dotted at scale 1), the channel of
// CImageDocument::m_channel solid, twice as wide and last, on top.
void DrawMTFCurves(const CChromaticData& curves, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect);
void DrawESFCurves(const CChromaticData& curves, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect);
void DrawLSFCurves(const CChromaticData& curves, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect);

// The same from the curves a ROI record shares; a record without curves draws nothing. The MTF
// forms start at 0.
void DrawMTFCurve(const ROIData& roi, const PlotPen& pen, const icolor_convert* selector, double y_max,
                  PlotCanvas& canvas, const wxRect& rect);
void DrawESFCurve(const ROIData& roi, const PlotPen& pen, const icolor_convert* selector, double y_min, double y_max,
                  PlotCanvas& canvas, const wxRect& rect);
void DrawLSFCurve(const ROIData& roi, const PlotPen& pen, const icolor_convert* selector, double y_min, double y_max,
                  PlotCanvas& canvas, const wxRect& rect);
void DrawCACurve(const ROIData& roi, const PlotPen& pen, double y_min, double y_max, PlotCanvas& canvas,
                 const wxRect& rect);
void DrawMTFCurves(const ROIData& roi, double y_max, PlotCanvas& canvas, const wxRect& rect);
void DrawESFCurves(const ROIData& roi, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect);
void DrawLSFCurves(const ROIData& roi, double y_min, double y_max, PlotCanvas& canvas, const wxRect& rect);
