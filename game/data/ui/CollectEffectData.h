#pragma once

#include "engine/tween/Ease.h"
#include "game/data/ui/CollectEffectEndPosType.h"

#include <glm/vec3.hpp>

#include <any>
#include <cstdint>
#include <functional>

namespace game {

// The body of "OpenCollectEffectCommand" and the userdata of its window: what flies from where
// to where. The timings come from the constant configuration, not from here.
struct CollectEffectData {
    glm::vec3 startPos{0, 0, 0};  // where the icons appear
    glm::vec3 endPos{0, 0, 0};    // zero: the widget named by endPosType
    CollectEffectEndPosType endPosType = CollectEffectEndPosType::None;
    int32_t IconId = 0;             // "Icon_C" row
    int32_t effectNum = 0;          // icons to fly; the command sets it
    float durationFlyToEndPos = 0;  // not used by the window
    bool isRandomTrans = false;     // not used by the window
    engine::Ease moveEaseCurve = engine::Ease::Linear;
    // Called with the boxed IconId when the last icon arrives.
    std::function<void(const std::any&)> onFinishCallBack;
};

}  // namespace game
