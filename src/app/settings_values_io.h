#pragma once

#include <wx/string.h>

#include <cstdint>

class SettingsFile;

// One stored value each, addressed by "Group/Name" (or a bare name for the top level).
// Integers and booleans (1/0) are stored as decimal text, doubles and floats as "%g"
// text with "." as the decimal point.
//
// A read returns true and sets value when a readable value is stored, the user's file
// first, then the machine-wide one; otherwise it returns false and leaves value as it was.
// Readable: a 32-bit integer; for a bool any integer, non-zero is true; a finite double;
// for a float a double that fits a float (zero or a normal float).
//
// The forms with a file read and write through that open file, so that a whole load or
// save reads the files once and writes them once (the caller flushes); their writes return
// whether the file took the value. The forms without open the files for the one value; their
// writes return whether the value reached the user's settings file.
bool WriteRegLong(SettingsFile& file, const wxString& path, int32_t value);
bool WriteRegBool(SettingsFile& file, const wxString& path, bool value);
bool WriteRegDouble(SettingsFile& file, const wxString& path, double value);
bool WriteRegFloat(SettingsFile& file, const wxString& path, float value);

bool ReadRegInt(const SettingsFile& file, const wxString& path, int& value);
bool ReadRegLong(const SettingsFile& file, const wxString& path, int32_t& value);
bool ReadRegBool(const SettingsFile& file, const wxString& path, bool& value);
bool ReadRegDouble(const SettingsFile& file, const wxString& path, double& value);
bool ReadRegFloat(const SettingsFile& file, const wxString& path, float& value);

bool WriteRegLong(const wxString& path, int32_t value);
bool WriteRegBool(const wxString& path, bool value);
bool WriteRegDouble(const wxString& path, double value);
bool WriteRegFloat(const wxString& path, float value);

bool ReadRegInt(const wxString& path, int& value);
bool ReadRegLong(const wxString& path, int32_t& value);
bool ReadRegBool(const wxString& path, bool& value);
bool ReadRegDouble(const wxString& path, double& value);
bool ReadRegFloat(const wxString& path, float& value);
