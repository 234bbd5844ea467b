/*
 * An override of the load hook must call this one if its task reads sceneProxy.
 */
#include "game/battle/script/SceneConditional.h"

#include "engine/mvc/Facade.h"
#include "game/battle/state/SceneProxy.h"

namespace game {

engine::Facade& SceneConditional::Facade() {
    return engine::Facade::Instance();
}

void SceneConditional::OnAwake() {
    sceneProxy = Facade().RetrieveProxy<SceneProxy>(SceneProxy::NAME);
}

}  // namespace game
