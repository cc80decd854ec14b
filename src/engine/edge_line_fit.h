#pragma once

struct EdgeRow;

// Least-squares line position = slope * row index + intercept through the rows'
// edge positions; returns the RMS residual in pixels.
double FitEdgeLine(unsigned count, const EdgeRow* rows, double* slope, double* intercept);
