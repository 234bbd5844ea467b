/*
 * Resolves child paths under a root and logs an error that tells an absent node from one without
 * the wanted component. A null root reports the path as absent.
 */
#include "game/battle_ui/WidgetLookup.h"

#include "engine/core/Log.h"

namespace game {

engine::Transform* WidgetLookup::Find(const std::string& path) const {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) Missing(path, false);
    return t;
}

void WidgetLookup::Missing(const std::string& path, bool lacksWidget) const {
    if (lacksWidget)
        engine::Log::Error("{}: \"{}\" of window {} lacks its widget", owner, path, window);
    else
        engine::Log::Error("{}: window {} has no \"{}\"", owner, window, path);
}

}  // namespace game
