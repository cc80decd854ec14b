#pragma once

#include "view/plots/plot_canvas.h"

// The colours of the plots.
namespace plot_palette
{

constexpr PlotColour kRed{255, 49, 57};
constexpr PlotColour kGreen{67, 200, 74};
constexpr PlotColour kBlue{35, 63, 255};
constexpr PlotColour kLuminance{49, 49, 51};     // also the field curves of all ROIs
constexpr PlotColour kGrid{230, 230, 230};
constexpr PlotColour kFrame{100, 100, 100};      // frame, reference lines, cross-hairs, the report's rule
constexpr PlotColour kOtherMTF{200, 200, 200};   // MTF curves of the other ROIs
// The other ROIs' ESF and LSF, the current ROI's chromatic aberration, the per-orientation
// field curves and their points.
constexpr PlotColour kOtherCurve{150, 150, 150};
constexpr PlotColour kOtherCA{180, 180, 180};    // chromatic aberration of the other ROIs
constexpr PlotColour kTickPen{130, 130, 130};    // selected for the tick labels, draws nothing
constexpr PlotColour kBlack{0, 0, 0};
constexpr PlotColour kWhite{255, 255, 255};

// The curve colour of channel 0 R, 1 G, 2 B, 3 luminance.
constexpr PlotColour ChannelColour(int channel)
{
    switch (channel)
    {
    case 0: return kRed;
    case 1: return kGreen;
    case 2: return kBlue;
    default: return kLuminance;
    }
}

} // namespace plot_palette
