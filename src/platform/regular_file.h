#pragma once

#include <cstdio>

// Opens an existing regular file for reading, untranslated, by the UTF-8 form of its path,
// without ever waiting: a named pipe (whose open waits for a writer), a device (which may be
// read without end), a socket or a folder is refused as a file that does not open is. Null
// when the file is refused or does not open.
std::FILE* OpenRegularFileForReading(const char* path);

// The stream over an open descriptor, in fdopen's mode, waiting on reads and writes as a
// stream does although the descriptor may have been opened not to wait. Null, the descriptor
// closed, when that fails.
std::FILE* StreamOverDescriptor(int descriptor, const char* mode);

// Whether the path names a regular file (through any symbolic links), for readers that open
// the file by its name themselves; asking never waits.
bool IsRegularFile(const char* path);
