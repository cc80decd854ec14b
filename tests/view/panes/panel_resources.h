#pragma once

// The side panels' resource layouts and the cursors, as the start-up registers them; once per
// test program.
void RegisterPanelResources();
