#pragma once

#include "engine/mvc/Command.h"

namespace game {

// "TRACK_RICH_EVENT" from the rooms below this one (the profile's "af_box"): sends the event
// through PlatformManager::trackRichEvent.
class TrackRichEventCommand : public engine::Command {
public:
    void Execute(const engine::Notification& notification) override;
};

}  // namespace game
