#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The game's one cipher: AES in ECB mode with zero padding, for the bundle index and the saves.
// The key is 16, 24 or 32 bytes (checked when used, not when constructed).
class AesEncrypt {
public:
    using Bytes = std::vector<uint8_t>;
    static constexpr int BIT_SIZE = 16;

    explicit AesEncrypt(const std::string& key);  // the UTF-8 bytes of the text
    explicit AesEncrypt(Bytes key);

    // Pads with zeros to a multiple of 16; empty in, empty out. Null when the key is invalid.
    std::optional<Bytes> Encrypt(const Bytes& toEncryptArray) const;
    // Same length out; the padding stays. Null for an invalid key or a length not a multiple of 16.
    std::optional<Bytes> Decrypt(const Bytes& toEncryptArray) const;
    // Unpadded forms: `length` must be a multiple of 16; returns bytes written or -1.
    int Encrypt(const uint8_t* input, int length, uint8_t* buffer) const;
    int Decrypt(const uint8_t* input, int length, uint8_t* buffer) const;

    bool HasValidKey() const;

    static Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }
    static std::string ToString(const Bytes& bytes) {
        return std::string(bytes.begin(), bytes.end());
    }
    // Drops the trailing zero bytes of the padding.
    static std::string StripZeros(const Bytes& bytes);

private:
    int Run(bool encrypt, const uint8_t* input, int length, uint8_t* out) const;
    Bytes keyArray;
};

}  // namespace game
