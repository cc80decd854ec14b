#pragma once

#include "view/image/image_viewport.h"

// The viewport of a window showing an image of the given size at scale, with the client
// area's top-left at virtual point origin; the virtual size is the image's at that scale.
inline ImageViewport ViewportOf(wxSize image, double scale, wxSize client, wxPoint origin = wxPoint(0, 0))
{
    ImageViewport viewport;
    viewport.image = image;
    viewport.scale = scale;
    viewport.client = client;
    viewport.origin = origin;
    viewport.virtual_size = wxSize(int(image.x * scale), int(image.y * scale));
    return viewport;
}
