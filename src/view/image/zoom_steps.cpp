#include "view/image/zoom_steps.h"

#include <wx/debug.h>

const double g_zoom_steps[kZoomStepCount] = {0.01, 0.02, 0.03, 0.05, 0.07, 0.1, 0.15, 0.2, 0.3, 0.5, 0.7, 1.0,
                                             1.5,  2,    3,    5,    8,    12,  15,   18,  25,  35,  50};

unsigned ___GetNearScaleNum(double factor)
{
    if (factor >= g_zoom_steps[kZoomStepCount - 1])
        return kZoomStepCount - 1;
    for (unsigned i = 1; i < kZoomStepCount; ++i)
    {
        if (g_zoom_steps[i] > factor)
        {
            const double up = g_zoom_steps[i] - factor;
            const double down = factor - g_zoom_steps[i - 1];
            return down > up ? i : i - 1;
        }
    }
    // Only a factor that is not a number compares false with every step.
    wxASSERT_MSG(0, "zoom factor is not a number");
    return 0;
}

unsigned ClampZoomStep(unsigned step, int width, int height)
{
    // The smallest drawn size of an image, in pixels each way.
    const double kMinimumSize = 50;
    if (step >= kZoomStepCount)
        step = kZoomStepCount - 1;
    double factor = g_zoom_steps[step];
    if (width > 0 && width * factor < kMinimumSize)
        factor = kMinimumSize / width;
    if (height > 0 && height * factor < kMinimumSize)
        factor = kMinimumSize / height;
    return ___GetNearScaleNum(factor);
}
