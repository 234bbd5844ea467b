/*
 * Answers what drawing and hit testing need to know about a graphic, reading canvas, fade and
 * filters from the tree on each call. Only the material is kept, once first asked for.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return sceneObject() ? sceneObject()->GetComponentInParent<Canvas>() : nullptr;
}

Material& Graphic::material() {
    if (!materialInstance) {
        // Made for this graphic alone, so changing it affects no other; hasMaterial tells whether
        // this has happened without causing it.
        materialInstance = std::make_unique<Material>();
        materialInstance->name = name() + " (Instance)";
    }
    return *materialInstance;
}

float Graphic::EffectiveAlpha() const {
    return color.a * FadeGroup::AlphaAt(*transform());
}

bool Graphic::IsDrawn() const {
    return isActiveAndEnabled() && canvas() != nullptr;
}

bool Graphic::Raycast(const glm::vec2& screenPoint, Camera* eventCamera) const {
    bool groupsChecked = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        for (const auto& c : t->sceneObject()->Components()) {
            if (!c->isActiveAndEnabled()) continue;
            // Filters on the node and on each ancestor have a veto, so a mask high in the tree can
            // reject a touch on a graphic far below.
            if (auto* filter = dynamic_cast<RaycastFilter*>(c.get()))
                if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        // BlocksRaycastsAt climbs the tree itself, so it is asked once, from the graphic's own
        // node. Asking again from a parent would count groups that a lower group had chosen to
        // ignore.
        if (!groupsChecked) {
            groupsChecked = true;
            if (!FadeGroup::BlocksRaycastsAt(*t)) return false;
        }
    }
    return true;
}

}  // namespace engine
