/*
 * Computes an MD5 digest in 64-byte blocks. Update copies bytes into m_buffer and runs Transform
 * on each full block, which folds it into the four state words, while m_count keeps the running
 * bit length. Finalize pads the message, appends that length and writes the state out
 * little-endian as the digest. HexDigest then formats that digest. The expected order is Init (or
 * the constructor), any number of Update calls, Finalize, then HexDigest.
 */
#include "table/md5.h"

#include <algorithm>
#include <cstring>

namespace
{

// floor(|sin(i + 1)| x 2^32)
constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// The left rotations of the four rounds, four per round.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint32_t RotateLeft(uint32_t x, int n)
{
    // n always comes from kShift, which runs from 4 to 23, so the right shift by 32 - n is never
    // by 32.
    return (x << n) | (x >> (32 - n));
}

uint32_t DecodeLittleEndian(const uint8_t* p)
{
    // Bytes 01 02 03 04 give 0x04030201.
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void EncodeLittleEndian(uint32_t x, uint8_t* p)
{
    for (int k = 0; k < 4; ++k)
        p[k] = static_cast<uint8_t>(x >> (8 * k));
}

} // namespace

void CMD5::Init()
{
    m_finalized = false;
    std::memset(m_buffer, 0, sizeof m_buffer);
    m_count[0] = m_count[1] = 0;
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    std::memset(m_digest, 0, sizeof m_digest);
}

void CMD5::Update(const void* data, size_t n)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // The index is the number of bytes already waiting in the buffer; for example, 100 bytes
    // hashed is 800 bits, so 800 >> 3 = 100, and 100 & 63 = 36.
    size_t index = (m_count[0] >> 3) & 63;
    // Adding in 64 bits carries into the high word; the count wraps modulo 2^64 bits.
    const uint64_t bits = (uint64_t{m_count[1]} << 32 | m_count[0]) + uint64_t{n} * 8;
    m_count[0] = static_cast<uint32_t>(bits);
    m_count[1] = static_cast<uint32_t>(bits >> 32);
    while (n > 0)
    {
        // Each step fills at most up to the end of the current block.
        const size_t part = std::min(n, 64 - index);
        std::memcpy(m_buffer + index, bytes, part);
        bytes += part;
        n -= part;
        index += part;
        if (index == 64)
        {
            Transform(m_buffer);
            index = 0;
        }
    }
}

void CMD5::Finalize()
{
    if (m_finalized)
        return;
    // The length is encoded before padding, because the padding's own Update calls raise m_count.
    uint8_t length[8];
    EncodeLittleEndian(m_count[0], length);
    EncodeLittleEndian(m_count[1], length + 4);
    // One 1 bit, then zeros up to 56 bytes of the last block, then the bit count.
    static const uint8_t padding[64] = {0x80};
    const size_t index = (m_count[0] >> 3) & 63;
    // The padding brings the index to 56. With index 60 it adds 120 - 60 = 60 bytes, which crosses
    // one block; with index 55 it adds a single 0x80 byte. The 8 length bytes then complete the
    // last block.
    Update(padding, index < 56 ? 56 - index : 120 - index);
    Update(length, 8);
    for (int k = 0; k < 4; ++k)
        EncodeLittleEndian(m_state[k], m_digest + 4 * k);
    std::memset(m_buffer, 0, sizeof m_buffer);
    m_count[0] = m_count[1] = 0;
    m_finalized = true;
}

std::string CMD5::HexDigest() const
{
    if (!m_finalized)
        return std::string();
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const uint8_t byte : m_digest)
    {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

void CMD5::Transform(const uint8_t block[64])
{
    uint32_t x[16];
    for (int k = 0; k < 16; ++k)
        x[k] = DecodeLittleEndian(block + 4 * k);
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i)
    {
        // Each round has its own mixing function and message word order; for example, in round 1,
        // i = 16 takes x[(81) % 16] = x[1].
        const int round = i / 16;
        uint32_t f;
        int g;
        switch (round)
        {
        case 0: f = (b & c) | (~b & d); g = i; break;
        case 1: f = (b & d) | (c & ~d); g = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; g = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); g = (7 * i) % 16; break;
        }
        const uint32_t rotated = RotateLeft(a + f + kSine[i] + x[g], kShift[round][i % 4]);
        // The four words rotate one place, and only b takes the new value.
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    // Adding to the previous state chains each block onto the ones before it.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}
