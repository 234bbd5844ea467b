#pragma once

#include "framework/app/ui/UIComponent.h"
#include "game/home/WeaponPanelParam.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
struct ItemConfigData;
struct WeaponDataVO;

// One card of the weapon list: name and level in the quality colour, type and icon, the star
// row, the equipped marker and a red dot. Tapped, it expands into Equip and Intensify.
class WeaponDetailsComponent : public UIComponent {
public:
    static constexpr const char* ONWEAPONEQIOPMENT = "ONWEAPONEQIOPMENT";

    engine::Image* qualityLine = nullptr;
    engine::Image* itemTypeImg = nullptr;
    engine::Image* itemIcon = nullptr;
    engine::Text* itemName = nullptr;
    engine::SceneObject* starRow = nullptr;  // "FillImg"
    engine::Image* starFill = nullptr;
    engine::Image* starBadge = nullptr;
    engine::Text* starLv = nullptr;
    engine::Text* starProgress = nullptr;
    engine::SceneObject* equipmented = nullptr;
    engine::Text* equipmentedLabel = nullptr;
    engine::SceneObject* btnGup = nullptr;
    engine::Button* equipBtn = nullptr;
    engine::Button* intensifyBtn = nullptr;
    engine::SceneObject* redpot = nullptr;
    engine::SceneObject* intensifyRedpot = nullptr;
    engine::Toggle* itemStatesToggle = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    WeaponData* weaponData = nullptr;  // fetched again by id at every data refresh
    const ItemConfigData* config = nullptr;
    const WeaponDataVO* weaponDataVo = nullptr;
    WeaponPanelParam param;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void RefreshWeaponData();
    void InitPanel();
    void RefreshQuality();
    void RefreshStarLV();
    void RefreshIsEquipted();
    void RefreshRedPot();
    void RefreshToggle();
    void RefreshUIToggleState(bool isOn);
    void ResetToggleIsOn(bool isOn);
    void OnEquipBtn();
    void OnIntensifyBtn();

    // The dot's rule: the equipped weapon's next level is affordable, or a star is ready.
    bool HasRedPot() const;

private:
    int weaponId = 0;
};

}  // namespace game
