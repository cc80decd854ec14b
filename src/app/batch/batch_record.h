#pragma once

#include "app/batch/batch_command_line.h"

#include <string>

class CChromaticData;
struct EdgeGlobalData;

// The pieces of one batch log record, in the order they are written, as UTF-8 text.
// Numbers are written the C way ("0.5") whatever the process's locale.

// "File <name>(ROI = [<left> <top> <right> <bottom>]): " with the image's file name.
std::string BatchHeaderText(const BatchRequest& request);

// "Orientation: hor; " for an edge that measures the horizontal resolution, else "vert".
std::string BatchOrientationText(const EdgeGlobalData& edge);

// The result line of MTF, MTF50 and MTFF, ending with CR LF.
std::string BatchResultLine(const BatchRequest& request, const CChromaticData& curves, const EdgeGlobalData& edge);

// The line that comes before the curve of MTFALL, LSFALL and ESFALL.
std::string BatchCurveHeading(BatchCommand command);

// A level as "%.1f" without a trailing "0" and then without a trailing ".": 50, 12.5.
std::string LevelText(double level);

// A frequency as "%.3f" without up to two trailing "0"s: 0.25, 0.2, 1.0.
std::string FrequencyText(double frequency);
