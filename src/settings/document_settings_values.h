#pragma once

// The stored display settings of the image documents (under "Doc"), shared by every
// document: CImageDocument derives from this, so that CImageDocument::m_level names them.
class CDocumentSettingsValues
{
public:
    static int m_level;          // MTF level in per cent of the level slider
    static double m_cpp;         // frequency in cycles per pixel of the "MTF at" read-out
    static int m_rise;           // lower level in per cent of the user rise distance
    static bool m_use_mean_data; // show the mean of all ROIs instead of the current ROI

    // The values the measurements pane's sliders give, bounds included; a stored value
    // outside them keeps its default (a rise level of -2^31 would overflow 100 - m_rise).
    static constexpr int kMaxLevel = 100;
    static constexpr int kMaxRise = 50;
    static constexpr double kMaxFrequency = 1;
    static bool IsUsableLevel(double value) { return value >= 0 && value <= kMaxLevel; }
    static bool IsUsableRise(double value) { return value >= 0 && value <= kMaxRise; }
    static bool IsUsableFrequency(double value) { return value >= 0 && value <= kMaxFrequency; }
};
