/*
 * Awake reads the quality level once; a later change does not show the object again.
 */
#include "game/data/ui/QualityClose.h"

#include "engine/core/SystemInfo.h"
#include "engine/scene/SceneObject.h"

namespace game {

void QualityClose::Awake() {
    if (engine::QualitySettings::GetQualityLevel() <= 1 && sceneObject())
        sceneObject()->SetActive(false);
}

}  // namespace game
