/*
 * Parses the input as JSON and, only when that succeeds, reads a throwaway AndroidSimConfig from
 * it, so arbitrary bytes reach both stages.
 */
#include "engine/android/AndroidSimConfig.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int SimAnswers(const uint8_t* data, size_t size) {
    ForgetLog();
    std::string error;
    if (std::optional<engine::Json> json = engine::JsonUtil::Parse(
            std::string_view(reinterpret_cast<const char*>(data), size), error)) {
        engine::AndroidSimConfig config;
        (void)engine::AndroidSimConfig::FromJson(*json, config, error);
    }
    ForgetLog();
    return 0;
}

}  // namespace fuzz
