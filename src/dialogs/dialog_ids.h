#pragma once

// Ids of the settings dialogs' preset buttons.
enum
{
    ID_DEFAULT_SETTINGS = 8069, // "Default" and "&Default"
    ID_ISO12233_SETTINGS = 8070 // "ISO 12233"
};
