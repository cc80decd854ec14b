#pragma once

#include "settings/table_export_settings_values.h"

// The column groups of the table exports as their settings dialog edits them.
class CTableExportSettings : public CTableExportSettingsValues
{
};
