#pragma once

#include "document/exif_data.h"

#include <string>

// Writes bytes to a temporary file and reads it with CExifData::Load.
CExifData LoadExifFrom(const std::string& bytes, const std::string& file_name = "image.jpg");

// Every field of a record in one line, to compare whole records: absent texts show as "-".
std::string Describe(const CExifData& exif);
