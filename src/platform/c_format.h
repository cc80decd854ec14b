#pragma once

#include <string>

// printf-style formatting with the C locale's numbers ("0.5", never "0,5"), whatever locale
// the process runs in: every number the program shows or writes goes through here.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// What FormatC("%.*f", decimals, value) gives, several times faster: for writers of many
// numbers, such as the table exports.
std::string FormatFixedC(double value, int decimals);
