/*
 * Sets the C numeric locale, registers the image handlers, then loads the stored settings.
 */
#include "app/start/start_up.h"

#include "app/start/settings_store.h"
#include "document/image_loader.h"

#include <clocale>

void PrepareStartUp()
{
    std::setlocale(LC_NUMERIC, "C");
    AddImageHandlers();
    LoadSettings();
}
