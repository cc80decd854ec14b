/*
 * Turns a document's measured ROIs into results-table rows. MakeResultRecords takes the image size
 * once and calls FillMeasurementRecord for each ROI. That function copies the camera fields
 * through FillCamera and the box and edge geometry, then evaluates the curves for the luminance
 * and, through PerChannel, for R, G and B. Picture-height figures come from the pixel figures and
 * the decoded image's height.
 */
#include "document/results_row.h"

#include "document/exif_data.h"
#include "document/image_document.h"
#include "document/result_values.h"
#include "engine/color_convert.h"

#include <cstdint>

namespace
{

// The figure of each colour channel.
template <class Figure>
RGBTriple PerChannel(Figure figure)
{
    // figure is called once per channel, in the triple's order R, G, B.
    return {figure(&g_icolor_r), figure(&g_icolor_g), figure(&g_icolor_b)};
}

RGBTriple Divide(double numerator, const RGBTriple& denominators)
{
    return {numerator / denominators.r, numerator / denominators.g, numerator / denominators.b};
}

// -1, 0 or 1: centre in the first, second or last third of size.
int32_t Third(int32_t centre, uint32_t size)
{
    // size / 3 rounds down, so for size 300 a centre below 100 gives -1, 100 to 199 gives 0, and
    // 200 or more gives 1. The 64-bit comparisons keep a negative centre negative.
    if (centre < int64_t{size / 3})
        return -1;
    return centre >= static_cast<int64_t>(2 * uint64_t{size} / 3) ? 1 : 0;
}

// The x of an exposure of 1/x s; 0 (unknown) for times without one, such as 2 s or 5/2 s,
// and for an x beyond the field's 32 bits.
int32_t ExposureDenominator(const ExifRational& exposure)
{
    if (!exposure.IsKnown() || exposure.numerator != 1 || exposure.denominator > INT32_MAX)
        return 0;
    return static_cast<int32_t>(exposure.denominator);
}

// The camera fields, zeros and "N/A" without an EXIF record, and the picture size.
void FillCamera(const CExifData* exif, const wxSize& image_size, ResultRecord& out)
{
    // A default record stands in for a missing one, so the same reads below serve both cases.
    const CExifData none;
    const CExifData& x = exif ? *exif : none;
    out.m_make = x.m_make ? x.m_make->utf8_string() : "N/A";
    out.m_model = x.m_model ? x.m_model->utf8_string() : "N/A";
    out.m_f_number = x.m_f_number.IsKnown() ? x.m_f_number.Quotient() : 0;
    out.m_exposure_den = ExposureDenominator(x.m_exposure_time);
    out.m_focal_length = x.m_focal_length.IsKnown() ? x.m_focal_length.Quotient() : 0;
    out.m_iso = x.m_iso;
    // The decoded image's size: a photo resized after shooting may keep the camera's.
    out.m_width = static_cast<uint32_t>(image_size.GetWidth());
    out.m_height = static_cast<uint32_t>(image_size.GetHeight());
}

} // namespace

void FillMeasurementRecord(const wxString& name, const ROIData& roi, const wxSize& image_size, ResultRecord& out)
{
    // Both pointers are dereferenced unchecked, so the ROI must carry curves and an edge record.
    const CChromaticData& c = *roi.mp_chromatic;
    const EdgeGlobalData& e = *roi.mp_edge;
    const icolor_convert* const Y = &g_icolor_y;
    const icolor_convert* const channel = CImageDocument::m_channel;

    out.m_name = name;
    FillCamera(roi.mp_exif.get(), image_size, out);
    const double H = out.m_height;
    out.m_channel = channel->m_channel;

    out.m_left = e.m_left;
    out.m_top = e.m_top;
    out.m_box_h = e.m_bottom - e.m_top + 1;
    out.m_box_w = e.m_right - e.m_left + 1;
    out.m_dist_center = e.m_center_dist_rel;
    out.m_angle = e.m_angle;

    // Narrowing to float and widening back leaves the area at single precision.
    out.m_ca = static_cast<float>(c.m_ca_area);
    out.m_lsf_moment = c.m_lsf_moment;

    out.m_noise_sh = channel->FromTriple(&roi.m_noise.m_noise_sh);
    out.m_noise_hi = channel->FromTriple(&roi.m_noise.m_noise_hi);
    out.m_noise_sh_rgb = roi.m_noise.m_noise_sh;
    out.m_noise_hi_rgb = roi.m_noise.m_noise_hi;

    // mtf_at(f) gives a per-channel reader of the MTF at f. Applied to Y it gives the luminance
    // value, and handed to PerChannel it gives the R, G, B triple. Nyquist is 0.5 cycles per
    // pixel.
    const auto mtf_at = [&c](double f) { return [&c, f](const icolor_convert* s) { return GetMTFPercentAt(c, f, s); }; };
    out.m_mtf_nyq = mtf_at(0.5)(Y);
    out.m_mtf_nyq_rgb = PerChannel(mtf_at(0.5));
    out.m_freq = roi.m_freq;
    out.m_mtf_at_freq = mtf_at(roi.m_freq)(Y);
    out.m_mtf_at_freq_rgb = PerChannel(mtf_at(roi.m_freq));

    const auto frequency_at = [&c](double level) {
        return [&c, level](const icolor_convert* s) { return c.GetMTFFrequency(level, s); };
    };
    out.m_mtf50 = frequency_at(0.5)(Y);
    // One cycle holds two lines, so f c/p over a height H is f x H x 2: 0.25 c/p on a 4000-pixel
    // height gives 2000 LPH.
    out.m_mtf50_lph = out.m_mtf50 * H * 2;
    out.m_mtf50_rgb = PerChannel(frequency_at(0.5));
    out.m_mtf50_lph_rgb = MulScalar(out.m_mtf50_rgb, H * 2);

    out.m_mtf_level = roi.m_mtf_level;
    const double level = roi.m_mtf_level / 100.0;
    out.m_mtfl = frequency_at(level)(Y);
    out.m_mtfl_lph = out.m_mtfl * H * 2;
    out.m_mtfl_rgb = PerChannel(frequency_at(level));
    out.m_mtfl_lph_rgb = MulScalar(out.m_mtfl_rgb, H * 2);

    const auto rise = [&c](const icolor_convert* s) { return Rise1090(c, s); };
    out.m_rise = rise(Y);
    // Picture heights per rise: a 4-pixel rise on a 2000-pixel height gives 500 PH.
    out.m_rise_ph = H / out.m_rise;
    out.m_rise_rgb = PerChannel(rise);
    out.m_rise_ph_rgb = Divide(H, out.m_rise_rgb);

    out.m_rise_level = roi.m_rise_level;
    const auto user_rise = [&c, &roi](const icolor_convert* s) { return UserRise(c, roi.m_rise_level, s); };
    out.m_urise = user_rise(Y);
    out.m_urise_ph = H / out.m_urise;
    out.m_urise_rgb = PerChannel(user_rise);
    out.m_urise_ph_rgb = Divide(H, out.m_urise_rgb);

    // The box centre is found with integer halving, and the third is judged against the decoded
    // image size.
    out.m_hpos = Third(out.m_left + out.m_box_w / 2, out.m_width);
    out.m_vpos = Third(out.m_top + out.m_box_h / 2, out.m_height);
}

std::vector<ResultRecord> MakeResultRecords(const CImageDocument& doc)
{
    // Without an image the size is 0 x 0, so the height-scaled figures are 0 and Third puts every
    // non-negative centre at 1.
    const wxSize image_size = doc.GetImage() ? doc.GetImage()->GetSize() : wxSize(0, 0);
    const std::vector<ROIData>& rois = doc.GetROIArray();
    std::vector<ResultRecord> rows(rois.size());
    for (size_t k = 0; k < rows.size(); ++k)
        FillMeasurementRecord(doc.m_file_name, rois[k], image_size, rows[k]);
    return rows;
}
