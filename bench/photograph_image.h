#pragma once

#include <wx/image.h>

// An image the size of a camera's photograph, 6000 x 4000 pixels (24 megapixels): smooth
// gradients with a fine texture, so that neither conversions, copies nor rescaling meet long
// runs of equal pixels. Images of other seeds have other pixels.
constexpr int kPhotographWidth = 6000;
constexpr int kPhotographHeight = 4000;
wxImage PhotographSizedImage(int seed = 0);
