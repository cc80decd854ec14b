// The MD5 digest against the test suite of RFC 1321 and the block boundaries of its padding.
#include "table/md5.h"

#include "digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(MD5, GivesTheDigestsOfTheRFCTestSuite)
{
    const struct
    {
        const char* message;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Digest(c.message), c.digest) << '"' << c.message << '"';
}

// Messages that end just before, at and after the places where the padding needs a second
// block (expected digests from md5sum).
TEST(MD5, PadsAcrossBlockBoundaries)
{
    // The padding adds one 0x80 byte and an 8-byte length. A 55-byte message fits one 64-byte
    // block (55 + 1 + 8 = 64), while 56 bytes needs a second block. 63, 64, 65 and 127 sit around
    // whole-block ends.
    const struct
    {
        size_t length;
        const char* digest;
    } cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
        {65, "c743a45e0d2e6a95cb859adae0248435"}, {127, "020406e1d05cdc2aa287641f7ae2cc39"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Digest(std::string(c.length, 'a')), c.digest) << c.length << " bytes";
}

TEST(MD5, GivesTheSameDigestWhateverPiecesTheBytesComeIn)
{
    const std::string message = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    // The message is 80 bytes. b is capped at its size, so the third piece may be empty. For
    // example, first 79 and second 64 give pieces of 79, 1 and 0 bytes.
    for (size_t first : {0, 1, 55, 63, 64, 65, 79})
        for (size_t second : {0, 1, 64})
        {
            CMD5 md5;
            const size_t a = first;
            const size_t b = std::min(message.size(), a + second);
            md5.Update(message.data(), a);
            md5.Update(message.data() + a, b - a);
            md5.Update(message.data() + b, message.size() - b);
            // Finalize comes before HexDigest, which is empty until then.
            md5.Finalize();
            EXPECT_EQ(md5.HexDigest(), "57edf4a22be3c955ac49da2e2107b67a") << first << " + " << second;
        }
}

TEST(MD5, IsKnownOnlyAfterFinalizeWhichCountsOnce)
{
    CMD5 md5;
    md5.Update("abc", 3);
    EXPECT_EQ(md5.HexDigest(), "");
    md5.Finalize();
    // A second Finalize leaves the digest of "abc" unchanged.
    md5.Finalize();
    EXPECT_EQ(md5.HexDigest(), "900150983cd24fb0d6963f7d28e17f72");

    // Init resets the state, so the same object hashes a new message from scratch.
    md5.Init();
    md5.Update("a", 1);
    md5.Finalize();
    EXPECT_EQ(md5.HexDigest(), "0cc175b9c0f1b6a831c399e269772661");
}
