#pragma once

#include <array>
#include <cstddef>

// What the table export settings dialog does apart from its window: the check boxes in
// their order with the flags they edit, the three presets, and the backup that Cancel
// puts back.

constexpr int kExportFlagCount = 13;
using ExportFlagValues = std::array<bool, kExportFlagCount>;

enum class ExportPreset
{
    Default, // the stored defaults
    MTF,
    All
};

// One check box: its label, the flag it edits and the flag's value in each preset, in the
// order of ExportPreset.
struct ExportFlagBox
{
    const char* label;
    bool* flag;
    std::array<bool, 3> preset;
};

// The check boxes, from top to bottom.
const std::array<ExportFlagBox, kExportFlagCount>& ExportFlagBoxes();

// The window ids of the preset buttons.
constexpr int kExportPresetDefaultId = 8069;
constexpr int kExportPresetMtfId = 8071;
constexpr int kExportPresetAllId = 8072;

// The preset buttons: label, window id and preset, from top to bottom.
struct ExportPresetButton
{
    const char* label;
    int id;
    ExportPreset preset;
};
const std::array<ExportPresetButton, 3>& ExportPresetButtons();

ExportFlagValues CurrentExportFlags();
void SetExportFlags(const ExportFlagValues& values);
void ApplyExportPreset(ExportPreset preset);

// The flags as they were when the dialog's controls were built; Cancel puts them back.
void TakeExportFlagsBackup();
void RestoreExportFlagsBackup();
