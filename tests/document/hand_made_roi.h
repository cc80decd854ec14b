#pragma once

#include "document/roi_data.h"

#include <memory>

// Curves of 400 bins over -20..20 pixels whose figures follow by hand. x is the ESF position
// in pixels (bin i at -20 + 0.1 i), k the MTF bin (k / 400 c/p); every curve is linear
// between bins and kept within 0..1:
//   MTF R = 1 - k/400, G = 1 - k/200, B = 1 - k/100, except G = 0.8 at bin 0 (its peak, 0.995,
//   lies at bin 1), 0.7351 at bin 39 and 0.9 at bin 40; peaks R 1, G 0.995, B 1, luminance 1.
//   ESF R = 0.5 + x/8, G = 0.5 + x/4, B = 0.5 + x/2.
// So MTF50 is R 0.5, G 0.25, B 0.125 c/p; the 10-90 % rise R 6.4, G 3.2, B 1.6 pixels and
// the 20-80 % rise R 4.8, G 2.4, B 1.2 pixels.
std::unique_ptr<CChromaticData> HandMadeCurves();

// A ROI record of HandMadeCurves with the edge record, no noise, the given EXIF record and
// the settings fields at zero.
ROIData HandMadeROI(const EdgeGlobalData& edge, std::shared_ptr<const CExifData> exif = nullptr);
