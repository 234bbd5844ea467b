#pragma once

#include "framework/app/ui/UIWindow.h"

#include <string>

namespace engine {
class Image;
}

namespace game {

class BattlePropertyVO;
class DataTableProxy;

// The health bar floating above one hostage; it closes itself (through its mediator) on the
// first frame its hostage is dead.
class HostageHpProgressWindow : public UIWindow {
public:
    engine::Image* indexImg = nullptr;
    engine::Image* fillImg = nullptr;
    bool isDie = false;
    // The hostage's record by uid: the battle proxy owns it and may drop it first.
    std::string battleVo;
    DataTableProxy* dataProxy = nullptr;
    engine::SceneObject* alternatorIcon = nullptr;
    engine::SceneObject* personIcon = nullptr;

    const std::string& UID() const { return battleVo; }

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnUpdate(float deltaTime) override;
    void RefreshHpBar();
    void OnHostageInteractive();

private:
    BattlePropertyVO* Record() const;
    engine::SceneObject* Bar() const;
};

}  // namespace game
