#pragma once

#include "view/plots/plot_canvas.h"

class CImageDocument;

// One pass of plot `kind` (CPlotBar::Kind) of the document on rect: the lines when text_pass
// is false, the texts, labels, legends and frame when it is true. The current ROI, or the mean
// in mean-data mode, is shown over the others; the ESF and LSF plot only when one of its two
// curve kinds is switched on. Nothing without ROIs.
void DrawPlotPass(const CImageDocument& doc, int kind, PlotCanvas& canvas, const wxRect& rect, bool text_pass);
