#pragma once

#include "table/md5.h"

#include <string>

// The MD5 digest of the bytes in hex.
inline std::string Digest(const std::string& bytes)
{
    CMD5 md5;
    md5.Update(bytes.data(), bytes.size());
    md5.Finalize();
    return md5.HexDigest();
}
