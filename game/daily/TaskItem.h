#pragma once

#include "framework/app/ui/UIComponent.h"
#include "game/data/profile/DailyTaskData.h"
#include "game/data/tables/DailyTaskConfigData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;

// One row of the daily tasks page: its claim or go button, icon, name, progress and points.
// The row holds the profile's own task record, so a claim changes what the profile saves.
class TaskItem : public UIComponent {
public:
    engine::Button* okBtn = nullptr;        // "OkBtn"
    engine::Text* btnLabel = nullptr;       // "OkBtn/Text"
    engine::SceneObject* redpot = nullptr;  // "OkBtn/Redpot"
    engine::Image* icon = nullptr;          // "Bg/Icon"
    engine::Text* taskName = nullptr;       // "NameBg/Name"
    engine::Text* description = nullptr;    // "Description"
    engine::Text* amount = nullptr;         // "Bg/Amount"
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    DailyTaskData* dailyData = nullptr;  // the profile's record
    DailyTaskConfigData dailyConfigData;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void InitItemData();
    void UpdateBtnClick();
    void OnConfirmBtnClick();
    void Skip(SkipType skipType);

private:
    bool hasRow = false;
};

}  // namespace game
