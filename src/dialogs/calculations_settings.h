#pragma once

#include "settings/calculations_settings_values.h"

// The calculation settings as the settings dialog edits them.
class CCalculationsSettings : public CCalculationsSettingsValues
{
};
