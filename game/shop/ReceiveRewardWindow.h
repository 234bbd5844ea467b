#pragma once

#include "engine/core/Handle.h"
#include "game/data/ui/PopWindow.h"

#include <vector>

namespace engine {
class Template;
}  // namespace engine

namespace game {

class DataTableProxy;

// A pop-up listing items just received, one row per item with its icon and amount.
class ReceiveRewardWindow : public PopWindow {
public:
    engine::Template* itemBox = nullptr;   // "List/ItemBox": the row template
    engine::Transform* content = nullptr;  // the content of "List/RewordList"
    engine::Button* okBtn = nullptr;       // "List/OkBtn"
    DataTableProxy* dataProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnOkBtnDown();

private:
    std::vector<engine::Handle<engine::SceneObject>> rows;
};

}  // namespace game
