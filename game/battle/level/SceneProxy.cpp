/*
 * Sends ON_AD_FORCEDLAUNCH when the platform reports a closed video; registering and removing do
 * nothing.
 */
#include "game/battle/level/SceneProxy.h"

namespace game {

SceneProxy::SceneProxy() : Proxy(NAME) {}
SceneProxy::~SceneProxy() = default;

void SceneProxy::OnRegister() {}
void SceneProxy::OnRemove() {}

void SceneProxy::OnReciveFailedHandle() {
    SendNotification("ON_AD_FORCEDLAUNCH");
}

}  // namespace game
