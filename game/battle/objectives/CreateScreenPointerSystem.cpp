/*
 * Checks each arrow against the shared pointer settings during the pass, collects those that have
 * to go, and destroys them once the pass is over.
 */
#include "game/battle/objectives/CreateScreenPointerSystem.h"

#include "game/battle/objectives/GetCreatePointerTargetsSystem.h"
#include "game/battle/objectives/PointerDataProxy.h"

namespace game {

void CreateScreenPointerSystem::OnUpdate(int index, Entity* entity,
                                         CreateScreenPointerComponent* component) {
    (void)index;
    if (!pointerProxy)
        pointerProxy = Facade().RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
    if (!pointerProxy) return;
    bool remove = false;
    if (!pointerProxy->CanInScreen()) {
        // A hostage's arrow depends on that hostage's own position; for other kinds one candidate
        // in view clears the arrows of those out of view too.
        remove = pointerProxy->CreateType() == PointerCreaterType::Resuce
                     ? GetCreatePointerTargetsSystem::IsInView(entity->Position())
                     : pointerProxy->ScreenHasTarget;
    }
    if (remove || component->CanDestroy()) stayDestroyComponent.emplace_back(entity);
}

void CreateScreenPointerSystem::PostUpdate(float delta) {
    (void)delta;
    const std::vector<engine::Handle<Entity>> marked = std::move(stayDestroyComponent);
    stayDestroyComponent.clear();
    // A handle whose entity was freed meanwhile yields null and is skipped.
    for (auto it = marked.rbegin(); it != marked.rend(); ++it)
        if (Entity* e = it->Get())
            if (auto* c = e->GetComponent<CreateScreenPointerComponent>()) c->Destroy();
}

}  // namespace game
