#pragma once

#include "framework/app/ui/UIWindow.h"
#include "game/data/profile/WeaponData.h"

#include <map>
#include <vector>

namespace engine {
class ScrollRect;
class Template;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class WeaponDetailsComponent;

// The page behind the Weapon tab: one card per owned weapon, the equipped one first. The order
// is made when the page opens and stays while it is open; equipping only redraws the cards.
class WeaponDetailsWindow : public UIWindow {
public:
    static constexpr const char* REFRESH_WEAPON_PROPERTY = "REFRESH_WEAPON_PROPERTY";

    engine::Text* panelTitle = nullptr;
    engine::ScrollRect* weaponList = nullptr;
    engine::SceneObject* weaponItem = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    std::vector<WeaponData> weapons;  // copies, for the order and the neighbours
    std::map<int, WeaponDetailsComponent*> weaponCompoents;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void ApplySafeArea(const engine::Rect& area) override;

    void GetPlayerWeapon();
    bool WeaponSort(const WeaponData& weapon1, const WeaponData& weapon2);
    void GetLastAndNestWeaponId(const WeaponData& data, int& lastId, int& nextId) const;
    void InitPanel();
    void RefreshEquipment();
    void RefreshWeaponProperty();

private:
    engine::Template* itemTemplate = nullptr;
};

}  // namespace game
