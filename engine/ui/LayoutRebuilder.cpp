/*
 * Runs size fitters and layout groups over a UI tree from the leaves up. The tree can be walked at
 * each rebuild, or its layout nodes collected once and rebuilt from that list in the same order.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void LayoutRebuilder::Rebuild(Transform& root) {
    if (root.sceneObject()->activeInHierarchy()) RebuildActive(root);
}

void LayoutRebuilder::RebuildActive(Transform& node) {
    // Below an active node, a child is active exactly when it is active itself.
    for (Transform* c : node.Children())
        if (c->sceneObject()->activeSelf()) RebuildActive(*c);
    RebuildNode(node);
}

void LayoutRebuilder::RebuildNode(Transform& node) {
    SceneObject* o = node.sceneObject();
    if (ContentSizeFitter* f = o->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
    if (LayoutGroup* g = o->GetComponent<LayoutGroup>(); g && g->enabled()) g->SetLayout();
}

void LayoutRebuilder::CollectLayoutNodes(Transform& root, std::vector<Transform*>& out) {
    SceneObject* o = root.sceneObject();
    if (!o->activeSelf()) return;
    for (Transform* c : root.Children()) CollectLayoutNodes(*c, out);
    // Disabled components count too, because RebuildNode tests enabled at each run.
    if (o->GetComponent<ContentSizeFitter>() || o->GetComponent<LayoutGroup>())
        out.push_back(&root);
}

// The list holds plain pointers and activity is not tested again, so collect anew after nodes are
// destroyed, added or switched on or off.
void LayoutRebuilder::RebuildNodes(const std::vector<Transform*>& nodes) {
    for (Transform* t : nodes) RebuildNode(*t);
}

}  // namespace engine
