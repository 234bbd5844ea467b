/*
 * Checks the cipher against published vectors, then its handling of block sizes, padding and
 * unusable input. Encrypt and Decrypt return optionals, so a bad key or length shows up as an
 * empty result and not as an exception. Padding is zeros that Decrypt leaves in place, and callers
 * who want the exact text strip them afterwards.
 */
#include "engine/core/Log.h"
#include "framework/app/settings/AesEncrypt.h"

#include <gtest/gtest.h>

using game::AesEncrypt;
using Bytes = AesEncrypt::Bytes;

namespace {

// Turns pairs of digits into bytes, so "0aff" gives 0x0a, 0xff. An odd last digit is dropped, and
// stoi throws on text that is not hex.
Bytes Hex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

}  // namespace

// The FIPS-197 appendix C vectors, so files written by any AES implementation read back.
TEST(AesEncrypt, MatchesFips197KnownAnswers) {
    struct Case {
        const char* name;
        const char* key;
        const char* cipher;
    };
    const Case cases[] = {
        {"AES-128", "000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"AES-192", "000102030405060708090a0b0c0d0e0f1011121314151617",
         "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"AES-256", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8ea2b7ca516745bfeafc49904b496089"},
    };
    // Exactly one block, so no padding is added and the output can be compared whole.
    const Bytes plain = Hex("00112233445566778899aabbccddeeff");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AesEncrypt aes(Hex(c.key));
        EXPECT_EQ(*aes.Encrypt(plain), Hex(c.cipher));
        EXPECT_EQ(*aes.Decrypt(Hex(c.cipher)), plain);
    }
}

TEST(AesEncrypt, ZeroPaddingAndEcbBlocks) {
    AesEncrypt aes(std::string("0123456789abcdef"));
    // A full block gets no extra padding block, unlike with PKCS#7.
    EXPECT_EQ(aes.Encrypt(Bytes(16, 'a'))->size(), 16u);
    Bytes seventeen(17, 'b');
    // 17 bytes need a second block, which is filled up with 15 zeros to reach 32.
    Bytes enc = *aes.Encrypt(seventeen);
    ASSERT_EQ(enc.size(), 32u);
    Bytes dec = *aes.Decrypt(enc);
    Bytes expected = seventeen;
    expected.resize(32, 0);
    EXPECT_EQ(dec, expected);
    EXPECT_TRUE(aes.Encrypt(Bytes{})->empty());
    Bytes twice = *aes.Encrypt(Bytes(32, 'c'));
    // In ECB mode equal plain blocks give equal cipher blocks, which also shows that no state
    // carries over from one block to the next.
    EXPECT_TRUE(std::equal(twice.begin(), twice.begin() + 16, twice.begin() + 16));
    // Zeros at the end of real data cannot be told from padding, so this suits text only.
    EXPECT_EQ(AesEncrypt::StripZeros(dec), std::string(17, 'b'));
}

TEST(AesEncrypt, BadKeysAndLengthsFailWithoutOutput) {
    // 15 characters but 16 bytes: the key length counts bytes.
    EXPECT_TRUE(AesEncrypt(std::string("\xc3\xa9"
                                       "123456789abcde"))
                    .HasValidKey());
    // Constructing with a bad key does not fail; the refusal comes at the first use.
    EXPECT_FALSE(AesEncrypt(std::string("short")).Encrypt(Bytes(16, 1)));
    AesEncrypt aes(std::string("0123456789abcdef"));
    EXPECT_FALSE(aes.Decrypt(Bytes(15, 1)));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "not a multiple of 16"));
}
