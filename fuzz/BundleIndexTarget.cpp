#include "framework/app/settings/AesEncrypt.h"
#include "framework/app/settings/AssetBundleConfig.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int BundleIndex(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    ForgetLog();
    const game::AesEncrypt cipher{std::string(Key)};
    game::AesEncrypt::Bytes bytes(data + 1, data + size);
    if (data[0] % 2 == 0) bytes = cipher.Encrypt(bytes).value();
    // As the entry reads it: decrypt, then the text with its padding.
    if (std::optional<game::AesEncrypt::Bytes> plain = cipher.Decrypt(bytes)) {
        std::string error;
        (void)game::AssetBundleConfig::FromJson(game::AesEncrypt::ToString(*plain), &error);
    }
    ForgetLog();
    return 0;
}

}  // namespace fuzz
