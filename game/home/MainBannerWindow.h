#pragma once

#include "engine/tween/Sequence.h"
#include "framework/app/ui/UIWindow.h"
#include "game/data/profile/PlayerDataTranscript.h"
#include "game/data/tables/ShopConfigDataVO.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;
class GlobalDataProxy;
class UIEffectRequestProxy;

// The strip across the top of the home screen: level and experience, stamina, gold and
// diamonds. The figures are buttons that jump to their shop section.
class MainBannerWindow : public UIWindow {
public:
    static constexpr const char* ON_BANNER_SHOPBTN_CLICK = "ON_BANNER_SHOPBTN_CLICK";

    engine::Image* expProgress = nullptr;
    engine::Button* headBtn = nullptr;
    engine::Text* level = nullptr;
    engine::Text* stamina = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* diamond = nullptr;
    engine::Button* staminaBtn = nullptr;
    engine::Button* goldBtn = nullptr;
    engine::Button* diamondBtn = nullptr;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    GlobalDataProxy* globalProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;
    UIEffectRequestProxy* uiEffProxy = nullptr;
    // Experience count-ups queue here one after another; kept alive between gains.
    engine::Handle<engine::Tween> scoreSequence;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void ApplySafeArea(const engine::Rect& area) override;

    void RefreshStamina();
    void UpdateStamina() { RefreshStamina(); }
    void UpdateGold();
    void UpdateDiamond(const PlayerDataTranscript& data);
    void UpDataDiamond_Raw();
    void UpdataLevel(int levelCount);
    void UpdateExp();
    void UpdateExp(float exp, int level, float beforeExp);
    void QuickShopToDocker(ShopType quickType);
    void OpenTips(const std::string& content);
    // Shown while some talent can be upgraded; left as it is while talents are locked.
    void RefreshTalentRedpot();
    void SetTalentRedpot(bool canUpgrade);

private:
    void OnFigureClick(ShopType quickType);
    void SetExpLabel(int exp, int level);
    engine::Text* expLabel = nullptr;
    engine::SceneObject* redpot = nullptr;
};

}  // namespace game
