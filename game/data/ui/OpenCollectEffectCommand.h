#pragma once

#include "engine/mvc/Command.h"
#include "game/data/ui/CollectEffectData.h"

#include <glm/vec3.hpp>

namespace game {

// "OpenCollectEffectCommand" with a CollectEffectData: fills in the target and the icon count
// and opens a new "CollectEffect" window for the flight.
class OpenCollectEffectCommand : public engine::Command {
public:
    static constexpr const char* NAME = "OpenCollectEffectCommand";

    void Execute(const engine::Notification& notification) override;

    static void InitCollectEffectData(CollectEffectData& param);
    // The screen point, through the UI camera, of the widget that counts that type; zero when
    // its window is not open.
    static glm::vec3 FindEndPos(CollectEffectEndPosType type);

    // The window (registry name) and the widget's path in it for each target type.
    struct EndWidget {
        const char* windowName;
        const char* path;
    };
    static const EndWidget* EndWidgetOf(CollectEffectEndPosType type);
};

}  // namespace game
