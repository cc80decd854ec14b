#pragma once

#include <string>

// printf-style formatting with the C locale's numbers ("0.5", never "0,5"), whatever locale
// the process runs in: every number the program shows or writes goes through here.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
