#pragma once

#include "engine/rgb_triple.h"

#include <wx/string.h>

#include <cstdint>
#include <string>

// One row of the results table: the figures of one measured ROI. Frequencies in cycles per
// pixel (c/p) and in lines per picture height (LPH, with m_height as the picture height),
// rise distances in pixels and in picture heights per rise (PH), MTF and noise in per cent.
// Per-channel values are R, G, B triples; the single values are the luminance's unless
// said otherwise. The results list keys a row by the bytes of its numbers, in this order.
struct ResultRecord
{
    wxString m_name;            // image file name, the row label
    wxString m_extra;           // always empty
    std::string m_make;         // EXIF make (UTF-8), or "N/A"
    std::string m_model;        // EXIF model (UTF-8), or "N/A"
    float m_focal_length = 0;   // millimetres, 0 when unknown
    int32_t m_exposure_den = 0; // x of an exposure of 1/x s, 0 when unknown
    float m_f_number = 0;       // 0 when unknown
    int32_t m_iso = 0;
    uint32_t m_width = 0;       // picture size in pixels
    uint32_t m_height = 0;
    int32_t m_channel = 0;      // channel shown when the row was made: 0 R, 1 G, 2 B, 3 luminance
    int32_t m_left = 0;         // ROI box in pixels
    int32_t m_top = 0;
    int32_t m_box_h = 0;
    int32_t m_box_w = 0;
    double m_dist_center = 0;   // from the image centre, over the half diagonal
    double m_angle = 0;         // degrees
    double m_ca = 0;            // pixels, single precision
    double m_mtf_nyq = 0;       // MTF at Nyquist
    double m_noise_sh = 0;      // shadow-side noise of m_channel
    double m_noise_hi = 0;      // highlight-side noise of m_channel
    double m_mtf50_lph = 0;
    double m_mtf50 = 0;
    RGBTriple m_lsf_moment;     // LSF variances, square pixels (not exported)
    RGBTriple m_mtf50_lph_rgb;
    RGBTriple m_mtf50_rgb;
    int32_t m_mtf_level = 0;    // user MTF level of the ROI, per cent
    double m_mtfl_lph = 0;      // frequency at that level
    double m_mtfl = 0;
    RGBTriple m_mtfl_lph_rgb;
    RGBTriple m_mtfl_rgb;
    double m_freq = 0;          // user frequency of the ROI
    double m_mtf_at_freq = 0;   // MTF at that frequency
    RGBTriple m_mtf_at_freq_rgb;
    double m_rise_ph = 0;       // 10-90 % rise
    double m_rise = 0;
    RGBTriple m_rise_ph_rgb;
    RGBTriple m_rise_rgb;
    int32_t m_rise_level = 0;   // lower level of the user rise of the ROI, per cent
    double m_urise_ph = 0;      // user rise
    double m_urise = 0;
    RGBTriple m_urise_ph_rgb;
    RGBTriple m_urise_rgb;
    RGBTriple m_noise_sh_rgb;
    RGBTriple m_noise_hi_rgb;
    RGBTriple m_mtf_nyq_rgb;
    int32_t m_hpos = 0;         // box centre in the left (-1), middle (0) or right (1) third
    int32_t m_vpos = 0;         // top (-1), middle (0) or bottom (1) third
};
