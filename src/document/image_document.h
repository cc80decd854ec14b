#pragma once

#include <wx/docview.h>

// The image document (its stored settings, under "Doc").
class CImageDocument : public wxDocument
{
public:
    static int m_level;          // MTF level in per cent of the level slider
    static double m_cpp;         // frequency in cycles per pixel of the "MTF at" read-out
    static int m_rise;           // lower level in per cent of the user rise distance
    static bool m_use_mean_data; // show the mean of all ROIs instead of the current ROI
};
