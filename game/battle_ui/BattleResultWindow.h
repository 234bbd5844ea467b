#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIWindow.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/MissionConfigData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Template;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;
class SceneProxy;
struct PlayerDataVO;

// Ends every level: victory or defeat with its sound, the rewards, and the level's gold paid
// once by the gold button or three times by a rewarded video. Its way out leads home, after a
// survived zombie craze through the opening of the stage's craze chest.
//
// One claim per opening: the first of the gold press and the video reward pays and leaves;
// anything after it pays nothing and leaves no second time.
class BattleResultWindow : public UIWindow {
public:
    static constexpr int VideoSlot = 0;
    static constexpr int VideoGoldFactor = 3;

    engine::SceneObject* defectPanel = nullptr;
    engine::SceneObject* victoryPanel = nullptr;
    engine::Transform* awordGup = nullptr;  // "RewordGroup"
    engine::Template* awardBox = nullptr;   // "IconBox", the cell template
    engine::Button* getGoldBtn = nullptr;
    engine::Button* lookMVBtn = nullptr;
    BattlePropertyVO playerData;
    PlayerDataVO* playerDataVO = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    MissionConfigData missionConfigData;
    SceneProxy* sceneProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    bool playerIsDie = false;
    int64_t goldCount = 0;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitPanel(bool isLose, std::vector<ItemData>& itemIDs);
    void LevelLosePanelInit(std::vector<ItemData>& itemIDs, bool victoryOrDefeat);
    void CreateAward(std::vector<ItemData>& itemIDs);
    int Sort(const ItemData& item1, const ItemData& item2);
    void SetButtonData(bool isMainLevel);

    void OnGetGoldBtnDown();
    void OnLookMVBtnDown();
    void OnVideoShowSuccessHandle(const std::string& successMsg);
    void OnVideoShowFailureHandle();
    void OnBack();
    void OpenTips(const std::string& content);

    bool HasClaimed() const { return claimed; }

private:
    // Adds gold to the profile record and saves at once, so the pay survives the way home.
    void PayGold(int64_t amount);
    std::function<bool()> Unclaimed();

    std::vector<engine::Handle<engine::SceneObject>> cells;
    bool claimed = false;
    int opening = 0;
};

}  // namespace game
