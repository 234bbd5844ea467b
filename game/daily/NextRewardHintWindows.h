#pragma once

#include "game/data/ui/PopWindow.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;

// Detail of the next sign-in weapon: its name in its quality colour, its day and the days left.
// Closes itself when no weapon lies ahead.
class MainPanelNextSignInRewardWindow : public PopWindow {
public:
    engine::Image* rewardIcon = nullptr;
    engine::Text* rewardName = nullptr;
    engine::Text* hint = nullptr;
    engine::Text* tips = nullptr;
    engine::Text* btnLabel = nullptr;
    engine::Button* confirmBtn = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void RefreshPanel();
    void OnClick();
};

// Detail of the next stage with a chest: the chest, the stage and the stages left.
class MainPanelTreasureBoxHintWindow : public PopWindow {
public:
    engine::Image* bg = nullptr;
    engine::Image* chestIcon = nullptr;
    engine::Text* hintLabel = nullptr;
    engine::Text* tipsLabel = nullptr;
    engine::Button* confirm = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    CharacterProxy* charProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
};

}  // namespace game
