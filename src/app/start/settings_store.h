#pragma once

// Reads every stored setting into its variable, then rebuilds the settings texts.
// A value that is missing or unreadable leaves the variable as it was. The settings files
// are read once.
void LoadSettings();

// Writes every setting, and the layout stamp "Build", to the user's settings file, which
// is read once and written once.
void SaveSettings();
