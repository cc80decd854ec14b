#pragma once

#include <wx/string.h>

#include <cstdint>

// One stored value each, addressed by "Group/Name" (or a bare name for the top level).
// Integers and booleans (1/0) are stored as decimal text, doubles and floats as "%g"
// text with "." as the decimal point.
//
// A write returns whether the value reached the user's settings file. A read returns
// true and sets value when a readable value is stored, the user's file first, then the
// machine-wide one; otherwise it returns false and leaves value as it was. Readable:
// a 32-bit integer; for a bool any integer, non-zero is true; a finite double; for a
// float a double that fits a float (zero or a normal float).
bool WriteRegLong(const wxString& path, int32_t value);
bool WriteRegBool(const wxString& path, bool value);
bool WriteRegDouble(const wxString& path, double value);
bool WriteRegFloat(const wxString& path, float value);

bool ReadRegInt(const wxString& path, int& value);
bool ReadRegLong(const wxString& path, int32_t& value);
bool ReadRegBool(const wxString& path, bool& value);
bool ReadRegDouble(const wxString& path, double& value);
bool ReadRegFloat(const wxString& path, float& value);
