#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void LayoutRebuilder::Rebuild(Transform& root) {
    SceneObject* o = root.sceneObject();
    if (!o->activeInHierarchy()) return;
    for (Transform* c : root.Children()) Rebuild(*c);
    if (ContentSizeFitter* f = o->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit();
    if (LayoutGroup* g = o->GetComponent<LayoutGroup>(); g && g->enabled()) g->SetLayout();
}

}  // namespace engine
