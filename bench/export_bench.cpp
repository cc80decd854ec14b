// Time to export a results table of 10 000 rows with every column group on, to the Excel
// 2003 XML spreadsheet and to the XHTML page, into a scratch folder.
// It needs no display. From a Release build, on two cores:
//   taskset -c 0,1 ./build/bench/export_bench
#include "support/scratch_folder.h"
#include "table/excel_xml_export.h"
#include "table/html_export.h"
#include "table/results_list.h"
#include "table/table_export_settings.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace
{

constexpr int kRowCount = 10000;

// Rows with figures of the sizes that measurements give (fractions of a cycle per pixel,
// LPH in the thousands, per cent), each row's own so that the list keeps them all.
const CResultsList& Rows()
{
    // Built once, on the first call, and kept for the whole process, so building the 10 000 rows
    // lies outside every timed loop.
    static const CResultsList list = [] {
        CResultsList rows;
        for (int k = 0; k < kRowCount; ++k)
        {
            // The factor f is 1 + k / 7919: k = 0 gives 1.0, k = 7919 gives 2.0 and k = 9999 about
            // 2.263. Each row's figures therefore differ, and the per-height rise values, divided
            // by f, fall as the others grow.
            const double f = 1.0 + k / 7919.0;
            ResultRecord row;
            // Below kRowCount, k % 10000 is k itself; %04d pads to four digits, so k = 42 gives
            // IMG_0042.JPG.
            row.m_name = wxString::Format("IMG_%04d.JPG", k % 10000);
            row.m_make = "Acme";
            row.m_model = "Model 7";
            row.m_focal_length = 35.0f;
            row.m_exposure_den = 125;
            row.m_f_number = 5.6f;
            row.m_iso = 100;
            row.m_width = 6000;
            row.m_height = 4000;
            // Left and top follow k, so every row also sits at its own position.
            row.m_left = k;
            row.m_top = 2 * k;
            row.m_box_w = 64;
            row.m_box_h = 128;
            row.m_dist_center = 0.3141 * f;
            row.m_angle = 4.7123 * f;
            row.m_ca = 0.1234 * f;
            row.m_mtf50_rgb = {0.2718 * f, 0.2818 * f, 0.2918 * f};
            row.m_mtf50_lph_rgb = {2174.4 * f, 2254.4 * f, 2334.4 * f};
            row.m_mtf50 = 0.2807 * f;
            row.m_mtf50_lph = 2245.6 * f;
            row.m_mtf_level = 30;
            row.m_mtfl_rgb = {0.3312 * f, 0.3412 * f, 0.3512 * f};
            row.m_mtfl_lph_rgb = {2649.6 * f, 2729.6 * f, 2809.6 * f};
            row.m_mtfl = 0.3411 * f;
            row.m_mtfl_lph = 2728.8 * f;
            row.m_freq = 0.25;
            row.m_mtf_at_freq_rgb = {53.17 * f, 54.27 * f, 55.37 * f};
            row.m_mtf_at_freq = 54.26 * f;
            row.m_mtf_nyq_rgb = {11.17 * f, 12.27 * f, 13.37 * f};
            row.m_mtf_nyq = 12.26 * f;
            row.m_rise_rgb = {1.612 * f, 1.712 * f, 1.812 * f};
            row.m_rise_ph_rgb = {2481.4 / f, 2336.4 / f, 2207.5 / f};
            row.m_rise = 1.711 * f;
            row.m_rise_ph = 2337.8 / f;
            row.m_rise_level = 20;
            row.m_urise_rgb = {1.213 * f, 1.313 * f, 1.413 * f};
            row.m_urise_ph_rgb = {3297.6 / f, 3046.4 / f, 2830.9 / f};
            row.m_urise = 1.312 * f;
            row.m_urise_ph = 3048.7 / f;
            row.m_noise_sh_rgb = {0.8123 * f, 0.8223 * f, 0.8323 * f};
            row.m_noise_sh = 0.8222 * f;
            row.m_noise_hi_rgb = {0.5123 * f, 0.5223 * f, 0.5323 * f};
            row.m_noise_hi = 0.5222 * f;
            rows.Add(row);
        }
        return rows;
    }();
    return list;
}

void SwitchAllGroupsOn()
{
    // These group flags are static settings. Turning all of them on makes each export write every
    // column group, and they stay on for the benchmarks that follow.
    for (bool* flag : {&CTableExportSettings::EXPORT_FILE_INFO, &CTableExportSettings::EXPORT_EXIF_INFO,
                       &CTableExportSettings::EXPORT_ROI_INFO, &CTableExportSettings::EXPORT_ADDROI_INFO,
                       &CTableExportSettings::EXPORT_CHR_INFO, &CTableExportSettings::EXPORT_MTF50_INFO,
                       &CTableExportSettings::EXPORT_MTFUSER_INFO, &CTableExportSettings::EXPORT_MTFBYFREQ_INFO,
                       &CTableExportSettings::EXPORT_MTFNYQUIST_INFO, &CTableExportSettings::EXPORT_1090RISE_INFO,
                       &CTableExportSettings::EXPORT_USERRISE_INFO, &CTableExportSettings::EXPORT_NOISESH_INFO,
                       &CTableExportSettings::EXPORT_NOISEHI_INFO})
        *flag = true;
}

// Each iteration exports the same rows to the same path in a fresh scratch folder. A failed export
// marks the run as an error and stops the loop.
void Export(benchmark::State& state, bool (*exporter)(const wxString&, const CResultsList&), const char* name)
{
    SwitchAllGroupsOn();
    const CResultsList& rows = Rows();
    const testsupport::ScratchFolder folder;
    const std::string path = folder.Path(name);
    for (auto _ : state)
        if (!exporter(wxString::FromUTF8(path), rows))
        {
            state.SkipWithError("export failed");
            break;
        }
    // The size of the file the last export left, in megabytes of 1e6 bytes. When stat fails, no MB
    // counter is reported.
    struct stat status;
    if (stat(path.c_str(), &status) == 0)
        state.counters["MB"] = static_cast<double>(status.st_size) / 1e6;
    // Reports how many rows each export wrote; the table holds kRowCount rows.
    state.counters["rows"] = rows.Size();
}

void BM_ExcelXml(benchmark::State& state)
{
    Export(state, ExportExcelXML, "table.xml");
}

void BM_Html(benchmark::State& state)
{
    Export(state, ExportHTML, "table.html");
}

} // namespace

// Each timing is one full export of the table, shown in milliseconds.
BENCHMARK(BM_ExcelXml)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Html)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
