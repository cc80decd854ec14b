#pragma once

#include "app/batch/batch_command_line.h"

// The exit codes of a batch run.
constexpr int kBatchSucceeded = 0;
constexpr int kBatchFailed = -1;

// Measures the request's ROI with the calculation settings in force and appends one record
// to its log; returns the exit code. An image that cannot be loaded fails with nothing
// written; any later failure ends the record with its message and a line feed.
int RunBatch(const BatchRequest& request);
