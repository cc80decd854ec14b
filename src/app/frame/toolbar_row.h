#pragma once

#include <vector>

// A toolbar docked in a row: its position, the pixel offset along the row where it was
// dropped, and the length it takes along the row, border included.
struct RowToolbar
{
    int position;
    int length;
};

// The positions at which the pane manager lays a row's toolbars out, and writes them back: in
// the order of their positions (equal ones in the order given), each at its own position or
// right after the one before it, whichever is farther along.
std::vector<int> ToolbarPositionsAsLaidOut(const std::vector<RowToolbar>& toolbars);

// Positions that bring the toolbars of a row `row_length` pixels long inside it, for a layout
// stored in a longer row (a wider window, or fewer panes beside the row). The toolbars come in
// the order the frame adds them. The pane manager lays a row out by position, puts a toolbar
// that would overlap the one before it right after it, draws nothing past the row's end and
// writes back the positions it used.
// - Along the row, a toolbar that ends past the row's end moves back to end there, pushing those
//   before it back as far as needed but not before the row's start; the others stay.
// - If the row is too short for them all and a toolbar would still start past its end, they
//   are packed from the row's start in the frame's order, as the first start lays them out.
// No two of the positions overlap, so the pane manager uses and writes back these positions,
// and a row of the same length gives them again.
std::vector<int> ToolbarPositionsInsideRow(const std::vector<RowToolbar>& toolbars, int row_length);
