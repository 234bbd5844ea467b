/*
 * Draws a boss's health as a stack of equal bars, with the front one filled by what is left in it
 * and the next one showing behind. Each new health state is compared with the last one drawn to
 * decide whether the fill slides or jumps. The sprites come from an atlas that loads in the
 * background, and until it arrives the bar works with the looks it was built with. Death hides the
 * bar and forgets the last state, which is also how it starts out.
 */
#include "game/battle_ui/BossHpBarComponent.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/mvc/Facade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/kit/ResourceManager.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/NpcConfigData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Bars of `hp` at `perBar` each: a part-filled bar counts; without a bar size the quotient is 0
// and the rest is all of hp.
int64_t BarsOf(int64_t hp, int64_t perBar) {
    // At 100 per bar, 250 health gives 2 full bars and 50 left, so 3; 200 gives exactly 2. With a
    // bar size of 0, any health counts as one bar.
    const int64_t q = perBar != 0 ? hp / perBar : 0;
    const int64_t r = perBar != 0 ? hp % perBar : hp;
    return r != 0 ? q + 1 : q;
}

// Truncated toward zero, saturated to the integer's range (NaN gives 0).
template <typename Int>
Int Truncated(float value) {
    if (std::isnan(value)) return 0;
    // The largest 64-bit value has no exact double and rounds up to 2^63, which is out of range.
    // Testing with >= catches that value before the cast, where it would be undefined.
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    const double v = std::trunc(static_cast<double>(value));
    if (v <= lo) return std::numeric_limits<Int>::min();
    if (v >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

}  // namespace

void BossHpBarComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    const WidgetLookup find(transform(), "BossHpBarComponent", "HUD");
    fillBar = find.Get<engine::Image>("HealthBar");
    fillBarBg = find.Get<engine::Image>("HealthBarBg");
    hpLabel = find.Get<engine::Text>("HealthCount");
    lastData = {};
    spriteIcon.fill(nullptr);
    battleAtlas = nullptr;
    if (ResourceManager* rm = ResourceManager::Instance()) {
        // The load can finish after this component is gone, so the callback asks the handle before
        // it touches any member.
        engine::Handle<engine::Trackable> self(this);
        rm->LoadAssetAsync<engine::SpriteAtlas>(
            AtlasPath, [self, this](engine::SpriteAtlas* atlas, const std::any&) {
                if (self.Get()) {
                    OnAtlasLoaded(atlas);
                } else if (atlas) {
                    // Deleted while loading: give the reference back.
                    if (ResourceManager* r = ResourceManager::Instance()) r->UnloadAsset(atlas);
                }
            });
    }
    // Starts hidden; the first health state of 1 or more brings the bar up.
    OnBossDeath();
}

void BossHpBarComponent::OnAtlasLoaded(engine::SpriteAtlas* atlas) {
    if (!atlas) return;
    // Returns an atlas held from before, so replacing it doesn't leave its reference behind. A
    // failed load has already left above and changes nothing.
    ReleaseSprite();
    battleAtlas = atlas;
    for (size_t i = 0; i < bossHpIcon.size(); ++i) spriteIcon[i] = atlas->GetSprite(bossHpIcon[i]);
}

BossHealthData BossHpBarComponent::HealthOf(const BattlePropertyVO& vo, int hpBarCount) {
    // Flat bonus first, then the multiplier as an extra share: (1000 + 200) * (0.5 + 1) is 1800,
    // which over 4 bars makes 450 each.
    const float m = (vo.hpMax.basicValue + vo.hpMax.valuePlus) * (vo.hpMax.valueMul + 1);
    BossHealthData d;
    d.hpBarCount = hpBarCount;
    d.everyBarCount = hpBarCount != 0 ? Truncated<int64_t>(m) / hpBarCount : 0;
    d.maxHp = Truncated<int32_t>(m);
    d.personalHp = vo.hp;
    return d;
}

void BossHpBarComponent::BossHealthBar(const BattlePropertyVO& vo) {
    const NpcConfigData* row =
        dataProxy ? dataProxy->GetVO<NpcConfigData>("NpcConfig_C", vo.npcId) : nullptr;
    // An npc without a row gets 0 bars, hence a bar size of 0, and is drawn as a single full bar
    // without a count.
    BossHealthBar(HealthOf(vo, row ? row->hpBarCount : 0));
}

void BossHpBarComponent::BossHealthBar(const BossHealthData& bossData) {
    const int64_t e = bossData.everyBarCount;
    const int64_t h = bossData.personalHp;
    // Zero or negative health is not drawn and leaves the bar as it is; hiding it is left to
    // OnBossDeath.
    if (h < 1) return;
    if (sceneObject()) sceneObject()->SetActive(true);
    const int64_t q = e != 0 ? h / e : 0;
    const int64_t r = e != 0 ? h % e : h;
    const int64_t bars = BarsOf(h, e);
    // Has to be worked out before lastData is overwritten. A maximum of 0 means nothing was drawn
    // yet and gives 0 bars, so the first state jumps to its fill.
    const int64_t lastBars =
        lastData.maxHp != 0 ? BarsOf(lastData.personalHp, lastData.everyBarCount) : 0;
    const float f = fillBar ? fillBar->fillAmount() : 0;
    lastData = bossData;
    // What is left in the front bar. At 100 per bar, 250 leaves 50, while 200 divides evenly and
    // shows a full bar instead of an empty one.
    const int64_t d = r != 0 ? r : (q >= 1 ? e : 0);
    // A bar of size 0 divides to infinity: a full bar.
    const float share = static_cast<float>(d) / static_cast<float>(e);
    const float end = std::isnan(share) ? 1.0f : std::clamp(share, 0.0f, 1.0f);
    // The old slide is stopped before a new fill is set, or it would go on writing its own values
    // over it.
    if (engine::Tween* running = healthEff.Get()) running->Kill(false);
    healthEff.Reset();
    if (fillBar) {
        // Slides only when health drops within the same bar: 250 to 230 at 100 per bar runs from
        // 0.5 to 0.3. From 210 to 190 the front bar changes, so the fill jumps to 0.9; healing
        // jumps too.
        if (lastBars == bars && f > share) {
            healthEff =
                engine::TweenHandle(engine::UITweens::FillAmount(*fillBar, end, DrainSeconds)
                                        ->SetEase(engine::Ease::Linear)
                                        ->SetUpdate(true));
        } else {
            fillBar->SetFillAmount(end);
        }
    }
    // The last bar has nothing behind it and needs no count, so the background and the label are
    // emptied.
    if (bars == 1) {
        SetSprite(fillBar, 1);
        if (fillBarBg) fillBarBg->sceneObject()->SetActive(false);
        if (hpLabel) hpLabel->text.clear();
        return;
    }
    if (fillBarBg) fillBarBg->sceneObject()->SetActive(true);
    if (hpLabel) {
        std::string label;
        DataTableProxy::FormatComposite("X {0}", {std::to_string(bars)}, label);
        hpLabel->text = label;
    }
    // Sprites repeat every six bars and the background takes the entry before the front's. With 7
    // bars the front uses 1 and the back 0; at 6 the front takes 0 and the back 5, so the bar that
    // showed behind moves to the front unchanged.
    const size_t k = static_cast<size_t>(bars % 6);
    SetSprite(fillBar, k);
    SetSprite(fillBarBg, k == 0 ? 5 : k - 1);
}

void BossHpBarComponent::SetSprite(engine::Image* image, size_t entry) {
    // Before the atlas has arrived (or when it failed) the template's looks stay.
    if (image && spriteIcon[entry]) image->SetSprite(spriteIcon[entry]);
}

void BossHpBarComponent::OnBossDeath() {
    if (engine::Tween* running = healthEff.Get()) running->Kill(false);
    healthEff.Reset();
    if (fillBarBg) fillBarBg->sceneObject()->SetActive(false);
    // Without this the next boss would be compared with the dead one and might slide from its
    // fill.
    lastData = {};
    if (sceneObject()) sceneObject()->SetActive(false);
}

void BossHpBarComponent::ReleaseSprite() {
    // Only a held atlas is given back, and the pointer is cleared below, so a second call unloads
    // nothing.
    if (battleAtlas)
        if (ResourceManager* rm = ResourceManager::Instance()) rm->UnloadAsset(battleAtlas, false);
    battleAtlas = nullptr;
    // The sprites belong to the atlas, so their pointers are dropped along with it.
    spriteIcon.fill(nullptr);
}

void BossHpBarComponent::OnDelete() {
    if (engine::Tween* running = healthEff.Get()) running->Kill(false);
    healthEff.Reset();
    lastData = {};
    // Runs while the widget pointers are still set, because it hides the background through one of
    // them.
    OnBossDeath();
    ReleaseSprite();
    fillBar = nullptr;
    fillBarBg = nullptr;
    hpLabel = nullptr;
    UIComponent::OnDelete();
}

}  // namespace game
