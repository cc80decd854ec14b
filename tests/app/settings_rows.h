#pragma once

#include <wx/string.h>

#include <cstdint>
#include <variant>
#include <vector>

// Every stored setting as the program documents it: path, variable, default, and a
// value other than the default with the text it is stored as.
struct SettingRow
{
    const char* path;
    std::variant<int32_t*, bool*, double*, float*> variable;
    double default_value;
    double other_value;
    const char* other_text;
};

const std::vector<SettingRow>& AllSettings();

double ValueOf(const SettingRow& row);
// value as the row's variable holds it (a float row rounds it to a float).
double AsHeldBy(const SettingRow& row, double value);
void Assign(const SettingRow& row, double value);

// Puts every setting back to its default and empties the settings texts.
void RestoreDefaults();

// The text stored at path in the settings files, empty when there is none.
wxString StoredText(const char* path);
// Stores text at path in the user's settings file, on disk when it returns.
void StoreText(const char* path, const char* text);
