#pragma once

#include <wx/string.h>

#include <optional>

// Reading the numbers that the settings dialogs' text fields hold, and the messages that
// reject them.

// The whole number of a field (an optional sign and digits, blanks around them allowed);
// nothing for an empty field, a lone sign, other characters or a number beyond 64 bits.
std::optional<long long> ParseWholeNumber(const wxString& text);

// Reads a real number in C notation ("0.5"; blanks around it allowed) into value. False
// when the field holds no number; value then keeps what the parser made of the text's start,
// or its old value when nothing could be read.
bool ParseRealNumber(const wxString& text, double& value);

// lo <= value <= hi; false for NaN.
bool InRange(double value, double lo, double hi);

// "Enter a number between %d and %d".
wxString WholeRangeMessage(long long lo, long long hi);
// "Enter a number between %.2f and %.2f".
wxString RealRangeMessage(double lo, double hi);
