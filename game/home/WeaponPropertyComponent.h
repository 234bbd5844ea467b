#pragma once

#include "framework/app/ui/UIComponent.h"
#include "game/data/tables/WeaponAttribute.h"
#include "game/home/PropertyPanelMoveStates.h"

#include <string>

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class VideoPlayerComponent;
struct UpgradeStarConsumeData;
struct WeaponData;
struct WeaponDataVO;

// One weapon's figures on the upgrade screen: names, types, the preview clip, level, star row,
// damage and the star's attack addition. It tilts in, slides across when the player browses,
// and carries out the level-up and star-up of its weapon with their effects.
class WeaponPropertyComponent : public UIComponent {
public:
    static constexpr const char* ON_PROPERTYPANEL_DELETE = "ON_PROPERTYPANEL_DELETE";
    static constexpr const char* ON_MOVESTOP = "ON_MOVESTOP";
    static constexpr float MoveSeconds = 0.5f;

    engine::Image* qualityImg = nullptr;
    engine::Image* qualityBgImg = nullptr;
    engine::Text* weaponName = nullptr;
    engine::Image* weaponTypeIcon = nullptr;
    engine::Image* weaponLine = nullptr;
    engine::Text* weaponType = nullptr;
    engine::Text* weaponDes = nullptr;
    engine::Image* bulletTypeIcon = nullptr;
    engine::Image* BulletLine = nullptr;
    engine::Text* bulletType = nullptr;
    engine::Text* bullectDes = nullptr;
    engine::SceneObject* videoPlayer = nullptr;
    VideoPlayerComponent* player = nullptr;
    engine::Text* levelLabel = nullptr;
    engine::Text* level = nullptr;
    engine::Text* starLabel = nullptr;
    engine::Image* starFillAmount = nullptr;
    engine::Image* starLvBg = nullptr;
    engine::Text* starLv = nullptr;
    engine::Text* starFillProgress = nullptr;
    engine::Text* damageLabel = nullptr;
    engine::Text* damageValue = nullptr;
    engine::Text* additionLabel = nullptr;
    engine::Text* additionValue = nullptr;
    engine::Text* textEff = nullptr;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    const WeaponDataVO* weaponConfig = nullptr;
    WeaponData* weaponData = nullptr;
    WeaponAttribute attributeData;
    const UpgradeStarConsumeData* upStarConst = nullptr;
    WeaponAttribute starAttributeData;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    PropertyPanelMoveStates MoveState() const { return moveState; }
    void SetMoveState(PropertyPanelMoveStates state);

    void GetWeaponData();
    void InitPanel();
    void RefreshIcons();
    void RefreshTextLabel();
    void RefreshWeaponPropertyValue();
    void RefreshWeaponDescritpion();
    void Move(PropertyPanelMoveStates moveType);
    void Rotate();
    void OnUpLevelBtnClick();
    void OnUpStartBtnClick();
    void UpStarEff(const WeaponData& before, const WeaponData& after);

    int WeaponId() const { return weaponId; }
    // "+15%": the value x 100 with at most 7 significant digits; "+0%" for 0.
    static std::string AdditionText(float value);

private:
    void Restart(engine::ParticleSystem* effect);
    // The live record, fetched by id: the profile's list may have moved since the last look.
    WeaponData* Live() const;

    PropertyPanelMoveStates moveState = PropertyPanelMoveStates::None;
    engine::ParticleSystem* damageEffect = nullptr;
    engine::ParticleSystem* additionEffect = nullptr;
    int weaponId = 0;
};

}  // namespace game
