/*
 * Tells the engine the UI sorting layers and which UI components can be created by type name, so
 * it has to run before a template naming one of them is used.
 */
#include "framework/app/ui/AppUIRegistration.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/ui/SortingLayers.h"
#include "framework/app/ui/Empty4Raycast.h"
#include "framework/app/ui/UILayer.h"
#include "framework/app/ui/UILoopScrollRect.h"

namespace game {

void AppUIRegistration::RegisterAll() {
    engine::SortingLayers::Define({UILayerName(UILayer::SceneLayer),
                                   UILayerName(UILayer::Background), UILayerName(UILayer::Default),
                                   UILayerName(UILayer::Info), UILayerName(UILayer::Top)});
    engine::ComponentTypes::Register<Empty4Raycast>(
        "Empty4Raycast", [](Empty4Raycast& e, const engine::FieldSet& f) {
            f.Read("raycastTarget", e.raycastTarget);
        });
    // No field reader is given, so this call sets up no fields to be read from a template.
    engine::ComponentTypes::Register<UILoopScrollRect>("UILoopScrollRect");
}

}  // namespace game
