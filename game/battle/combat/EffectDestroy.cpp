/*
 * Returns a scene object to its pool three seconds after Start, unless this component is gone by
 * then.
 */
#include "game/battle/combat/EffectDestroy.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"

namespace game {

void EffectDestroy::Start() {
    TimerManager* timers = TimerManager::Instance();
    if (!timers) return;
    engine::Handle<EffectDestroy> self(this);
    timers->AddOneShotTask(3.0f, [self] {
        EffectDestroy* live = self.Get();
        if (!live) return;
        // Fetched first, because the component cannot be asked for its object once destroyed.
        engine::SceneObject* object = live->sceneObject();
        // The object goes back without this component, so its next use does not inherit it.
        object->DestroyComponent(live);
        SceneObjectPool::Recycle(object);
    });
}

void EffectDestroy::RegisterComponentTypes() {
    engine::ComponentTypes::Register<EffectDestroy>("EffectDestroy",
                                                    [](EffectDestroy&, const engine::FieldSet&) {});
}

}  // namespace game
