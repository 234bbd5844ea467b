/*
 * Hashes a byte buffer or a whole file with OpenSSL and returns hexadecimal text. The file forms
 * load everything into memory through FileUtils, then pass the bytes to the buffer forms, which
 * share one helper.
 */
#include "game/data/utils/SecurityUtils.h"

#include "game/data/utils/FileUtils.h"

#include <openssl/evp.h>

#include <memory>

namespace game {

namespace {

// Gives an empty string when OpenSSL reports failure; otherwise two characters per digest byte.
std::string Digest(const EVP_MD* md, const std::vector<uint8_t>& bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out, &length, md, nullptr) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so the byte 0x3F becomes "3f".
        text += hex[out[i] >> 4];
        text += hex[out[i] & 0xF];
    }
    return text;
}

}  // namespace

std::string SecurityUtils::ComputeSHA1(const std::vector<uint8_t>& bytes) {
    return Digest(EVP_sha1(), bytes);
}

// A string argument is a path to read, not text to hash.
std::optional<std::string> SecurityUtils::ComputeSHA1(const std::string& filePath) {
    auto bytes = FileUtils::ReadAllBytes(filePath);
    if (!bytes) return std::nullopt;
    return ComputeSHA1(*bytes);
}

std::string SecurityUtils::ComputeMD5(const std::vector<uint8_t>& bytes) {
    return Digest(EVP_md5(), bytes);
}

std::optional<std::string> SecurityUtils::ComputeMD5(const std::string& filePath) {
    auto bytes = FileUtils::ReadAllBytes(filePath);
    // An unreadable file gives nullopt, which keeps it apart from an empty file, whose digest is
    // valid.
    if (!bytes) return std::nullopt;
    return ComputeMD5(*bytes);
}

}  // namespace game
