/*
 * Defines the five process-wide channel selectors declared in the header.
 */
#include "engine/color_convert.h"

const icolor_convert_empty g_icolor_empty;
const icolor_convert_g g_icolor_g;
const icolor_convert_b g_icolor_b;
const icolor_convert_r g_icolor_r;
const icolor_convert_y g_icolor_y;
