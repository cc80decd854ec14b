#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The MD5 message digest (RFC 1321) of the bytes passed to Update, used for the keys of
// the results rows. Init starts a new digest; HexDigest is known after Finalize.
class CMD5
{
public:
    CMD5() { Init(); }

    void Init();
    void Update(const void* data, size_t n);
    // Pads the message with its bit count; does nothing the second time.
    void Finalize();
    // 32 lower-case hexadecimal digits; empty before Finalize.
    std::string HexDigest() const;

private:
    void Transform(const uint8_t block[64]);

    bool m_finalized;
    uint8_t m_buffer[64];
    uint32_t m_count[2]; // bits hashed, low word first
    uint32_t m_state[4];
    uint8_t m_digest[16];
};
