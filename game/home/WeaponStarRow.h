#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct UpgradeStarConsumeData;
struct WeaponData;

// A weapon's star progress as the list card and the property panel both draw it: the spare
// copies (the copy in use is not counted) against the copies the next star costs, or "MAX" and
// a full bar once no further star exists; a full bar turns green.
class WeaponStarRow {
public:
    // A star row that asks for copies: there is a further star.
    static bool HasNextStar(const UpgradeStarConsumeData* row);
    static float Fill(const WeaponData& weapon, const UpgradeStarConsumeData* row);
    static std::string Progress(const WeaponData& weapon, const UpgradeStarConsumeData* row);
    // Spare copies enough for the next star.
    static bool IsReady(const WeaponData& weapon, const UpgradeStarConsumeData* row);
    // Fill, label and the bar and badge sprites of the "Common" atlas; null widgets are skipped.
    static void Show(engine::Image* fill, engine::Image* badge, engine::Text* progress,
                     const WeaponData& weapon, const UpgradeStarConsumeData* row);
    // The bar and badge sprites for a fill.
    static void ShowSprites(engine::Image* fill, engine::Image* badge, float amount);
};

}  // namespace game
