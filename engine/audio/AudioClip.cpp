#include "engine/audio/AudioClip.h"

#include "engine/json/JsonUtil.h"

#include <cmath>

namespace engine {

std::unique_ptr<AudioClip> AudioClip::FromJson(const std::string& name, const std::string& body,
                                               std::string& error) {
    auto json = JsonUtil::Parse(body);
    if (!json || !json->is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto it = json->find("length");
    if (it == json->end() || !it->is_number()) {
        error = "no number \"length\"";
        return nullptr;
    }
    const float length = it->get<float>();
    // 0 passes: such a clip ends at its first advance, even when looped.
    if (!std::isfinite(length) || length < 0) {
        error = "\"length\" must be >= 0";
        return nullptr;
    }
    return std::make_unique<AudioClip>(name, length);
}

}  // namespace engine
