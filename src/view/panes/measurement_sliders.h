#pragma once

// The three sliders of the measurements pane (positions 0 to 100) and the display options
// they set: the MTF level in per cent, the lower level of the user rise distance in per cent
// and the frequency of the "MTF at" read-out in cycles per pixel.
int LevelFromSliderPosition(int position);
int RiseFromSliderPosition(int position); // half the position, rounded down
double FrequencyFromSliderPosition(int position);

// The slider positions that show stored values, the nearest position within 0 to 100.
int LevelSliderPosition(int level);
int RiseSliderPosition(int rise);
int FrequencySliderPosition(double frequency);

// Plot supersampling is switched off while a slider's thumb is dragged, so that the plots
// follow the thumb; the factor in force is put back when the drag ends.
extern bool g_slider_dragging;
extern int g_saved_antialiasing; // the factor saved by the drag as a power of two: 0, 1 or 2

// A thumb moved: starts a drag unless one runs.
void BeginSliderDrag();
// The thumb was released, or the drag ended without a release: ends a running drag.
void EndSliderDrag();
