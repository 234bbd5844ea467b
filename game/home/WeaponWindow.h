/*
 * Declares the state and entry points of a window that shows weapons one at a time and lets the
 * player upgrade them. Construction leaves the plain pointers null, and `OnCreate` receives the
 * scene object and the opening data. `weapons` supplies the order for moving between neighbours,
 * `items` maps an int key to a property panel, and `weaponData` with the two consume pointers
 * describes the weapon being worked on. These members are shared by the button handlers, the show
 * and cut methods and the star-up steps, so a change of weapon has to keep them in step.
 */
#pragma once

#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/data/profile/WeaponData.h"
#include "game/home/PropertyPanelMoveStates.h"
#include "game/home/WeaponPanelParam.h"
#include "game/home/WeaponUpgradeCost.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
// Forward declarations are enough here because these types appear only as pointers; a source file
// that uses their members needs the full headers.
class Button;
class Template;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class SlideUIComponent;
class UIEffectRequestProxy;
class WeaponModelComponent;
class WeaponPropertyComponent;
struct UpgradeConsumeData;
struct UpgradeStarConsumeData;

// The upgrade screen: one weapon at a time in a property panel over its turning 3D model, the
// Upgrade and Star-up buttons that grow it, and arrows and a swipe that slide to its neighbours
// in the weapon list's order.
class WeaponWindow : public UIWindow {
public:
    static constexpr const char* REFRESH_WEAPON_REDPOT = "RRFRESH_WEAPON_REDPOT";
    static constexpr const char* TURN_RIGHT_WEAPON = "TURN_RIGHT_WEAPON";
    static constexpr const char* TURN_LEFT_WEAPON = "TURN_LEFT_WEAPON";
    static constexpr const char* UPSTAR_EFFECT = "UPSTAR_EFFECT";
    static constexpr const char* WEAPONUPGRADESTAREFF = "WEAPONUPGRADESTAREFF";
    static constexpr const char* STARTUPWEAPON_UPSTAR = "STARTUPWEAPON_UPSTAR";
    static constexpr const char* ENDWITHWEAPON_UPSTAR = "ENDWITHWEAPON_UPSTART";
    static constexpr float LightSeconds = 0.2f;  // game time, then as long again for the model

    engine::SceneObject* propertyPanel = nullptr;
    engine::Button* leftBtn = nullptr;
    engine::Button* rightBtn = nullptr;
    engine::Button* upStarBtn = nullptr;
    engine::Button* upLevelBtn = nullptr;
    engine::Button* backBtn = nullptr;
    engine::SceneObject* upLvRedpot = nullptr;
    engine::SceneObject* upStarRedpot = nullptr;
    engine::SceneObject* modelPoint = nullptr;
    engine::SceneObject* light = nullptr;
    engine::SceneObject* equipmented = nullptr;
    engine::Text* equipmentedLabel = nullptr;
    engine::Transform* propertyGup = nullptr;
    engine::Transform* upgradeItemGroup = nullptr;
    // Being separate copies, these entries do not follow a later change to the weapon they were
    // copied from.
    std::vector<WeaponData> weapons;  // copies, for the order and the neighbours
    // The map holds raw pointers, so erasing an entry does not destroy the panel. Looking up a
    // missing key with [] would insert a null entry; use find to test for one.
    std::map<int, WeaponPropertyComponent*> items;
    SlideUIComponent* sliderComponent = nullptr;
    WeaponData* weaponData = nullptr;
    // Both cost records are pointers to const: the window can read them but cannot alter them
    // through these members.
    const UpgradeConsumeData* upLevelConsume = nullptr;
    const UpgradeStarConsumeData* upStarConsume = nullptr;
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    UIEffectRequestProxy* transcriptProxy = nullptr;
    WeaponPanelParam weaponParam;
    WeaponModelComponent* subWindow = nullptr;
    TimerHandle lightTimer;
    TimerHandle modelTimer;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void OnFocus(bool tf) override;

    void GetPlayerWeapon();
    // As a non-static member it needs a window object, so a standard algorithm can take it only
    // through a lambda or a bind.
    bool WeaponSort(const WeaponData& weapon1, const WeaponData& weapon2);
    void GetLastAndNestWeaponId(const WeaponData& data, int& lastId, int& nextId) const;
    void RefreshCutBtn();
    void ShowWeapon(PropertyPanelMoveStates moveType);
    // A bare number such as ShowWeapon(0) picks this overload, because an integer converts to
    // float but not to an enum.
    void ShowWeapon(float delay);
    void OnModelLoaded();
    void CutToLeft();
    void CutToRight();
    void SetConsumeData(WeaponData* data);
    void RefreshLevelBtnLabel();
    void RefreshUpStarBtnLabel();
    void OnUpLevelBtnClick();
    void UpgradeLevelDetection(const WeaponUpgradeCost::Shortage& insufficientMaterial);
    void OpenMaterialNotEnoughWindow(const WeaponUpgradeCost::Shortage& needMaterial,
                                     int64_t needDiamond);
    void OnPopWindowCallback(const std::any& data);
    void OnUpStarBtnLevel();
    void UpgradeEffect();
    static void OnWeaponUpgrade(const std::any& data);
    // Takes two records so that old and new values can be compared; the caller must copy the old
    // one before the weapon changes, or both would read the same.
    void WeaponUpStarEff(const WeaponData& before, const WeaponData& after);
    void OnWeaponUpStarBegin();
    void OnWeaponUpStarEnd();
    void OpenTips(const std::string& content);
    void OnPropertyPanelDelete(int weaponId);

private:
    void Cut(int neighbourId, PropertyPanelMoveStates moveType);
    // Const for the window only: the panel it returns can still be modified.
    WeaponPropertyComponent* ShownPanel() const;
    engine::Template* panelTemplate = nullptr;
};

}  // namespace game
