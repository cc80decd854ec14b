#pragma once

// The first start-up steps of every run, before the command line is parsed: numbers are
// written and read with "." (the C numeric locale), the PNG, JPEG and TIFF readers are
// registered, and the stored settings are loaded, so that a batch run measures with them.
void PrepareStartUp();
