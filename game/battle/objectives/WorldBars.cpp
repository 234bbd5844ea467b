/*
 * Opens world windows over hostages and occupy points. Both openers check the entity and its
 * model, measure the collider to find how far to raise the window, and leave the rest to one
 * shared helper. When the model or the UI manager is absent, the call ends without a window.
 */
#include "game/battle/objectives/WorldBars.h"

#include "engine/mvc/Facade.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/WorldParam.h"
#include "game/battle/objectives/OccupyPointWindowParam.h"
#include "game/battle/state/BattleProxy.h"
#include "game/data/ui/UIConfig.h"

#include <optional>

namespace game {
namespace {

// The height of the model's collider (its own, else the first below it); none without one.
std::optional<float> ColliderHeight(engine::SceneObject* model) {
    auto* collider = model->GetComponent<engine::Collider>();
    if (!collider) collider = model->GetComponentInChildren<engine::Collider>();
    if (!collider) return std::nullopt;
    // A height, not a world y: callers add it to the model's position.
    return collider->bounds().size().y;
}

void Open(const UIWindowParams& entry, engine::SceneObject* model, float raise,
          const char* notification, std::any userdata) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    WorldParam world;
    world.position = model->transform().position() + glm::vec3(0.0f, raise, 0.0f);
    world.rotation = model->transform().rotation();
    world.notification = notification;
    world.userdata = std::move(userdata);
    ui->OpenWindow(entry, std::move(world));
}

}  // namespace

void WorldBars::OpenHostageBar(Entity* hostage) {
    engine::SceneObject* model = hostage ? hostage->sceneObject() : nullptr;
    auto* battle = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    // A non-null model implies a non-null hostage, so GUID can be read here, and the one test of
    // vo below also covers a missing model or proxy.
    BattlePropertyVO* vo = model && battle ? battle->GetProperty(hostage->GUID) : nullptr;
    if (!vo) return;
    const std::optional<float> height = ColliderHeight(model);
    // A collider 1.8 high puts the bar 2.3 above the model's position. The userdata holds the
    // record's pointer, not a copy.
    Open(UIConfig::UIWorld::HostageHpBar, model, height ? *height + 0.5f : 1.5f, CREATEWINDOW, vo);
}

void WorldBars::OpenOccupyPanel(Entity* point, int languageId) {
    engine::SceneObject* model = point ? point->sceneObject() : nullptr;
    if (!model) return;
    // A missing collider counts as height 0, giving 1.5; one 2 high gives 3.5.
    Open(UIConfig::UIWorld::OccupyPointProgress, model, ColliderHeight(model).value_or(0.0f) + 1.5f,
         CREATE_OCCUPYPROGRESS, OccupyPointWindowParam{point->GUID, languageId});
}

}  // namespace game
