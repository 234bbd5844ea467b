/*
 * Fills camera components from field data through one reader lambda per registered type name.
 * Values whose member type differs from the form being read, the enums and the rect, pass through
 * a temporary seeded with the component's present value. Whatever Read leaves untouched is
 * therefore written back unchanged.
 */
#include "engine/camera/CameraComponentTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Layers.h"

#include <fmt/format.h>

namespace engine {

void CameraComponentTypes::RegisterAll() {
    ComponentTypes::Register<Camera>("Camera", [](Camera& c, const FieldSet& f) {
        f.Read("depth", c.depth);
        int flags = static_cast<int>(c.clearFlags);
        f.Read("clearFlags", flags);
        c.clearFlags = static_cast<CameraClearFlags>(flags);
        // The culling mask by layer names, or a number.
        if (const Json* mask = f.Raw("cullingMask")) {
            // An integer is taken as the raw bit mask, so -1 selects all 32 layers.
            if (mask->is_number_integer()) {
                c.cullingMask = mask->get<int>();
            } else if (mask->is_array()) {
                // A list replaces the component's earlier mask instead of adding to it. Layers 3
                // and 5 give 8 | 32 = 40, and an empty list gives 0.
                c.cullingMask = 0;
                for (const Json& n : *mask) {
                    const int layer =
                        n.is_string() ? Layers::NameToLayer(n.get<std::string>()) : -1;
                    // Entries that are not strings arrive here as -1 and share the failure path of
                    // unknown names, which also keeps a negative shift count out of the mask.
                    if (layer < 0)
                        f.Fail(fmt::format("cullingMask names an unknown layer {}",
                                           JsonUtil::Excerpt(n)));
                    else
                        c.cullingMask |= 1 << layer;
                }
            } else {
                f.Fail("field cullingMask must be a number or a list of layer names");
            }
        }
        f.Read("orthographic", c.orthographic);
        f.Read("orthographicSize", c.orthographicSize);
        f.Read("fieldOfView", c.fieldOfView);
        f.Read("nearClipPlane", c.nearClipPlane);
        f.Read("farClipPlane", c.farClipPlane);
        // The four numbers are x, y, width and height, so the last two are sizes and not the far
        // corner: 0.5, 0, 0.5, 1 spans x from 0.5 to 1.
        glm::vec4 r(c.rect.x, c.rect.y, c.rect.width, c.rect.height);
        f.Read("rect", r);
        c.rect = Rect(r.x, r.y, r.z, r.w);
        f.Read("backgroundColor", c.backgroundColor);
        int type = static_cast<int>(c.renderType);
        f.Read("renderType", type);
        c.renderType = static_cast<CameraRenderType>(type);
    });
    ComponentTypes::Register<VirtualCamera>("VirtualCamera",
                                            [](VirtualCamera& v, const FieldSet& f) {
                                                f.Read("priority", v.priority);
                                                f.Read("followOffset", v.followOffset);
                                                f.Read("damping", v.damping);
                                                f.Read("fieldOfView", v.fieldOfView);
                                            });
    // No reader is passed because CameraBrain declares no fields to fill.
    ComponentTypes::Register<CameraBrain>("CameraBrain");
}

}  // namespace engine
