#pragma once

#include <cstddef>

// A file carried inside the executable (made at build time from the files in this folder).
struct EmbeddedFile
{
    const char* name; // the file name it is known by, such as "cursor_hand.bmp"
    const unsigned char* data;
    std::size_t size;
    const char* mime_type;
};

extern const EmbeddedFile kEmbeddedFiles[];
extern const std::size_t kEmbeddedFileCount;
