/*
 * Defines the three describing texts and rebuilds them from the calculation settings. The three
 * texts are a semicolon-separated code, a one-line summary and a several-line block with CRLF
 * breaks. The texts are empty until UpdateSettingsTexts runs, and they go stale once any setting
 * changes until it is called again. FormatC keeps the decimal point a dot in every locale, and the
 * FromUTF8 conversion turns its result into wxString.
 */
#include "settings/calculations_settings_values.h"

#include "platform/c_format.h"

wxString CCalculationsSettingsValues::settings_code;
wxString CCalculationsSettingsValues::settings_summary;
wxString CCalculationsSettingsValues::settings_block;

namespace
{

// An unknown method gives empty text, so the field stays in place but blank, as in
// "10;L;;709;...".
const char* EdgeShortName(int32_t method)
{
    switch (method)
    {
    case 0: return "C";
    case 1: return "Int";
    case 2: return "CH";
    default: return "";
    }
}

const char* EdgeLongName(int32_t method)
{
    switch (method)
    {
    case 0: return "Centroid";
    case 1: return "Intensity";
    case 2: return "Centroid+Hamming";
    default: return "";
    }
}

const char* TF(bool on) { return on ? "T" : "F"; }
const char* OnOff(bool on) { return on ? "On" : "Off"; }

} // namespace

void CCalculationsSettingsValues::UpdateSettingsTexts()
{
    // Each switch is read as zero or nonzero, so any nonzero stored value counts as on.
    const bool nearest = Interpolation != 0;
    // The measurement uses Rec. 709 weights for every value but 0: say so.
    const bool rec709 = ColorConversion != 0;
    // With the initial values (10, 0, 1, 1, 1, true, true, true, 40.0, true) settings_code becomes
    // "10;L;Int;709;101;T;T;T;40.0;T".
    const bool three_point = DifferenceSheme != 0;

    // Numbers the C way ("40.0"), whatever locale the windows run in.
    settings_code = wxString::FromUTF8(FormatC("%d;%s;%s;%s;%s;%s;%s;%s;%.1f;%s", Subsampling, nearest ? "N" : "L",
                                               EdgeShortName(EdgeDetection), rec709 ? "709" : "601",
                                               three_point ? "101" : "11", TF(LinearRegression), TF(LSFMaxAlign),
                                               TF(HammingOn), HammingR, TF(DFTCorrection)));

    // Gamma uses %.2g here, so 1.0 prints as "1", while the block below prints "1.00".
    settings_summary = wxString::FromUTF8(FormatC(
        "Sampling:%d; %s; Edge:%s; %s; %s; %s; %s; %s; HR:%.1f; %s; gamma:%.2g", Subsampling,
        nearest ? "Int:N" : "Int:L", EdgeShortName(EdgeDetection), rec709 ? "BT.709" : "BT.601",
        three_point ? "DT101" : "DT11", LinearRegression ? "LR:T" : "LR:F", LSFMaxAlign ? "Align:T" : "Align:F",
        HammingOn ? "Hamm:T" : "Hamm:F", HammingR, DFTCorrection ? "DTF corr:T" : "DTF corr:F", DefaultGamma));

    // Each setting gets its own CRLF-separated line under "Settings:", with "On"/"Off" for the
    // switches.
    settings_block = wxString::FromUTF8(FormatC(
        "Settings:\r\n Subsampling: %d\r\n %s\r\n Edge detection: %s\r\n Color conversion: %s\r\n"
        " Difference sheme: %s\r\n Linear regression: %s\r\n LSF align :%s\r\n Hamming window: %s\r\n"
        " Hamming R: %.1f\r\n DFTcorrection: %s\r\n Gamma: %.2f",
        Subsampling, nearest ? "Nearest neighbor" : "Interpolation: Linear", EdgeLongName(EdgeDetection),
        rec709 ? "BT.709" : "BT.601", three_point ? "DT101" : "DT11", OnOff(LinearRegression), OnOff(LSFMaxAlign),
        OnOff(HammingOn), HammingR, OnOff(DFTCorrection), DefaultGamma));
}
