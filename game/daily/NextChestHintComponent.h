#pragma once

#include "framework/app/ui/UIComponent.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;

// The next stage that gives a chest; an iconId of 0 means none lies ahead.
struct NextChestHintParam {
    int nextChapter = 0;
    int nextStage = 0;  // the stage's position in its chapter ("Level_Num"), not its id
    int iconId = 0;
    void Clear() { *this = {}; }
};

// The stand-by page's hint of the next stage with a chest. Pressed, it opens the detail pop-up.
class NextChestHintComponent : public UIComponent {
public:
    engine::Image* NextChestIcon = nullptr;  // "Icon"
    engine::Text* NextChestLabel = nullptr;  // "Text"
    engine::Button* btn = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    NextChestHintParam nextChestParam;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void RefreshNextChestIcon();
    void OnBtnClick();
};

}  // namespace game
