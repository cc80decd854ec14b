/*
 * Starting values of the shared read-out settings: MTF level 30, frequency 0.1 c/p, rise 10 %.
 */
#include "document/image_document.h"

#include "engine/color_convert.h"

int CImageDocument::m_level = 30;
double CImageDocument::m_cpp = 0.1;
int CImageDocument::m_rise = 10;
bool CImageDocument::m_use_mean_data = false;
const icolor_convert* CImageDocument::m_channel = &g_icolor_y;
