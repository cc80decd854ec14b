#pragma once

#include <wx/string.h>

#include <cstdint>

// The calculation settings (stored under "Calculation") and the three texts that
// describe them. CCalculationsSettings, the dialog that edits them, derives from this,
// so that CCalculationsSettings::Subsampling names the same variable.
class CCalculationsSettingsValues
{
public:
    static int Subsampling;         // ESF supersampling: Subsampling x 40 bins over -20..20 pixels
    static int32_t Interpolation;   // 0 linear interpolation of the rows, else nearest bins
    static int32_t EdgeDetection;   // 0 centroid, 1 intensity based, 2 centroid with Hamming window
    static int32_t ColorConversion; // luminance weights: 0 Rec. 601, else Rec. 709
    static int32_t DifferenceSheme; // LSF difference: 0 two-point, else three-point
    static bool LinearRegression;   // linear-regression switch of the edge fit
    static bool LSFMaxAlign;        // shift the LSF to its peak
    static bool HammingOn;          // Hamming window on the LSF
    static double HammingR;         // Hamming window radius
    static bool DFTCorrection;      // derivative correction of the MTF
    static double DefaultGamma;     // gamma that linearises pixel values
    static double DefaultDesharp;   // de-sharp value of each new image document
    static int DefaultMTF;          // MTF level in per cent of the main read-out
    static double mSensorWidth;     // millimetres, for the c/mm values
    static bool mUseEXIFData;       // take the sensor width from EXIF when known
    static int32_t Initial_W;       // picture width for LPH and TV lines, 0 = image width
    static int32_t Initial_H;       // picture height for LPH, PH and TV lines, 0 = image height

    static wxString settings_code;    // compact code of the plots' information block
    static wxString settings_summary; // one line for the status bar
    static wxString settings_block;   // several lines for the status bar's tool tip

    // Rebuilds the three texts from the settings above.
    static void UpdateSettingsTexts();

    // The values the measurement can work with. Subsampling sets the size of three n x n
    // tables of doubles for n = 40 x Subsampling bins: 384 MB at 100, five times the settings
    // dialog's largest scale; at 1000 they would need 38 GB.
    static constexpr int kMinSubsampling = 1;
    static constexpr int kMaxSubsampling = 100;
    static bool IsUsableSubsampling(double value) { return value >= kMinSubsampling && value <= kMaxSubsampling; }

    // The ranges the settings dialog accepts, bounds included. A stored value outside them
    // would measure with a window or a gamma that no one chose (a radius of 0.5 pixels
    // multiplies MTF50 by eight) and keeps its default. A sensor width of 0 would make every
    // c/mm figure infinite.
    static constexpr double kMinHammingR = 4;
    static constexpr double kMaxHammingR = 500;
    static constexpr double kMinGamma = 0.15;
    static constexpr double kMaxGamma = 6;
    static constexpr double kMinSensorWidth = 0.01;
    static constexpr double kMaxSensorWidth = 1000000;
    static constexpr int kMinDefaultMTF = 0;
    static constexpr int kMaxDefaultMTF = 100;
    static bool IsUsableHammingR(double value) { return value >= kMinHammingR && value <= kMaxHammingR; }
    static bool IsUsableGamma(double value) { return value >= kMinGamma && value <= kMaxGamma; }
    static bool IsUsableSensorWidth(double value) { return value >= kMinSensorWidth && value <= kMaxSensorWidth; }
    static bool IsUsableDefaultMTF(double value) { return value >= kMinDefaultMTF && value <= kMaxDefaultMTF; }
    // The de-sharp value is a Gaussian's sigma in pixels over an ESF 40 pixels wide; a
    // million makes every measurement build a kernel of tens of millions of taps.
    static constexpr double kMinDesharp = 0;
    static constexpr double kMaxDesharp = 100;
    static bool IsUsableDesharp(double value) { return value >= kMinDesharp && value <= kMaxDesharp; }
};
