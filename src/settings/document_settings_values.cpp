/*
 * Initial display settings shared by every document, each inside its usable range.
 */
#include "settings/document_settings_values.h"

int CDocumentSettingsValues::m_level = 30;
double CDocumentSettingsValues::m_cpp = 0.1;
int CDocumentSettingsValues::m_rise = 10;
bool CDocumentSettingsValues::m_use_mean_data = false;
