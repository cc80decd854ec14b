#pragma once

#include "view/image/image_viewport.h"

// The part of the image that a window shows, in image coordinates, unrounded: from the image
// point at the client area's top-left corner to the one at its bottom-right corner (one past
// the last client pixel); the width and height are limited to the image's.
struct VisibleImageArea
{
    double x = 0, y = 0, width = 0, height = 0;
};
VisibleImageArea VisibleAreaOf(const ImageViewport& viewport);

// The image point at the middle of the client area.
wxRealPoint ViewCentreOf(const ImageViewport& viewport);
