#include "document/image_document.h"

#include "document/figure_text.h"
#include "document/result_values.h"
#include "platform/c_format.h"
#include "settings/calculations_settings_values.h"

namespace
{

// An MTF read-out: the name ("MTF50: ", "MTF30:"), then the frequency f in cycles per pixel,
// in lines per picture height and in cycles per millimetre. A level that the MTF never falls
// to, with the curve's last two bins equal, leaves f without a value.
wxString FrequencyText(const CImageDocument& doc, const std::string& name, double f)
{
    const double H = doc.GetPictureHeight();
    return wxString::FromUTF8(name + FigureText("%.3f c/p", f) + " (" + FigureText("%.1f LPH", f * H * 2) + ", " +
                              FigureText("%.1f c/mm", f / doc.GetPixelPitch()) + ")");
}

// A rise read-out: from low to high per cent, r pixels, rises per millimetre and per
// picture height. Equal levels (50-50 %) make r 0, and the rises per length have no value.
wxString RiseText(const CImageDocument& doc, int low, int high, double r)
{
    const double W = doc.GetPictureWidth();
    const double H = doc.GetPictureHeight();
    return wxString::FromUTF8(FormatC("%d-%d%% rise:", low, high) + FigureText("%.2f pix", r) + " (" +
                              FigureText("%.1f pmm", (W / doc.GetSensorWidth()) / r) + ", " +
                              FigureText("%.1f PH", H / r) + ")");
}

} // namespace

int CImageDocument::GetPictureWidth() const
{
    if (CCalculationsSettingsValues::Initial_W != 0)
        return CCalculationsSettingsValues::Initial_W;
    return mp_image ? mp_image->GetWidth() : 0;
}

int CImageDocument::GetPictureHeight() const
{
    if (CCalculationsSettingsValues::Initial_H != 0)
        return CCalculationsSettingsValues::Initial_H;
    return mp_image ? mp_image->GetHeight() : 0;
}

double CImageDocument::GetPixelPitch() const
{
    return GetSensorWidth() / GetPictureWidth();
}

wxString CImageDocument::GetMTFText(const std::shared_ptr<const CChromaticData>& curves) const
{
    if (!curves)
        return wxString();
    return FrequencyText(*this, FormatC("MTF%d: ", CCalculationsSettingsValues::DefaultMTF),
                         GetDefaultMTFFreq(*curves));
}

wxString CImageDocument::GetMTFPText(const std::shared_ptr<const CChromaticData>& curves) const
{
    if (!curves)
        return wxString();
    return FrequencyText(*this, FormatC("MTF%dP: ", CCalculationsSettingsValues::DefaultMTF),
                         GetDefaultMTFPFreq(*curves));
}

wxString CImageDocument::GetMTFLevelText(const std::shared_ptr<const CChromaticData>& curves) const
{
    if (!curves)
        return wxString();
    return FrequencyText(*this, FormatC("MTF%d:", m_level), GetUserMTFFreq(*curves));
}

wxString CImageDocument::GetCAText(const std::shared_ptr<const CChromaticData>& curves,
                                   const std::shared_ptr<const EdgeGlobalData>& edge) const
{
    if (!curves || !edge)
        return wxString();
    const double a = curves->m_ca_area;
    const double H = GetPictureHeight();
    // An edge at distance 0, such as the mean ROI's all-zero edge record, has no distance to
    // relate the CA to.
    return wxString::FromUTF8(FormatC("CA=%.2fpix (%.2f%%PH, ", a, a / H * 100) +
                              FigureText("%.2f%%fc", a / edge->m_center_dist_rel) + ")");
}

wxString CImageDocument::GetMTFAtFreqText(const std::shared_ptr<const CChromaticData>& curves) const
{
    if (!curves)
        return wxString();
    const int percent = static_cast<int>(GetMTFPercentAt(*curves, m_cpp, m_channel) + 0.5);
    return wxString::FromUTF8(FormatC("MTF%d at %.2f c/p (%.1f c/mm)", percent, m_cpp, m_cpp / GetPixelPitch()));
}

wxString CImageDocument::GetRiseText(const std::shared_ptr<const CChromaticData>& curves) const
{
    if (!curves)
        return wxString();
    return RiseText(*this, 10, 90, GetRise1090(*curves));
}

wxString CImageDocument::GetUserRiseText(const std::shared_ptr<const CChromaticData>& curves) const
{
    if (!curves)
        return wxString();
    return RiseText(*this, m_rise, 100 - m_rise, GetUserRise(*curves));
}
