#pragma once

#include <memory>

class wxMenu;

// The results table's context menu: adding and removing rows, the export settings and the
// two table exports. Its commands are the main menu's; the window it pops up on handles them.
std::unique_ptr<wxMenu> CreateTableContextMenu();
