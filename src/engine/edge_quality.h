#pragma once

class PixelBlock;

// Decides whether the rows of a turned block cross the edge. QualityThreshold is the
// percentage of rows that must rise across the mid level; 100 selects the strict test
// that every row rises once, steeply, and stays up. Sets the block's level range.
bool PassesEdgeQuality(PixelBlock& block, int QualityThreshold);
