#pragma once

#include <wx/string.h>

class CImageDocument;

// The read-outs of the measurements pane.
enum class Readout
{
    CA,        // chromatic aberration
    MTF50,     // where the MTF falls to the default level
    MTF50P,    // the same beyond the MTF's peak
    Rise1090,  // the 10-90 % rise distance
    MTFLevel,  // where the MTF falls to the level slider's level
    UserRise,  // the rise distance between the rise slider's levels
    MTFAtFreq, // the MTF at the frequency slider's frequency
};

// What a read-out shows of the document's current ROI (the mean of all ROIs in mean mode);
// empty when the document has no ROI.
wxString ReadoutText(const CImageDocument& doc, Readout readout);
