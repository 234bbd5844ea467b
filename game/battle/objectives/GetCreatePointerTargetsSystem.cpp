/*
 * Runs a three-step pass per frame over the arrow candidates. PreUpdate checks that settings and a
 * living player exist and resets the frame's flags; OnUpdate marks stale candidates, notes whether
 * one is in view and lists those without an arrow; PostUpdate hands out arrows by distance and
 * then destroys the marked candidates. When PreUpdate stops early, passRuns stays false and the
 * other two steps grant and mark nothing.
 */
#include "game/battle/objectives/GetCreatePointerTargetsSystem.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "framework/app/entity/EntityManager.h"
#include "game/battle/objectives/CreateScreenPointerComponent.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/SceneProxy.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

bool GetCreatePointerTargetsSystem::IsInView(const glm::vec3& worldPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const glm::vec3 eye = camera->sceneObject()->transform().position();
    const glm::vec3 to = worldPos - eye;
    // A zero vector can't be normalized.
    if (glm::length(to) <= 0) return false;
    // A point behind the camera can still project into the 0..1 range, so it's ruled out before
    // the viewport test.
    if (glm::dot(camera->sceneObject()->transform().forward(), glm::normalize(to)) <= 0)
        return false;
    const glm::vec3 v = camera->WorldToViewportPoint(worldPos);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

Entity* GetCreatePointerTargetsSystem::Player() const {
    Entity* player = playerEntity.Get();
    return player && player->IsAlive && player->GUID == playerGuid ? player : nullptr;
}

void GetCreatePointerTargetsSystem::PreUpdate(float delta) {
    (void)delta;
    passRuns = false;
    if (!pointerProxy)
        pointerProxy = Facade().RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
    if (!pointerProxy) return;
    weakHintSwitch = pointerProxy->WeakHintSwitch();
    if (pointerProxy->CreateType() == PointerCreaterType::None) return;
    if (!battleProxy) battleProxy = Facade().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    if (!battleProxy) return;
    // The entity search runs only when the held player is gone, dead or reused under another GUID.
    if (!Player()) {
        const std::string& uid = battleProxy->PlayerUid();
        EntityManager* entities = EntityManager::Instance();
        Entity* found =
            entities && !uid.empty()
                ? entities->FindEntity([&uid](Entity* e) { return e->IsAlive && e->GUID == uid; })
                : nullptr;
        playerEntity = engine::Handle<Entity>(found);
        playerGuid = found ? found->GUID : std::string();
    }
    if (!Player()) return;
    pointerProxy->ScreenHasTarget = false;
    canCreate = true;
    passRuns = true;
}

void GetCreatePointerTargetsSystem::OnUpdate(int index, Entity* entity,
                                             GetCreatePointerTargetsComponent* component) {
    (void)index;
    if (!passRuns || !Player()) return;
    // A missing property isn't taken as dead; only an existing one that reports so is.
    const BattlePropertyVO* vo = battleProxy->GetProperty(entity->GUID);
    if ((vo && !vo->IsAlive()) || !component->DetectionStatus() ||
        !component->DetectionOccStatus()) {
        stayDestroyComponent.emplace_back(entity);
        return;
    }
    const bool inView = IsInView(entity->Position());
    // Set before the arrow check below, so a target that already has an arrow counts as in view
    // too.
    if (inView) pointerProxy->ScreenHasTarget = true;
    if (entity->GetComponent<CreateScreenPointerComponent>()) return;
    // One arrowless candidate in view closes canCreate for the whole frame, though PostUpdate
    // ignores that for Resuce.
    if (inView && !pointerProxy->CanInScreen())
        canCreate = false;
    else
        canAddComponentList.push_back(entity);
}

void GetCreatePointerTargetsSystem::SortCandidates(bool collect) {
    const glm::vec3 from = Player()->Position();
    auto distance = [&from](Entity* e) { return glm::distance(e->Position(), from); };
    if (collect && !sceneProxy) sceneProxy = Facade().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    auto isLetter = [this, collect](Entity* e) {
        return collect && sceneProxy && sceneProxy->FontInDic(e->GUID);
    };
    std::stable_sort(canAddComponentList.begin(), canAddComponentList.end(),
                     [&](Entity* a, Entity* b) {
                         const bool la = isLetter(a), lb = isLetter(b);
                         // Under Collect, entities in the font dictionary go last: a letter 2
                         // units away sorts behind a non-letter 10 units away.
                         if (la != lb) return !la;
                         return distance(a) < distance(b);
                     });
}

void GetCreatePointerTargetsSystem::PostUpdate(float delta) {
    (void)delta;
    if (pointerProxy && passRuns && Player()) {
        const PointerCreaterType type = pointerProxy->CreateType();
        if (type == PointerCreaterType::Resuce || canCreate) {
            // Limit 3 with 1 live arrow leaves 2. The result can be negative after the limit
            // drops, hence the test before the cast to size_t.
            const int free = pointerProxy->LimitCount() - pointerProxy->GetPointerCount();
            bool give = true;
            if (weakHintSwitch && !pointerProxy->CanInScreen() && !pointerProxy->ScreenHasTarget) {
                // With a wait of 2 and frames of 0.5, the timer reads 0 to 2 over five frames that
                // give nothing, and the sixth, at 2.5, gives and restarts it.
                if (waitingTimer <= pointerProxy->WaitTime()) {
                    waitingTimer += engine::Time::deltaTime();
                    give = false;
                } else {
                    waitingTimer = 0;
                }
            } else {
                waitingTimer = 0;
            }
            if (give && free > 0) {
                SortCandidates(type == PointerCreaterType::Collect);
                const size_t n = std::min(canAddComponentList.size(), static_cast<size_t>(free));
                // Handles: an arrow's announcement may free later candidates.
                std::vector<engine::Handle<Entity>> chosen(canAddComponentList.begin(),
                                                           canAddComponentList.begin() + n);
                for (const auto& ref : chosen)
                    if (Entity* e = ref.Get()) e->AddComponent<CreateScreenPointerComponent>();
            }
        }
    }
    // Raw pointers are meant for this frame only, so the list is emptied even when no arrow was
    // given.
    canAddComponentList.clear();
    // Last marked first; each was marked at most once this pass.
    const std::vector<engine::Handle<Entity>> marked = std::move(stayDestroyComponent);
    stayDestroyComponent.clear();
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        if (Entity* e = it->Get())
            if (auto* c = e->GetComponent<GetCreatePointerTargetsComponent>()) c->Destroy();
}

}  // namespace game
