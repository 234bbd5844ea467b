/*
 * Fills and moves one property panel for the weapon named by the WeaponPanelParam it is created
 * with. OnCreate finds the widgets, reads the record and table data and draws them; a level-up or
 * star-up changes the profile, reads the data again through GetWeaponData and redraws the values.
 * Movement is a small state machine: SetMoveState starts a tween, and its completion sets the next
 * state. A panel that ends more than half a screen from the centre position deletes itself.
 * OnDelete clears the members and announces the weapon id through the facade.
 */
#include "game/home/WeaponPropertyComponent.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/WeaponBulletVO.h"
#include "game/data/tables/WeaponDataVO.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/home/VideoPlayerComponent.h"
#include "game/home/WeaponPanelParam.h"
#include "game/home/WeaponStarRow.h"

#include <fmt/format.h>

namespace game {

namespace {

using Tables = GameConsts::DataTable;
constexpr int kStarIcon = 1005;
constexpr float kStarFillSeconds = 1;
constexpr float kGainRiseSeconds = 2;
constexpr float kGainRise = 200;

// Maps channels from 0 to 255 onto 0 to 1 with full alpha: 51 becomes 0.2. The float divisor
// matters, since integer division would give 0 for values below 255.
engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Uses no member of the panel, so Move can still call it after the panel has been destroyed.
void Send(const char* name, std::any body = {}) {
    engine::Facade::Instance().SendNotification(name, std::move(body));
}

}  // namespace

// The value is a fraction: 0.125 gives "+12.5%" and 0.5 gives "+50%". Seven significant digits
// hide float noise, and the g format drops trailing zeros. The zero branch also catches negative
// zero, which would otherwise print with a minus sign.
std::string WeaponPropertyComponent::AdditionText(float value) {
    if (value == 0) return "+0%";
    return fmt::format("+{:.7g}%", value * 100.0f);
}

void WeaponPropertyComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    moveState = PropertyPanelMoveStates::None;
    WidgetLookup find(transform(), "WeaponPropertyComponent", UIConfig::Weapon.name);
    qualityImg = find.Get<engine::Image>("Top/QualityLine");
    qualityBgImg = find.Get<engine::Image>("PropertyBg/QualityImg");
    weaponName = find.Get<engine::Text>("Top/WeaponName");
    weaponTypeIcon = find.Get<engine::Image>("Description/Des1/Icon");
    weaponLine = find.Get<engine::Image>("Description/Des1/Image");
    weaponType = find.Get<engine::Text>("Description/Des1/Name");
    weaponDes = find.Get<engine::Text>("Description/Des1/Description");
    bulletTypeIcon = find.Get<engine::Image>("Description/Des2/Icon");
    BulletLine = find.Get<engine::Image>("Description/Des2/Image");
    bulletType = find.Get<engine::Text>("Description/Des2/Name");
    bullectDes = find.Get<engine::Text>("Description/Des2/Description");
    videoPlayer = find.Object("Description/Video");
    levelLabel = find.Get<engine::Text>("Item/Level/Label");
    level = find.Get<engine::Text>("Item/Level/Num");
    starLabel = find.Get<engine::Text>("Item/StarLevel/Label");
    starFillAmount = find.Get<engine::Image>("Item/StarLevel/FillImg/Fill");
    starLvBg = find.Get<engine::Image>("Item/StarLevel/FillImg/Lv");
    starLv = find.Get<engine::Text>("Item/StarLevel/FillImg/Lv/Label");
    starFillProgress = find.Get<engine::Text>("Item/StarLevel/FillImg/ProgressLabel");
    damageLabel = find.Get<engine::Text>("Item/Damage/Label");
    damageValue = find.Get<engine::Text>("Item/Damage/Value");
    additionLabel = find.Get<engine::Text>("Item/Addition/Label");
    additionValue = find.Get<engine::Text>("Item/Addition/Value");
    engine::SceneObject* eff = find.Object("Item/Addition/Eff");
    textEff = eff ? eff->GetComponentInChildren<engine::Text>(true) : nullptr;
    // The particle systems are searched below the value texts. If there is none the pointer is
    // null, which Restart accepts.
    damageEffect =
        damageValue
            ? damageValue->sceneObject()->GetComponentInChildren<engine::ParticleSystem>(true)
            : nullptr;
    additionEffect =
        additionValue
            ? additionValue->sceneObject()->GetComponentInChildren<engine::ParticleSystem>(true)
            : nullptr;

    // Cleared before the payload is read, so a panel created without a usable param has no weapon
    // and the methods that need one return early.
    weaponId = 0;
    weaponData = nullptr;
    weaponConfig = nullptr;
    player = nullptr;
    if (const auto* p = std::any_cast<WeaponPanelParam>(&data); p && p->data) {
        weaponId = p->data->id;
        // Only the id is taken from the param; the record itself is looked up in the profile.
        weaponData = Live();
        weaponConfig =
            dataProxy ? dataProxy->GetVO<WeaponDataVO>(Tables::Weapon, weaponId) : nullptr;
        if (videoPlayer)
            player = AddComponent<VideoPlayerComponent>(
                videoPlayer, weaponConfig ? weaponConfig->VideoPath : std::string());
        // Must come before InitPanel, which draws from the members set here, and after weaponId
        // and weaponConfig, which it reads.
        GetWeaponData();
        InitPanel();
    }
}

void WeaponPropertyComponent::OnDelete() {
    // Kept aside because weaponId is cleared before the notification that carries it is sent.
    const int id = weaponId;
    qualityImg = qualityBgImg = weaponTypeIcon = weaponLine = bulletTypeIcon = BulletLine = nullptr;
    starFillAmount = starLvBg = nullptr;
    weaponName = weaponType = weaponDes = bulletType = bullectDes = nullptr;
    levelLabel = level = starLabel = starLv = starFillProgress = nullptr;
    damageLabel = damageValue = additionLabel = additionValue = textEff = nullptr;
    videoPlayer = nullptr;
    player = nullptr;
    damageEffect = additionEffect = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    weaponConfig = nullptr;
    weaponData = nullptr;
    upStarConst = nullptr;
    attributeData = {};
    starAttributeData = {};
    moveState = PropertyPanelMoveStates::None;
    weaponId = 0;
    Send(ON_PROPERTYPANEL_DELETE, id);
    UIComponent::OnDelete();
}

// Looks the record up by id each time, so callers renew weaponData before they use it instead of
// relying on a pointer from an earlier call. The result can be null.
WeaponData* WeaponPropertyComponent::Live() const {
    return charProxy ? charProxy->GetPlayerWeapon(weaponId) : nullptr;
}

void WeaponPropertyComponent::SetMoveState(PropertyPanelMoveStates state) {
    // Asking for the current state again does nothing, so a repeated TurnLeft during a move does
    // not start a second tween. The finished tween changes the state, after which the same turn
    // can be started again.
    if (state == moveState) return;
    moveState = state;
    switch (state) {
        case PropertyPanelMoveStates::Rotate:
            Rotate();
            break;
        case PropertyPanelMoveStates::TurnLeft:
        case PropertyPanelMoveStates::TurnRight:
            Move(state);
            break;
        case PropertyPanelMoveStates::WaitForDelete:
            // Done before Destroy, because the scene object is reached through this panel.
            if (engine::SceneObject* o = sceneObject(); o && SceneObjectPool::IsSpawned(o))
                SceneObjectPool::Recycle(o);
            Destroy();  // nothing of this panel may be touched from here on
            break;
        default:
            break;
    }
}

// The members are cleared first, so an early return leaves defaults and not the figures of a
// former level or grade.
void WeaponPropertyComponent::GetWeaponData() {
    weaponData = Live();
    upStarConst = nullptr;
    attributeData = {};
    starAttributeData = {};
    if (!weaponData || !weaponConfig || !dataProxy) return;
    // Grade and level are separate scales. A weapon of level 12 and grade 3 uses 3 for the star
    // costs and the attack addition and 12 for the basic damage.
    upStarConst = dataProxy->GetUpGradeStarData(weaponConfig->WeaponStar, weaponData->grade);
    attributeData = dataProxy->GetWeaponAttribute(weaponConfig->WeaponAttribute, weaponData->level,
                                                  PropertyType::BasicsDamage);
    starAttributeData = dataProxy->GetWeaponAttribute(
        weaponConfig->WeaponStarAttribute, weaponData->grade, PropertyType::AttackAddition);
}

void WeaponPropertyComponent::InitPanel() {
    if (!weaponData) return;
    RefreshIcons();
    RefreshTextLabel();
    RefreshWeaponPropertyValue();
    RefreshWeaponDescritpion();
}

void WeaponPropertyComponent::RefreshIcons() {
    if (!weaponConfig || !weaponData || !dataProxy) return;
    // For the type WeaponBulletType the Damage field holds no damage but the id of a row in the
    // bullet table: a value of 4 selects row 4. Since the lookup goes by grade, the bullet can
    // change with a star-up.
    const WeaponAttribute bullet = dataProxy->GetWeaponAttribute(
        weaponConfig->WeaponStarAttribute, weaponData->grade, PropertyType::WeaponBulletType);
    const auto* bulletRow =
        dataProxy->GetVO<WeaponBulletVO>(Tables::WeaponBullet, static_cast<int>(bullet.Damage));
    if (weaponTypeIcon) UIUtils::LoadIcon(*weaponTypeIcon, weaponConfig->TypeIcon);
    if (bulletTypeIcon && bulletRow) UIUtils::LoadIcon(*bulletTypeIcon, bulletRow->TypeIcon);
    if (weaponLine) {
        // A gun type without a case keeps the colour the line already has.
        switch (weaponConfig->GunType) {
            case WeaponTypeEnum::Rifle:
                weaponLine->color = Rgb(22, 163, 168);
                break;
            case WeaponTypeEnum::Shotgun:
                weaponLine->color = Rgb(39, 88, 188);
                break;
            case WeaponTypeEnum::Sniper:
                weaponLine->color = Rgb(105, 56, 206);
                break;
            default:
                break;
        }
    }
    if (BulletLine && bulletRow) {
        switch (bulletRow->Type) {
            // Physics and Fire share one line colour, although RefreshTextLabel gives them
            // different names.
            case BulletType::Physics:
            case BulletType::Fire:
                BulletLine->color = Rgb(110, 51, 38);
                break;
            case BulletType::Poison:
                BulletLine->color = Rgb(60, 138, 54);
                break;
            case BulletType::Paralysis:
                BulletLine->color = Rgb(97, 92, 20);
                break;
            default:
                break;
        }
    }
}

void WeaponPropertyComponent::RefreshTextLabel() {
    if (!dataProxy) return;
    // Skips a null label, so a widget that was not found does not stop the others from being
    // filled.
    auto set = [this](engine::Text* label, int text) {
        if (label) label->SetText(dataProxy->GetLocalization(text));
    };
    set(levelLabel, 10601);
    set(starLabel, 10606);
    set(damageLabel, 10602);
    set(additionLabel, 10604);
    // The captions above depend on the text table alone; what follows needs the weapon and its
    // row.
    if (!weaponConfig || !weaponData) return;
    set(weaponName, weaponConfig->StrLanguage);
    switch (weaponConfig->GunType) {
        case WeaponTypeEnum::Rifle:
            set(weaponType, 10701);
            break;
        case WeaponTypeEnum::Shotgun:
            set(weaponType, 10702);
            break;
        case WeaponTypeEnum::Sniper:
            set(weaponType, 10703);
            break;
        default:
            break;
    }
    set(weaponDes, weaponConfig->TypeDesc);
    // Repeats the lookup of RefreshIcons, with Damage again read as a row id. The two must stay
    // alike, or the icon and the text could describe different bullets.
    const WeaponAttribute bullet = dataProxy->GetWeaponAttribute(
        weaponConfig->WeaponStarAttribute, weaponData->grade, PropertyType::WeaponBulletType);
    const auto* bulletRow =
        dataProxy->GetVO<WeaponBulletVO>(Tables::WeaponBullet, static_cast<int>(bullet.Damage));
    if (bulletRow) {
        switch (bulletRow->Type) {
            case BulletType::Physics:
                set(bulletType, 10805);
                break;
            case BulletType::Poison:
                set(bulletType, 10801);
                break;
            case BulletType::Paralysis:
                set(bulletType, 10803);
                break;
            case BulletType::Fire:
                set(bulletType, 10802);
                break;
            default:
                break;
        }
    }
    set(bullectDes, bulletRow ? bulletRow->Description : 0);
}

// Draws from the members without reading the tables, so GetWeaponData has to run first after each
// change of level or grade.
void WeaponPropertyComponent::RefreshWeaponPropertyValue() {
    if (!weaponData) return;
    if (level) level->SetText(std::to_string(weaponData->level));
    if (starLv) starLv->SetText(std::to_string(weaponData->grade));
    WeaponStarRow::Show(starFillAmount, starLvBg, starFillProgress, *weaponData, upStarConst);
    // The cast drops the fraction, so a damage of 1234.9 is shown from 1234.
    if (damageValue)
        damageValue->SetText(
            NumberExtend::GetSymbolString(static_cast<int64_t>(attributeData.Damage)));
    // Here Damage holds the attack addition as a fraction, which AdditionText turns into a
    // percentage.
    if (additionValue) additionValue->SetText(AdditionText(starAttributeData.Damage));
}

void WeaponPropertyComponent::RefreshWeaponDescritpion() {
    if (!weaponData || !dataProxy) return;
    glm::vec4 colour{1, 1, 1, 1};
    // The colour is looked up by id and level, not by grade, so the level-up handler calls this
    // method after the level has changed.
    dataProxy->GetWeaponQuality(weaponId, weaponData->level, colour);
    if (qualityImg) qualityImg->color = colour;
    if (qualityBgImg) qualityBgImg->color = colour;
}

void WeaponPropertyComponent::Rotate() {
    engine::Transform* t = transform();
    if (!t) return;
    // Starts from zero each time, so a repeated run covers the whole turn to 20 degrees about x.
    t->SetLocalEulerAngles({0, 0, 0});
    engine::Handle<engine::Trackable> self(this);
    engine::Tween* tween = engine::Tweens::LocalRotate(*t, {20, 0, 0}, MoveSeconds);
    tween->OnComplete([self, this] {
        // The handle is tested first because both the state change and the members behind it need
        // a living panel.
        if (!self.Get()) return;
        SetMoveState(PropertyPanelMoveStates::Static);
        Send(ON_MOVESTOP);
    });
    subscriptions.Keep(tween);
}

void WeaponPropertyComponent::Move(PropertyPanelMoveStates moveType) {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    const float width = static_cast<float>(engine::Screen::width());
    // The target is one screen width from the current position. With a width of 1080, a right turn
    // takes a panel from 0 to 1080, past the limit of 540, and it is deleted; a panel waiting at
    // -1080 arrives at 0 and stays.
    const float to = rect->anchoredPosition().x +
                     (moveType == PropertyPanelMoveStates::TurnRight ? width : -width);
    engine::Handle<engine::Trackable> self(this);
    engine::Handle<engine::RectTransform> moved(rect);
    engine::Tween* tween = engine::UITweens::AnchorPosX(*rect, to, MoveSeconds);
    tween->OnComplete([self, this, moved, moveType, width] {
        engine::RectTransform* r = moved.Get();
        if (!self.Get() || !r) return;
        const float x = r->anchoredPosition().x;
        // On a left turn the panel that stays reports the stop, on a right turn the one that
        // leaves. When an outgoing and an incoming panel move together, the stop is thus sent once
        // in either direction.
        if (moveType == PropertyPanelMoveStates::TurnLeft) {
            if (x < -(width / 2)) {
                SetMoveState(PropertyPanelMoveStates::WaitForDelete);
            } else {
                SetMoveState(PropertyPanelMoveStates::Static);
                Send(ON_MOVESTOP);
            }
        } else if (x > width / 2) {
            SetMoveState(PropertyPanelMoveStates::WaitForDelete);
            Send(ON_MOVESTOP);  // the panel is gone: only the facade is used here
        } else {
            SetMoveState(PropertyPanelMoveStates::Static);
        }
    });
    subscriptions.Keep(tween);
}

// Stops the effect before playing it, so a press during a running effect starts it anew.
void WeaponPropertyComponent::Restart(engine::ParticleSystem* effect) {
    if (!effect) return;
    effect->Stop();
    effect->Play();
}

void WeaponPropertyComponent::OnUpLevelBtnClick() {
    weaponData = Live();
    if (!weaponData || !charProxy) return;
    // The level and the daily task score are both changed before SavePlayerData, so the save
    // includes them.
    charProxy->WeaponUpGrades(weaponId, 1);
    charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::WeaponUpgrade);
    charProxy->SavePlayerData(false);
    // The damage and star data in the members still belong to the old level, so they are read
    // again before the redraw.
    GetWeaponData();
    RefreshWeaponPropertyValue();
    RefreshWeaponDescritpion();
    // Sent only when the upgraded weapon is the equipped one.
    if (charProxy->WeaponId() == weaponId) Send("RRFRESH_WEAPON_REDPOT");
    Restart(damageEffect);
}

void WeaponPropertyComponent::OnUpStartBtnClick() {
    weaponData = Live();
    if (!weaponData || !charProxy) return;
    charProxy->WeaponUpStar(weaponId);
    GetWeaponData();
    RefreshWeaponPropertyValue();
    // The flight starts at the progress text, converted to screen coordinates. Without a camera or
    // that text startPos keeps its default, and the request is sent all the same.
    CollectEffectData fly;
    UIManager* ui = UIManager::Instance();
    engine::Camera* camera = ui ? ui->UICamera() : nullptr;
    if (camera && starFillProgress)
        fly.startPos = camera->WorldToScreenPoint(starFillProgress->transform()->position());
    fly.endPosType = CollectEffectEndPosType::WeaponModel;
    fly.IconId = kStarIcon;
    fly.moveEaseCurve = engine::Ease::OutQuad;
    // Captures nothing, so it can run even if this panel has been deleted before the flight ends.
    fly.onFinishCallBack = [](const std::any&) { Send("WEAPONUPGRADESTAREFF"); };
    Send("OpenCollectEffectCommand", fly);
}

// Plays the star-up on the bar and the gain text. It takes both records because the gain is the
// difference between two grades, while the bar needs only the new one.
void WeaponPropertyComponent::UpStarEff(const WeaponData& before, const WeaponData& after) {
    if (!dataProxy || !weaponConfig) return;
    const UpgradeStarConsumeData* row =
        dataProxy->GetUpGradeStarData(weaponConfig->WeaponStar, after.grade);
    if (starFillAmount) {
        const float to = WeaponStarRow::Fill(after, row);
        // The bar is set to full and then falls to the fill of the new grade: with a new fill of
        // 0.3 it runs from 1 to 0.3 within a second. If the new fill is 1 as well, no tween is
        // made and the bar stays full.
        starFillAmount->SetFillAmount(1);
        WeaponStarRow::ShowSprites(starFillAmount, starLvBg, 1);
        if (to < 1) {
            engine::Tween* fill =
                engine::UITweens::FillAmount(*starFillAmount, to, kStarFillSeconds);
            fill->SetFrom(1.0f)->SetUpdate(true);
            subscriptions.Keep(fill);
        }
    }
    Restart(additionEffect);
    if (!textEff) return;
    // An addition of 0.25 before and 0.5 after gives a gain of 0.25, shown as "+25%".
    const float gain = dataProxy
                           ->GetWeaponAttribute(weaponConfig->WeaponStarAttribute, after.grade,
                                                PropertyType::AttackAddition)
                           .Damage -
                       dataProxy
                           ->GetWeaponAttribute(weaponConfig->WeaponStarAttribute, before.grade,
                                                PropertyType::AttackAddition)
                           .Damage;
    textEff->SetText(AdditionText(gain));
    engine::Transform* parent = textEff->transform()->parent();
    // The node that is shown and hidden sits two levels above the text; if it does not exist, the
    // text still rises.
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    engine::SceneObject* shown = grand ? grand->sceneObject() : nullptr;
    if (shown) shown->SetActive(true);
    engine::RectTransform* label = textEff->sceneObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* panel = rectTransform();
    if (!label || !panel) return;
    // Only a handle to the node is captured, so hiding it does not depend on the panel.
    engine::Handle<engine::SceneObject> hide(shown);
    // The text rises from 0 to 200 above the panel's own anchored y: with the panel at 30 it ends
    // at 230.
    engine::Tween* rise = engine::UITweens::AnchorPosY(
        *label, panel->anchoredPosition().y + kGainRise, kGainRiseSeconds);
    rise->SetFrom(0.0f)->SetUpdate(true);
    rise->OnComplete([hide] {
        if (engine::SceneObject* o = hide.Get()) o->SetActive(false);
    });
    subscriptions.Keep(rise);
}

}  // namespace game
