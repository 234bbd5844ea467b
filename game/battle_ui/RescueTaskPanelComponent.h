#pragma once

#include "framework/app/ui/UIComponent.h"

#include <string>

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BattlePropertyVO;
class DataTableProxy;

// One hostage row of the rescue panel: its number badge and its health, greyed with text 41112
// once the hostage is dead.
class RescueTaskPanelComponent : public UIComponent {
public:
    static constexpr const char* ONRESUREDIE = "ONRESUREDIE";

    engine::Image* indexName = nullptr;
    engine::Text* status = nullptr;
    engine::Slider* slideBar = nullptr;
    DataTableProxy* dataProxy = nullptr;
    // The hostage's record, looked up by uid each frame: the battle proxy owns it.
    std::string vo;
    int statusType = 0;  // 0 none, 1 alive, 2 dead

    int StatusType() const { return statusType; }
    void SetStatusType(int value);

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;
    void InitPanel();
    void RefreshHealthBar();
    void OnMonsterDie();

private:
    BattlePropertyVO* Record() const;
};

}  // namespace game
