#pragma once

#include "game/data/ui/PopWindow.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Template;
class Text;
}  // namespace engine

namespace game {

class DataTableProxy;
class GlobalDataProxy;

// The pop-up after a level-up: the old and the new level, the remould points that came with it,
// and, once talents are unlocked, a way on to them. It grants nothing: the profile already has.
class LevelUpWindow : public PopWindow {
public:
    static constexpr int LevelUpSound = 7001;

    engine::Transform* level1 = nullptr;  // "LevelDes/Content/Level1"
    engine::Transform* level2 = nullptr;
    engine::Text* rewordLabel = nullptr;
    engine::ScrollRect* rewordList = nullptr;
    engine::Button* okBtn = nullptr;
    engine::Template* itemBox = nullptr;
    DataTableProxy* dataProxy = nullptr;
    GlobalDataProxy* globalProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void LevelShow(int lastLv, int level);
    void OnOkBtnClick();

private:
    void ShowReward(int itemId, int64_t amount);
};

}  // namespace game
