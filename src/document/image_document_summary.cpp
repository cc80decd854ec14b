/*
 * Recomputes the document's summary from its ROI list. RecalcSummary bumps the summary revision,
 * then averages the ESF, LSF, MTF and CA curves and the noise of the ROIs. It recomputes the
 * derived curves with parameters built from the settings, and stores the result as the mean ROI,
 * with an empty rectangle and a fresh edge record. Last, it rebuilds the six field curves from the
 * list.
 */
#include "document/image_document.h"

#include "document/field_curve_builder.h"
#include "document/measurement_settings.h"
#include "engine/edge_noise_arithmetic.h"
#include "settings/calculations_settings_values.h"

void CImageDocument::RecalcSummary()
{
    ++m_summary_revision;
    EdgeNoiseData noise{};
    // The mean is smoothed with the setting, not with the document's own de-sharp value.
    const MeasurementParameters parameters =
        MeasurementParametersFromSettings(CCalculationsSettingsValues::DefaultDesharp);
    // An empty list gives null curves, which the mean ROI then holds.
    std::unique_ptr<CChromaticData> curves = AverageROIs(m_ROI_array, noise, parameters);
    m_mean_ROI.SetMeasurement(wxRect(), std::move(curves), std::make_unique<EdgeGlobalData>(), noise, mp_exif);
    BuildFieldCurves(*this, m_ROI_array, &m_field_curve10, &m_field_curve10_h, &m_field_curve10_v, &m_field_curve30,
                     &m_field_curve30_h, &m_field_curve30_v);
}

std::unique_ptr<CChromaticData> CImageDocument::AverageROIs(const std::vector<ROIData>& list, EdgeNoiseData& noise,
                                                            const MeasurementParameters& parameters)
{
    if (list.empty())
        return nullptr;
    const CChromaticData& first = *list.front().mp_chromatic;
    // The mean takes its bin count and range from the first ROI.
    auto mean = std::make_unique<CChromaticData>(first.m_count, first.m_range_min, first.m_range_max);
    unsigned taken = 0;
    for (const ROIData& roi : list)
    {
        const CChromaticData& curves = *roi.mp_chromatic;
        // An ROI on another grid is skipped rather than resampled. With a first ROI of 160 bins,
        // an ROI of 120 bins is left out.
        if (curves.m_count != first.m_count || curves.m_range_min != first.m_range_min ||
            curves.m_range_max != first.m_range_max)
            continue;
        noise += roi.m_noise;
        for (unsigned k = 0; k < mean->m_count; ++k)
        {
            mean->m_esf[k] = mean->m_esf[k] + curves.m_esf[k];
            mean->m_lsf[k] = mean->m_lsf[k] + curves.m_lsf[k];
            mean->m_mtf[k] = mean->m_mtf[k] + curves.m_mtf[k];
            mean->m_ca[k] += curves.m_ca[k];
        }
        // The first ROI always matches itself, so taken is at least 1 when the sums are divided.
        ++taken;
    }
    *mean /= taken;
    noise /= taken;
    // The derived curves are computed again from the averaged sums, not averaged themselves.
    mean->ComputeCurves(parameters);
    return mean;
}
