/*
 * Gives the shared static channel pointer its starting value, the Y conversion.
 */
#include "document/image_document.h"

#include "engine/color_convert.h"

const icolor_convert* CImageDocument::m_channel = &g_icolor_y;
