/*
 * Turns a weapon's copy count and its star cost row into a bar fill, a label and sprite names. The
 * readings go through HasNextStar first, so a null row and a cost of 0 end in the same finished
 * state. Show works out the fill once and hands it to ShowSprites, which keeps bar length and
 * colour in step.
 */
#include "game/home/WeaponStarRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "game/data/profile/WeaponData.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/UpgradeStarConsumeData.h"

#include <fmt/format.h>

namespace game {

bool WeaponStarRow::HasNextStar(const UpgradeStarConsumeData* row) {
    return row && row->CostWeaponNum != 0;
}

float WeaponStarRow::Fill(const WeaponData& weapon, const UpgradeStarConsumeData* row) {
    if (!HasNextStar(row)) return 1;
    // HasNextStar has ruled out a divisor of 0. With 4 copies and a cost of 5 this is 3 / 5 = 0.6;
    // it is not capped, so 8 copies give 1.4.
    return static_cast<float>(weapon.count - 1) / static_cast<float>(row->CostWeaponNum);
}

std::string WeaponStarRow::Progress(const WeaponData& weapon, const UpgradeStarConsumeData* row) {
    if (!HasNextStar(row)) return "MAX";
    return fmt::format("{}/{}", weapon.count - 1, row->CostWeaponNum);
}

bool WeaponStarRow::IsReady(const WeaponData& weapon, const UpgradeStarConsumeData* row) {
    return HasNextStar(row) && weapon.count - 1 >= row->CostWeaponNum;
}

void WeaponStarRow::Show(engine::Image* fill, engine::Image* badge, engine::Text* progress,
                         const WeaponData& weapon, const UpgradeStarConsumeData* row) {
    const float amount = Fill(weapon, row);
    if (progress) progress->SetText(Progress(weapon, row));
    if (fill) fill->SetFillAmount(amount);
    ShowSprites(fill, badge, amount);
}

void WeaponStarRow::ShowSprites(engine::Image* fill, engine::Image* badge, float amount) {
    // Tested with >= because spare copies beyond the cost push the amount above 1.
    const bool full = amount >= 1;
    const char* atlas = GameConsts::SpriteAtlas::Common;
    if (fill)
        SpriteExtensions::LoadSpriteFromAtlas(
            fill, atlas, full ? "bar_stargreen_weapon" : "bar_starblue_weapon", {}, {});
    if (badge)
        SpriteExtensions::LoadSpriteFromAtlas(badge, atlas,
                                              full ? "icon_star_green" : "icon_star_blue", {}, {});
}

}  // namespace game
