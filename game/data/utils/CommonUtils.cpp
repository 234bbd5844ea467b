/*
 * Switches an effect's "high" child on or off by quality level; a null effect or missing child
 * changes nothing.
 */
#include "game/data/utils/CommonUtils.h"

#include "engine/core/SystemInfo.h"
#include "engine/scene/SceneObject.h"

namespace game {

void CommonUtils::QualityAutoFit(engine::SceneObject* effectObj) {
    if (!effectObj) return;
    engine::Transform* high = effectObj->transform().Find("high");
    if (!high || !high->sceneObject()) return;
    high->sceneObject()->SetActive(engine::QualitySettings::GetQualityLevel() == 2);
}

}  // namespace game
