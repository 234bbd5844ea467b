/*
 * Combines the fade groups on a node and its ancestors by walking up the tree on each call.
 * Nothing is cached, so a changed field counts from the next query.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

// Visits the enabled groups from `t` upwards until one ignores its parents.
template <typename F>
void EachGroup(const Transform& t, F&& visit) {
    for (const Transform* at = &t; at; at = at->parent()) {
        bool stop = false;
        for (FadeGroup* g : at->sceneObject()->GetComponents<FadeGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            // Only marks the stop, so other groups on the same node are still visited.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) return;
    }
}

}  // namespace

void FadeGroup::SetAlpha(float a) {
    alpha = std::clamp(a, 0.0f, 1.0f);
}

float FadeGroup::AlphaAt(const Transform& t) {
    float a = 1;
    // Alphas of 0.5 on the node and 0.5 on its parent give 0.25; if the node's group ignores its
    // parents, the result is 0.5.
    EachGroup(t, [&](const FadeGroup& g) { a *= g.alpha; });
    return a;
}

bool FadeGroup::BlocksRaycastsAt(const Transform& t) {
    bool blocks = true;
    EachGroup(t, [&](const FadeGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

bool FadeGroup::InteractableAt(const Transform& t) {
    bool on = true;
    EachGroup(t, [&](const FadeGroup& g) { on = on && g.interactable; });
    return on;
}

}  // namespace engine
