#pragma once

// Label steps under the plots for an area w pixels wide, tw the width of a sample label. Each
// is the first step of its list at which the labels fit, else the list's last.

// Cycles per pixel: 0.1, 0.2, 0.5 or 1, fitting when 4 tw <= w x step ("0.2" measured).
double MTFTickStep(int tw, int w);
// Pixels from the edge over 20 pixels: 1, 2, 5 or 10, fitting when 4 tw <= w x step / 20 ("0").
int ESFTickStep(int tw, int w);
// Share of the distance: 0.1, 0.25, 0.5 or 1, fitting when 3 tw <= w x step ("100%").
double DistanceTickStep(int tw, int w);
