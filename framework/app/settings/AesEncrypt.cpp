/*
 * Encrypts and decrypts whole 16-byte blocks with OpenSSL; the vector and raw-buffer forms all end
 * in Run, which checks key and length and reports failure as -1. Only the vector Encrypt pads, so
 * the other forms need lengths that are already multiples of 16. ECB handles each block on its
 * own, so no IV is passed.
 */
#include "framework/app/settings/AesEncrypt.h"

#include "engine/core/Log.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace game {

AesEncrypt::AesEncrypt(const std::string& key) : keyArray(key.begin(), key.end()) {}
AesEncrypt::AesEncrypt(Bytes key) : keyArray(std::move(key)) {}

bool AesEncrypt::HasValidKey() const {
    const size_t n = keyArray.size();
    return n == 16 || n == 24 || n == 32;
}

int AesEncrypt::Run(bool encrypt, const uint8_t* input, int length, uint8_t* out) const {
    if (!HasValidKey()) {
        engine::Log::Error("AesEncrypt: key must be 16, 24 or 32 bytes, not {}", keyArray.size());
        return -1;
    }
    if (length < 0 || length % BIT_SIZE != 0) {
        engine::Log::Error("AesEncrypt: data length {} is not a multiple of 16", length);
        return -1;
    }
    if (length == 0) return 0;
    // Fetched once and one context reused: an implicit fetch and a fresh context on every call
    // were a tenth of the start-up. A thread of its own gets a context of its own.
    static EVP_CIPHER* const ciphers[3] = {EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr),
                                           EVP_CIPHER_fetch(nullptr, "AES-192-ECB", nullptr),
                                           EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr)};
    thread_local const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Key sizes 16, 24 and 32 give index 0, 1 and 2: (24 - 16) / 8 is 1. The HasValidKey check
    // above keeps the index in range.
    const EVP_CIPHER* cipher = ciphers[(keyArray.size() - 16) / 8];
    EVP_CIPHER_CTX* ctx = context.get();
    int written = 0, tail = 0;
    // Padding is off so that output length equals input length; with OpenSSL's default, encrypting
    // 16 bytes would write 32 and overrun `out`.
    if (!ctx || !cipher ||
        EVP_CipherInit_ex(ctx, cipher, nullptr, keyArray.data(), nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx, 0) != 1 ||
        EVP_CipherUpdate(ctx, out, &written, input, length) != 1 ||
        EVP_CipherFinal_ex(ctx, out + written, &tail) != 1) {
        // Empties this thread's OpenSSL error queue, so a later caller does not read this failure
        // as its own.
        ERR_clear_error();
        engine::Log::Error("AesEncrypt: the cipher failed");
        return -1;
    }
    return written + tail;
}

std::optional<AesEncrypt::Bytes> AesEncrypt::Encrypt(const Bytes& toEncryptArray) const {
    Bytes padded = toEncryptArray;
    // Rounds up to whole blocks: 20 bytes give (20 + 15) / 16 * 16 = 32, while 16 stay 16 and 0
    // stay 0.
    padded.resize((padded.size() + BIT_SIZE - 1) / BIT_SIZE * BIT_SIZE, 0);
    Bytes out(padded.size());
    if (Run(true, padded.data(), static_cast<int>(padded.size()), out.data()) < 0)
        return std::nullopt;
    return out;
}

std::optional<AesEncrypt::Bytes> AesEncrypt::Decrypt(const Bytes& toEncryptArray) const {
    Bytes out(toEncryptArray.size());
    if (Run(false, toEncryptArray.data(), static_cast<int>(toEncryptArray.size()), out.data()) < 0)
        return std::nullopt;
    return out;
}

int AesEncrypt::Encrypt(const uint8_t* input, int length, uint8_t* buffer) const {
    return Run(true, input, length, buffer);
}

int AesEncrypt::Decrypt(const uint8_t* input, int length, uint8_t* buffer) const {
    return Run(false, input, length, buffer);
}

std::string AesEncrypt::StripZeros(const Bytes& bytes) {
    // Padding cannot be told from data: zeros that ended the original bytes go as well, and
    // all-zero input gives an empty string.
    size_t n = bytes.size();
    while (n > 0 && bytes[n - 1] == 0) --n;
    return std::string(bytes.begin(), bytes.begin() + static_cast<long>(n));
}

}  // namespace game
