// The export settings dialog's check boxes, presets and backup, without its window.
#include "table/table_export_presets.h"

#include "export_fixture.h"
#include "table/table_export_settings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{

using namespace exporttest;
using S = CTableExportSettings;

// Collects the labels of the boxes whose flag is currently true. Each box holds a pointer to a
// static member of CTableExportSettings, so the set reflects the live settings.
std::set<std::string> LabelsOn()
{
    std::set<std::string> labels;
    for (const ExportFlagBox& box : ExportFlagBoxes())
        if (*box.flag)
            labels.insert(box.label);
    return labels;
}

TEST(TableExportPresets, BoxesEditTheFlagsInFileOrder)
{
    // The pointers are compared by identity, so each box must edit that exact static flag and not
    // a copy; the array order is the order the boxes must come in.
    const std::pair<const char*, bool*> expected[] = {
        {"Name of file", &S::EXPORT_FILE_INFO},
        {"Selected EXIF data", &S::EXPORT_EXIF_INFO},
        {"Base ROI info", &S::EXPORT_ROI_INFO},
        {"Additional ROI info", &S::EXPORT_ADDROI_INFO},
        {"Chromatic abberation", &S::EXPORT_CHR_INFO},
        {"MTF50", &S::EXPORT_MTF50_INFO},
        {"MTF user defined", &S::EXPORT_MTFUSER_INFO},
        {"MTF by user def. frequency", &S::EXPORT_MTFBYFREQ_INFO},
        {"MTF at Nyquist", &S::EXPORT_MTFNYQUIST_INFO},
        {"10-90% rise", &S::EXPORT_1090RISE_INFO},
        {"User defined rise", &S::EXPORT_USERRISE_INFO},
        {"Noise (shadows)", &S::EXPORT_NOISESH_INFO},
        {"Noise (highlights)", &S::EXPORT_NOISEHI_INFO},
    };
    for (size_t k = 0; k < ExportFlagBoxes().size(); ++k)
    {
        EXPECT_STREQ(ExportFlagBoxes()[k].label, expected[k].first);
        EXPECT_EQ(ExportFlagBoxes()[k].flag, expected[k].second) << expected[k].first;
    }
}

TEST(TableExportPresets, EachPresetSwitchesOnItsBoxesAndOnlyThose)
{
    // The flags in force before the test come back when this object goes out of scope, so the
    // flags changed below do not leak into other tests.
    const ScopedExportFlags restored(NoGroups());
    const std::set<std::string> all = {"Name of file", "Selected EXIF data", "Base ROI info",
                                       "Additional ROI info", "Chromatic abberation", "MTF50",
                                       "MTF user defined", "MTF by user def. frequency", "MTF at Nyquist",
                                       "10-90% rise", "User defined rise", "Noise (shadows)",
                                       "Noise (highlights)"};
    const struct
    {
        ExportPreset preset;
        // A set of labels, so the comparison ignores order and checks only which boxes are on.
        std::set<std::string> on;
    } cases[] = {
        // the stored defaults: all but EXIF, the user-defined MTF, the MTF by frequency and at
        // Nyquist and the user-defined rise
        {ExportPreset::Default,
         {"Name of file", "Base ROI info", "Additional ROI info", "Chromatic abberation", "MTF50", "10-90% rise",
          "Noise (shadows)", "Noise (highlights)"}},
        {ExportPreset::MTF,
         {"Name of file", "MTF50", "MTF user defined", "MTF by user def. frequency", "MTF at Nyquist"}},
        {ExportPreset::All, all},
    };
    for (const auto& c : cases)
    {
        // Each preset is applied once from all flags on and once from all flags off. It therefore
        // has to both set and clear every box, and the flags it starts from must not affect the
        // result.
        SetExportFlags(AllGroups());
        ApplyExportPreset(c.preset);
        EXPECT_EQ(LabelsOn(), c.on);
        SetExportFlags(NoGroups());
        ApplyExportPreset(c.preset);
        EXPECT_EQ(LabelsOn(), c.on);
    }
}

TEST(TableExportPresets, RestoringTheBackupUndoesPresetsAndChanges)
{
    // By box position this switches on only "Selected EXIF data", "Chromatic abberation" and
    // "Noise (highlights)".
    const ExportFlags before = OnlyGroups({1, 4, 12});
    const ScopedExportFlags flags(before);
    // The backup is taken before both a preset and a direct write to one flag, and restoring it
    // must undo both kinds of change.
    TakeExportFlagsBackup();
    ApplyExportPreset(ExportPreset::All);
    S::EXPORT_FILE_INFO = false;
    RestoreExportFlagsBackup();
    EXPECT_EQ(CurrentExportFlags(), before);
}

TEST(TableExportPresets, ButtonsInOrderWithTheirIds)
{
    // The dialog test finds and presses these buttons by these same ids: 8069, 8071 and 8072.
    const ExportPresetButton expected[] = {
        {"Default", 8069, ExportPreset::Default}, {"MTF", 8071, ExportPreset::MTF}, {"All", 8072, ExportPreset::All}};
    for (size_t k = 0; k < ExportPresetButtons().size(); ++k)
    {
        EXPECT_STREQ(ExportPresetButtons()[k].label, expected[k].label);
        EXPECT_EQ(ExportPresetButtons()[k].id, expected[k].id) << expected[k].label;
        EXPECT_EQ(ExportPresetButtons()[k].preset, expected[k].preset) << expected[k].label;
    }
}

} // namespace
