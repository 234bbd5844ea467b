#pragma once

#include "engine/tween/Tween.h"
#include "framework/app/ui/UIComponent.h"
#include "game/battle_ui/BossHealthData.h"

#include <array>
#include <string>

namespace engine {
class Image;
class Sprite;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace game {

class DataTableProxy;
class BattlePropertyVO;

// The boss's health as a stack of coloured bars: the top bar drains in a short tween, the bar
// beneath shows the next bar's colour and the label counts the bars left.
class BossHpBarComponent : public UIComponent {
public:
    static constexpr const char* AtlasPath = "Assets/Main/SpriteAtlas/Battle.spriteatlas";
    static constexpr float DrainSeconds = 0.1f;  // real time
    // Colours cycle through these as bars are lost.
    static constexpr std::array<const char*, 6> bossHpIcon = {
        "boss_fill_hpBar_5", "boss_fill_hpBar_6", "boss_fill_hpBar_1",
        "boss_fill_hpBar_2", "boss_fill_hpBar_3", "boss_fill_hpBar_4"};

    engine::Image* fillBar = nullptr;    // "HealthBar"
    engine::Image* fillBarBg = nullptr;  // "HealthBarBg"
    engine::Text* hpLabel = nullptr;     // "HealthCount"
    engine::TweenHandle healthEff;
    BossHealthData lastData;
    std::array<engine::Sprite*, 6> spriteIcon{};
    engine::SpriteAtlas* battleAtlas = nullptr;
    DataTableProxy* dataProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void BossHealthBar(const BattlePropertyVO& vo);
    void BossHealthBar(const BossHealthData& bossData);
    void OnBossDeath();
    void ReleaseSprite();
    // The atlas load's answer (null when it failed).
    void OnAtlasLoaded(engine::SpriteAtlas* atlas);

    // A boss record's health state by its "NpcConfig_C" row.
    static BossHealthData HealthOf(const BattlePropertyVO& vo, int hpBarCount);

private:
    void SetSprite(engine::Image* image, size_t entry);
};

}  // namespace game
