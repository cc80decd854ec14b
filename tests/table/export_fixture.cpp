/*
 * Builds the shared inputs of the table export tests: sets of column-group flags, a scoped
 * override of the process's export flags, sample result rows and lists built from them, and
 * helpers that check line ends, read golden files and run xmllint over a written file.
 * ScopedExportFlags saves the current flags before it sets new ones and restores them in its
 * destructor. A test that creates one on the stack therefore leaves the flags as it found them.
 * Nested scopes restore correctly only when they end in reverse order.
 */
#include "export_fixture.h"

#include "support/program_run.h"
#include "support/scratch_folder.h"
#include "table/table_export_presets.h"

#include <limits>

namespace exporttest
{

ExportFlags AllGroups()
{
    ExportFlags flags;
    // fill sets every flag, whatever their count.
    flags.fill(true);
    return flags;
}

ExportFlags NoGroups()
{
    return ExportFlags{};
}

ExportFlags DefaultGroups()
{
    // Places 1, 6, 7, 8 and 10 are off; the other eight are on.
    return {true, false, true, true, true, true, false, false, false, true, false, true, true};
}

ExportFlags OnlyGroups(std::initializer_list<int> places)
{
    ExportFlags flags{};
    // operator[] does no range check, so each place must lie within the flags. A place named twice
    // just sets the same flag again.
    for (int place : places)
        flags[static_cast<size_t>(place)] = true;
    return flags;
}

// The member initializer runs before the body, so m_saved holds the flags as they were before this
// override.
ScopedExportFlags::ScopedExportFlags(const ExportFlags& flags) : m_saved(CurrentExportFlags())
{
    SetExportFlags(flags);
}

ScopedExportFlags::~ScopedExportFlags()
{
    // Restores the saved values, including when the scope ends through a failed assertion that
    // returns.
    SetExportFlags(m_saved);
}

ResultRecord RowA()
{
    ResultRecord row;
    row.m_name = "chart_a.jpg";
    row.m_make = "Acme";
    row.m_model = "Model 7";
    row.m_focal_length = 50.0f;
    row.m_exposure_den = 250;
    row.m_f_number = 5.6f;
    row.m_iso = 200;
    row.m_width = 4000;
    row.m_height = 3000;
    row.m_channel = 3;
    row.m_left = 100;
    row.m_top = 200;
    row.m_box_w = 64;
    row.m_box_h = 128;
    row.m_dist_center = 0.25;
    row.m_angle = 4.5;
    row.m_ca = 0.0625;
    row.m_hpos = -1;
    row.m_vpos = -1;
    // Each triple is given in red, green, blue order.
    row.m_mtf50_rgb = {0.25, 0.3, 0.35};
    row.m_mtf50_lph_rgb = {1500, 1800, 2100};
    row.m_mtf50 = 0.29;
    row.m_mtf50_lph = 1740;
    row.m_mtf_level = 30;
    row.m_mtfl_rgb = {0.41, 0.42, 0.43};
    row.m_mtfl_lph_rgb = {2460, 2520, 2580};
    row.m_mtfl = 0.42;
    row.m_mtfl_lph = 2520;
    row.m_freq = 0.25;
    row.m_mtf_at_freq_rgb = {51.5, 52.5, 53.5};
    row.m_mtf_at_freq = 52.25;
    row.m_mtf_nyq_rgb = {10.5, 11.5, 12.5};
    row.m_mtf_nyq = 11.25;
    row.m_rise_rgb = {1.5, 1.75, 2};
    row.m_rise_ph_rgb = {2000, 1750, 1500};
    row.m_rise = 1.6;
    row.m_rise_ph = 1875;
    row.m_rise_level = 20;
    row.m_urise_rgb = {1.25, 1.5, 1.75};
    row.m_urise_ph_rgb = {2400, 2000, 1714};
    row.m_urise = 1.4;
    row.m_urise_ph = 2142;
    row.m_noise_sh_rgb = {0.81, 0.82, 0.83};
    row.m_noise_sh = 0.84;
    row.m_noise_hi_rgb = {0.51, 0.52, 0.53};
    row.m_noise_hi = 0.54;
    return row;
}

ResultRecord RowB()
{
    ResultRecord row;
    row.m_name = "chart_b.png";
    // Row B leaves the camera numbers at 0, while its make and model are texts rather than empty.
    row.m_make = "N/A";
    row.m_model = "N/A";
    row.m_width = 640;
    row.m_height = 480;
    row.m_box_w = 40;
    row.m_box_h = 30;
    row.m_angle = -3.25;
    row.m_ca = -0.5;
    row.m_mtf50 = 0.5;
    row.m_mtf50_lph = 480;
    row.m_mtf_level = 50;
    row.m_freq = 0.5;
    row.m_rise = 3;
    row.m_rise_level = 10;
    row.m_noise_hi = 1.25;
    return row;
}

ResultRecord HostileRow()
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ResultRecord row;
    row.m_name = wxString::FromUTF8("a&b<1>%d\t\u00e9\u20ac\U0001F600.jpg");
    row.m_make = "Caf\xC3\xA9 & <Co>";         // UTF-8
    row.m_model = "Mod\xE9le \"%s%n\"\x01"; // not UTF-8: Latin-1, with a C0 control
    row.m_width = 100;
    row.m_height = 50;
    row.m_dist_center = 1.0;
    row.m_hpos = 1;
    row.m_vpos = 1;
    row.m_angle = -inf;
    // Puts a finite, an infinite and a NaN value in one triple, so the export writes all three
    // kinds side by side.
    row.m_mtf50_rgb = {0.2, inf, nan};
    row.m_mtf50_lph_rgb = {20, 0, 30};
    row.m_mtf50 = 0.25;
    row.m_mtf50_lph = nan;
    return row;
}

CResultsList ListOf(const std::vector<ResultRecord>& rows)
{
    CResultsList list;
    // The result of Add is ignored: a row whose numbers match an earlier row's is dropped without
    // notice, so ListOf({RowA(), RowA()}) holds one row.
    for (const ResultRecord& row : rows)
        list.Add(row);
    return list;
}

bool HasOnlyCrLfLineEnds(const std::string& text)
{
    for (size_t k = 0; k < text.size(); ++k)
    {
        // An LF passes only when a CR comes right before it, so an LF at index 0 fails. "a\r\nb\n"
        // fails at its last byte.
        if (text[k] == '\n' && (k == 0 || text[k - 1] != '\r'))
            return false;
        // A CR must be followed by an LF: a lone CR, or a CR as the last byte, fails.
        if (text[k] == '\r' && (k + 1 == text.size() || text[k + 1] != '\n'))
            return false;
    }
    return true;
}

std::string WithLfLineEnds(const std::string& text)
{
    std::string lf;
    lf.reserve(text.size());
    for (size_t k = 0; k < text.size(); ++k)
        if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n'))
            lf += text[k];
    return lf;
}

std::string ReadGolden(const std::string& name)
{
    // The folder comes from the build-time macro VELTRANE_TABLE_GOLDEN_DIR.
    return testsupport::ReadBytes(std::string(VELTRANE_TABLE_GOLDEN_DIR) + "/" + name);
}

bool IsWellFormedXml(const std::string& path)
{
    // With --noout, xmllint prints nothing on success, so only its exit code is checked.
    return testsupport::RunProgram("/usr/bin/xmllint", {"--noout", path}).exit_code == 0;
}

} // namespace exporttest
