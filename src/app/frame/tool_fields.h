#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>

class icolor_convert;

// What the toolbars' gamma and frame fields accept, the messages that refuse the rest, and
// the texts the fields show. The main frame's handlers read the fields through these.

// The gamma that text sets: a number in C notation in the range the settings keep (0.15 to 6
// inclusive), which the calculation settings dialog takes too; nothing for anything else
// (an empty field, "1,5", a lone "e", a value out of range).
std::optional<double> ReadGamma(const wxString& text);
// "Value "text" is not valid. Please enter a number between 0.15 and 6."
wxString GammaRejectedText(const wxString& text);
// Makes gamma the one in force and rebuilds the settings texts, whose summary the status
// line shows.
void StoreGamma(double gamma);
// The gamma as the field shows it, "%.3g": 2.2 reads "2.2", 1.23456 reads "1.23".
wxString GammaFieldText(double gamma);

// The frame index that text sets in a video of frame_count frames: a whole number in base
// 10 from 0 to frame_count - 1; nothing for anything else.
std::optional<int64_t> ReadFrameIndex(const wxString& text, int32_t frame_count);
// "Value "text" is not valid. Please enter a number between 0 and last", last being
// frame_count - 1, the last frame there is.
wxString FrameRejectedText(const wxString& text, int32_t frame_count);
// The share of the video that frame index starts at: index / frame_count.
double FrameProgress(int64_t index, int32_t frame_count);

// Whether the gamma field (or the frame field) takes input: when an image document is
// active, and for the frame field only when that document shows a video, whose progress
// is never negative.
bool IsToolFieldEnabled(int id, bool has_image_document, double progress);

// The channel of the selector's item: R, G, B, then luminance; null for no selection.
const icolor_convert* ChannelOfSelection(int selection);
