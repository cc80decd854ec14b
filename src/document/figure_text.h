#pragma once

#include <string>

// What a text shows for a figure that has no value, in the place of the figure and its unit.
extern const char kNoValueText[]; // "N/A"

// The figure printed with format, one printf conversion of a double with the figure's unit
// around it ("%.1f pmm"); no_value instead when the figure is not a finite number (a 0 / 0, a
// division by 0, the square root of a negative number), which printf would print as "nan" or
// "inf".
std::string FigureText(const char* format, double value, const char* no_value = kNoValueText);
