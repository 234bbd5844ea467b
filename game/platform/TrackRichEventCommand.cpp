/*
 * Turns a notification into an analytics event: it checks the body's type, copies the pairs in
 * order and hands them to PlatformManager, which adds the count. A body of another type is logged
 * and dropped.
 */
#include "game/platform/TrackRichEventCommand.h"

#include "engine/core/Log.h"
#include "game/data/profile/TrackRichEventParam.h"
#include "game/platform/EventValues.h"
#include "game/platform/PlatformManager.h"

namespace game {

void TrackRichEventCommand::Execute(const engine::Notification& notification) {
    const auto* param = notification.BodyAs<TrackRichEventParam>();
    if (!param) {
        engine::Log::Warning("TrackRichEventCommand: the body is not a TrackRichEventParam");
        return;
    }
    EventValues values;
    for (const auto& [key, value] : param->values) values.Add(key, value);
    PlatformManager::instance()->trackRichEvent(param->eventName, std::move(values));
}

}  // namespace game
