#pragma once

#include "engine/core/Handle.h"
#include "engine/mvc/Proxy.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/objectives/CreatePointerProperty.h"

#include <vector>

namespace game {

// The objective-pointer settings, the entities that carry an arrow and whether some candidate
// is in view this frame.
class PointerDataProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.PointerDataProxy";
    PointerDataProxy() : Proxy(NAME) {}

    bool ScreenHasTarget = false;  // recomputed every frame by the candidate system

    void OnRegister() override { pointerData.SetDefultValue(); }

    CreatePointerProperty PointerData() const { return pointerData; }
    PointerCreaterType CreateType() const { return pointerData.type; }
    int LimitCount() const { return pointerData.screenCanHasCount; }
    bool CanInScreen() const { return pointerData.isInScreen; }
    int CreaterType() const { return pointerData.createrType; }
    const std::string& TargetGroupName() const { return pointerData.groupName; }
    const std::string& TargetNpName() const { return pointerData.npcName; }
    int TargetNpcId() const { return pointerData.targetId; }
    bool WeakHintSwitch() const { return pointerData.weakHintSwitch; }
    float WaitTime() const { return pointerData.waitTime; }

    // Entities with an arrow that still live.
    int GetPointerCount() const;
    void AddEntity(Entity* entity);
    void RemoveComponent(Entity* entity);
    void SetPointerData(const CreatePointerProperty& property) { pointerData = property; }
    void ClearData();

private:
    CreatePointerProperty pointerData;
    // Handles: an arrow's entity freed with the level reads as none.
    std::vector<engine::Handle<Entity>> hasCreaterComponentEntitys;
};

}  // namespace game
