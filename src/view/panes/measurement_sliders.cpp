#include "view/panes/measurement_sliders.h"

#include "settings/plot_bar_values.h"

#include <algorithm>
#include <cmath>

namespace
{

const int kLastPosition = 100;

int ClampPosition(double position)
{
    if (!(position > 0)) // not a number too
        return 0;
    return static_cast<int>(std::lround(std::min<double>(position, kLastPosition)));
}

} // namespace

bool g_slider_dragging = false;
int g_saved_antialiasing = 0;

int LevelFromSliderPosition(int position)
{
    return position;
}

int RiseFromSliderPosition(int position)
{
    return position / 2;
}

double FrequencyFromSliderPosition(int position)
{
    return position / 100.0;
}

int LevelSliderPosition(int level)
{
    return ClampPosition(level);
}

int RiseSliderPosition(int rise)
{
    return ClampPosition(rise * 2.0);
}

int FrequencySliderPosition(double frequency)
{
    // 0.29 * 100 is 28.999...: truncation would move the slider a step back.
    return ClampPosition(frequency * 100);
}

void BeginSliderDrag()
{
    if (g_slider_dragging)
        return;
    g_slider_dragging = true;
    switch (CPlotBarValues::antialiasing_scale)
    {
    case 2:
        g_saved_antialiasing = 1;
        break;
    case 4:
        g_saved_antialiasing = 2;
        break;
    default:
        g_saved_antialiasing = 0;
        break;
    }
    CPlotBarValues::antialiasing_scale = 1;
}

void EndSliderDrag()
{
    // A release that belongs to no drag (its drag already ended) must not overwrite a
    // factor chosen since.
    if (!g_slider_dragging)
        return;
    CPlotBarValues::antialiasing_scale = 1 << g_saved_antialiasing;
    g_slider_dragging = false;
}
