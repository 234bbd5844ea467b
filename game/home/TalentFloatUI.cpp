/*
 * Runs the talent overlay around the hero model. OnCreate finds widgets and proxies, takes the
 * hero's handle and starts updates with nothing selected. EnableTalentDetail and
 * DisableTalentDetail mostly record targets (wantedPoint, wantedYaw, the column offsets,
 * selectedId), and OnUpdate applies them every frame. SetTalentData loads the table rows for a
 * talent's current level and fills the details box and the button from them; OnUpgradeBtnClick
 * spends the currency and goes through SetTalentData again. OnDelete stops updates before it
 * releases the hero and the pointers.
 */
#include "game/home/TalentFloatUI.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIGeometry.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/startup/GameEntry.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/TalentAttribute.h"
#include "game/data/tables/TalentDataVO.h"
#include "game/data/tables/UpgradeConsumeData.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"
#include "game/home/RedpotRules.h"
#include "game/home/TalentComponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using PT = PropertyType;

// Keys for GetLocalization. Some texts take arguments: kLevelText the level, kNextLevelText the
// level plus one, kLimitText the chapter and pass limits. Key 200331 is also the valueText of
// Toggle4, so an edit to that text shows in both places.
constexpr int kNoSelectionText = 20001;
constexpr int kChooseText = 20018;
constexpr int kLevelCaption = 20030;
constexpr int kLevelText = 200301;
constexpr int kNextLevelText = 200331;
constexpr int kUpgradeText = 40004;
constexpr int kLearnText = 20017;
constexpr int kMaxText = 21008;
constexpr int kLimitText = 20002;
constexpr int kShortText = 40014;
// Looked up below the talent's toggle exactly as written, space included. If nothing matches, the
// upgrade goes on without the effect.
constexpr const char* kEffect = "Name/Eff/Effect_yangcheng_ jinengnum/Particle System";

std::string F2(float v) {
    return fmt::format("{:.2f}", v);
}

// Switches the whole object that carries the component, not just the component, and ignores null
// so that callers can pass the result of a failed lookup.
void SetActive(engine::Component* c, bool on) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(on);
}

// The sprite goes to the Image on the same object as the target, here the button's own background;
// an object without an Image is left alone.
void LoadCommonSprite(engine::Component* target, const char* sprite) {
    auto* image = target && target->sceneObject()
                      ? target->sceneObject()->GetComponent<engine::Image>()
                      : nullptr;
    if (!image) return;
    SpriteExtensions::LoadSpriteFromAtlas(image, GameConsts::SpriteAtlas::Common, sprite, {},
                                          [](engine::Image* img, const std::any&) {
                                              if (img) img->SetSprite(nullptr);
                                          });
}

}  // namespace

// The index is the talent id, used alike for toggles, components, bodyPoints and the profile
// records, so rows cannot be reordered freely. Ids 0 to 2 must stay in ContainerLeft and 3 to 5 in
// ContainerRight, because the connecting line is chosen by id < 3. Each bodyPoint has to name a
// child of the hero model.
const std::array<TalentFloatUI::Slot, TalentFloatUI::TalentCount> TalentFloatUI::Slots = {{
    {"Panel/FloatUI/ContainerLeft/Toggle0", 20007, "HeadPoint", 10, -300, -60, 480,
     PT::BuffTimePercentAddition, 20021, 200311, 20031, 20035, false, false},
    {"Panel/FloatUI/ContainerLeft/Toggle1", 20009, "BackPoint", 160, -140, 70, 280,
     PT::HolyGrailDuration, 20022, 200311, 20031, 20035, false, true},
    {"Panel/FloatUI/ContainerLeft/Toggle2", 20006, "RightLegPoint", 270, 150, 360, 80,
     PT::SpeedPercentAddition, 20023, 200321, 20032, 20036, true, true},
    {"Panel/FloatUI/ContainerRight/Toggle3", 20004, "WeaponPoint", 300, -170, 40, -80,
     PT::AttackAddition, 20024, 200321, 20033, 20036, true, true},
    {"Panel/FloatUI/ContainerRight/Toggle4", 20005, "ChestPoint", 350, -120, 90, -280,
     PT::MaxHealth, 20025, 200331, 20034, 20037, false, false},
    {"Panel/FloatUI/ContainerRight/Toggle5", 20008, "LeftHandPoint", 60, 80, 290, -480,
     PT::HolyGrailDamage, 20026, 200321, 20033, 20036, true, true},
}};

// The sign is dropped and both sides have a floor, so the line never shrinks to nothing when the
// pointer is close. A distance of (100, -120) gives 160 by 130: the width is raised to its
// minimum, the height is 120 plus 10.
glm::vec2 TalentFloatUI::LineSize(glm::vec2 distance) {
    return {std::max(std::abs(distance.x), MinLineWidth),
            std::max(std::abs(distance.y) + 10, MinLineHeight)};
}

glm::quat TalentFloatUI::RotateTowards(const glm::quat& from, const glm::quat& to,
                                       float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the absolute dot product gives the
    // shorter angle. Rounding can push it just above 1, where acos would return NaN, hence the
    // cap.
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2 * std::acos(dot));
    // Within reach the target itself is returned, so the turn ends exactly there. The second test
    // keeps a near-zero angle from becoming the divisor below.
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // The fraction is the allowed step over the whole angle: 9 of 90 degrees gives 0.1. A negative
    // step counts as 0 and leaves the rotation as it is.
    return glm::slerp(from, to, std::max(0.0f, maxDegrees) / angle);
}

std::pair<int, std::string> TalentFloatUI::UpgradeTip(PropertyType type, float delta) {
    switch (type) {
        case PT::AttackAddition:
        case PT::HolyGrailDamage:
            return {21005, F2(delta * 100)};
        case PT::SpeedPercentAddition:
            return {21004, F2(delta * 100)};
        case PT::BuffTimePercentAddition:
        case PT::HolyGrailDuration:
            return {21003, F2(delta)};
        case PT::MaxHealth:
            return {21006, fmt::format("{}", delta)};
        default:
            return {21001, fmt::format("{}", delta)};
    }
}

// The order matters: widgets and proxies come first because the helpers work on them, the empty
// selection is set up next, then the hero's points and the texts. Updates are enabled last, when
// everything OnUpdate reads is in place.
void TalentFloatUI::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    floatLayer = FindWidget<engine::RectTransform>("Panel/FloatUI");
    pointer = FindWidget<engine::RectTransform>("Panel/FloatUI/Pointer");
    containerLeft = FindWidget<engine::RectTransform>("Panel/FloatUI/ContainerLeft");
    containerRight = FindWidget<engine::RectTransform>("Panel/FloatUI/ContainerRight");
    lineLeft = FindWidget<engine::Image>("Panel/FloatUI/ContainerLeft/Line");
    lineRight = FindWidget<engine::Image>("Panel/FloatUI/ContainerRight/Line");
    detailsAnimator = FindWidget<engine::Animator>("Panel/Details/Mark");
    // Show and SetDetailsText resolve their paths below this object, so it has to be found before
    // DisableTalentDetail runs. Without it both do nothing.
    engine::SceneObject* box = FindObject("Panel/Details/Mark/Background");
    details = box ? &box->transform() : nullptr;
    remouldLabel = FindWidget<engine::Text>("Panel/Details/Icon/Image/Label");
    upgradeBtn = FindWidget<engine::Button>("Panel/UpgradeBtn");
    GameEntry* entry = GameEntry::Current();
    uiCamera3D = entry ? entry->UICamera3D : nullptr;
    selectedId = -1;

    ClearLines();
    for (int id = 0; id < TalentCount; ++id) {
        engine::SceneObject* toggleObject = FindObject(Slots[id].toggle);
        toggles[id] = toggleObject ? toggleObject->GetComponent<engine::Toggle>() : nullptr;
        // The id travels as an int in the component's userdata, the exact type TalentComponent
        // casts to. A missing toggle leaves a null entry, which is why the later loops test each
        // component.
        components[id] = toggleObject ? AddComponent<TalentComponent>(toggleObject, id) : nullptr;
        if (!components[id]) {
            engine::Log::Error("TalentFloatUI: the template has no {}", Slots[id].toggle);
            continue;
        }
        components[id]->SetLockSprite(false);
        if (components[id]->nameLabel) components[id]->nameLabel->color = engine::Colors::white;
    }
    engine::Handle<engine::Trackable> self(this);
    if (upgradeBtn)
        subscriptions.Listen(upgradeBtn->onClick, [self, this] {
            // The handle covers a window that is already gone, IsOpen one that exists but is
            // closed; in both cases the click is dropped, sound included.
            if (!self.Get() || !IsOpen) return;
            OnUpgradeBtnClick();
            UIUtils::OnButtonSound();
        });

    DisableTalentDetail();
    if (details && details->sceneObject()) details->sceneObject()->SetActive(true);
    Show("Property1", false);
    Show("Property2", false);
    Show("MaxIcon", false);
    Show("Unlock", true);
    if (dataProxy) SetDetailsText("Unlock", dataProxy->GetLocalization(kChooseText));
    if (detailsAnimator) detailsAnimator->SetTrigger("Open");
    if (dataProxy) SetDetailsText("Text", dataProxy->GetLocalization(kNoSelectionText));

    // Only a Handle<Entity> matches; with any other payload the cast gives null and the overlay
    // opens without a hero. The points then stay empty, so OnUpdate moves and turns nothing.
    const auto* hero = std::any_cast<engine::Handle<Entity>>(&data);
    playerEntity = hero ? *hero : engine::Handle<Entity>();
    Entity* entity = playerEntity.Get();
    engine::SceneObject* model = entity ? entity->sceneObject() : nullptr;
    for (int id = 0; id < TalentCount; ++id) {
        engine::Transform* point = model ? model->transform().Find(Slots[id].bodyPoint) : nullptr;
        bodyPoints[id] =
            engine::Handle<engine::SceneObject>(point ? point->sceneObject() : nullptr);
        if (model && !point)
            engine::Log::Error("TalentFloatUI: the hero has no {}", Slots[id].bodyPoint);
    }
    engine::Transform* chest = model ? model->transform().Find("ChestPoint") : nullptr;
    chestPoint = engine::Handle<engine::SceneObject>(chest ? chest->sceneObject() : nullptr);
    // Until a talent is chosen, the pointer and the columns follow the chest, and the hero faces
    // yaw 0.
    wantedPoint = chestPoint;
    wantedYaw = 0;
    leftOffset = 0;
    rightOffset = 90;
    // Applied to the children too, so that the whole model is on the layer named for the 3D UI
    // camera. OnDelete puts it on "Default".
    if (model) model->SetLayerRecursively(engine::Layers::NameToLayer("UICamera3D"));

    if (remouldLabel && charProxy) remouldLabel->SetText(std::to_string(charProxy->Remould()));
    for (int id = 0; id < TalentCount; ++id) {
        TalentComponent* c = components[id];
        if (!c || !c->nameLabel) continue;
        if (dataProxy) c->nameLabel->SetText(dataProxy->GetLocalization(Slots[id].nameText));
        c->nameLabel->sceneObject()->SetActive(false);
    }
    RefreshRedpot();
    UpdateToggleStatus();
    EnableUpdate(true);
}

// Each frame the wanted body point goes from world to screen through uiCamera3D, then into the
// float layer's local space. The pointer takes both coordinates, while the columns keep their x
// and follow only in height. With a local y of 100 and Toggle3's offsets of -170 and 40, the left
// column lands at -70 and the right one at 140.
void TalentFloatUI::OnUpdate(float deltaTime) {
    UIWindow::OnUpdate(deltaTime);
    engine::SceneObject* point = wantedPoint.Get();
    if (point && floatLayer && uiCamera3D) {
        const glm::vec3 screen = uiCamera3D->WorldToScreenPoint(point->transform().position());
        glm::vec2 local{0, 0};
        // The overlay's canvases draw straight onto the screen: no camera for the float layer.
        if (engine::UIGeometry::ScreenPointToLocalPointInRectangle(
                *floatLayer, {screen.x, screen.y}, nullptr, local)) {
            if (containerLeft)
                containerLeft->SetAnchoredPosition(
                    {containerLeft->anchoredPosition().x, local.y + leftOffset});
            if (containerRight)
                containerRight->SetAnchoredPosition(
                    {containerRight->anchoredPosition().x, local.y + rightOffset});
            if (pointer) pointer->SetAnchoredPosition(local);
            // Uses the same split by id as EnableTalentDetail, so the line being sized is the one
            // being faded in; -1 means no line.
            engine::Image* line = selectedId < 0 ? nullptr : selectedId < 3 ? lineLeft : lineRight;
            if (line && pointer) {
                // Transform positions include the canvas scale but a size delta does not, so the
                // distance is divided by it: 300 at a scale of 1.5 makes 200. It is measured after
                // the pointer and columns have moved, so that the line fits this frame's layout.
                const float scale = Canvas() ? Canvas()->scaleFactor() : 1.0f;
                const glm::vec3 d =
                    pointer->transform()->position() - line->transform()->position();
                if (auto* rect = line->sceneObject()->GetComponent<engine::RectTransform>())
                    rect->SetSizeDelta(LineSize(glm::vec2(d.x, d.y) / scale));
            }
        }
    }
    Entity* entity = playerEntity.Get();
    if (entity && entity->IsAlive) {
        // The step depends on elapsed time, not on frame rate: a frame of 0.02 s allows 7.2
        // degrees, and a half turn takes about half a second.
        const glm::quat target = engine::Transform::Euler({0, wantedYaw, 0});
        entity->SetRotation(
            RotateTowards(entity->Rotation(), target, TurnDegreesPerSecond * deltaTime));
    }
}

// Makes a talent the current one. The pointer, columns and hero are not moved here: only their
// targets change, and the next OnUpdate picks them up. The ids outside the table return before
// Slots is indexed.
void TalentFloatUI::EnableTalentDetail(int id) {
    if (details && details->sceneObject()) details->sceneObject()->SetActive(true);
    SetActive(upgradeBtn, true);
    selectedId = id;
    // The previous fade is stopped before a new one starts, so lineFade stands for the only fade
    // in progress and two cannot work on a line's colour at once.
    if (TimerTask* t = lineFade.Get()) t->Stop();
    lineFade = {};
    if (id < 0 || id >= TalentCount) return;
    engine::Image* line = id < 3 ? lineLeft : lineRight;
    if (line) {
        lineFade = UIUtils::FadeInLerp(*line, LineFadeFactor);
        if (auto* rect = line->sceneObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, Slots[id].lineY});
    }
    Show("Property1", true);
    Show("Property2", true);
    wantedPoint = bodyPoints[id];
    wantedYaw = Slots[id].yaw;
    leftOffset = Slots[id].leftOffset;
    rightOffset = Slots[id].rightOffset;
    SetTalentData(id);
}

// Returns the box to its prompt and forgets the selection; OnCreate uses it for the starting state
// as well. With selectedId at -1 and consume null, OnUpgradeBtnClick returns at once.
void TalentFloatUI::DisableTalentDetail() {
    Show("Property1", false);
    Show("Property2", false);
    Show("MaxIcon", false);
    SetActive(upgradeBtn, false);
    Show("Unlock", true);
    if (dataProxy) {
        SetDetailsText("Unlock", dataProxy->GetLocalization(kChooseText));
        SetDetailsText("Text", dataProxy->GetLocalization(kNoSelectionText));
    }
    // The fade has to stop before ClearLines, or its next step could bring the line back after it
    // was made transparent.
    if (TimerTask* t = lineFade.Get()) t->Stop();
    lineFade = {};
    ClearLines();
    // Only the yaw goes back. wantedPoint and the offsets keep their values, so the columns stay
    // where the last talent put them.
    wantedYaw = 0;
    selectedId = -1;
    talentVO = nullptr;
    currentAttribute = nextAttribute = nullptr;
    consume = nullptr;
    talentData = nullptr;
}

void TalentFloatUI::SetTalentData(int id) {
    // Cleared before the lookups so that an early return cannot leave the previous talent's rows
    // behind for the upgrade button to use.
    talentVO = nullptr;
    currentAttribute = nextAttribute = nullptr;
    consume = nullptr;
    talentData = charProxy ? charProxy->GetCharacterTalentData(id) : nullptr;
    talentVO =
        dataProxy ? dataProxy->GetVO<TalentDataVO>(GameConsts::DataTable::TalentData, id) : nullptr;
    if (!talentData || !talentVO) {
        engine::Log::Error("TalentFloatUI::SetTalentData: no profile record or Talent_C row {}",
                           id);
        SetActive(upgradeBtn, false);
        return;
    }
    // A non-null talentVO implies a non-null dataProxy, so it needs no further test here.
    const PropertyType type = Slots[id].type;
    // At level 3 this reads the attribute rows for levels 3 and 4 and the cost row for level 3:
    // the cost of a step is stored under the level it starts from.
    currentAttribute =
        dataProxy->GetTalentAttribute(talentVO->AttributeId, talentData->level, type);
    nextAttribute =
        dataProxy->GetTalentAttribute(talentVO->AttributeId, talentData->level + 1, type);
    consume = dataProxy->GetConsume(talentVO->ConsumeId, talentData->level);
    if (!currentAttribute)
        engine::Log::Error("TalentFloatUI: no TalentAttribute_C row {} at level {}",
                           talentVO->AttributeId, talentData->level);
    SetDetailsBoxInfo(id);
    SetUpgradeBtnInfo();
}

// A percent slot turns 0.25 into 25. The plain format prints the shortest form of the number,
// unlike the fixed two decimals of F2.
std::string TalentFloatUI::Value(const Slot& slot, float value) const {
    return fmt::format("{}", slot.percent ? value * 100 : value);
}

// Fills the box by level. A learned talent shows its present value and, unless it is at the top,
// the next one with the gain; at level 0 only the locked text appears.
void TalentFloatUI::SetDetailsBoxInfo(int id) {
    if (!dataProxy || !talentVO || !talentData || id < 0 || id >= TalentCount) return;
    const Slot& slot = Slots[id];
    Show("MaxIcon", false);
    SetDetailsText("Text", dataProxy->GetLocalization(talentVO->LanguageId));
    // A missing attribute row reads as no value: its texts stay empty.
    const std::optional<float> value =
        currentAttribute ? std::optional<float>(currentAttribute->AttributeNum) : std::nullopt;
    const std::optional<float> next =
        nextAttribute ? std::optional<float>(nextAttribute->AttributeNum) : std::nullopt;
    const int level = talentData->level;
    if (level > 0) {
        // The top level is recognised by a missing cost row or a cost of zero, not by a level
        // number, so the tables decide where a talent ends.
        const bool atMax = !consume || consume->ConsumeNum.Get(1) == 0;
        if (!atMax) {
            std::string after;
            if (value && next) {
                const float delta = *next - *value;
                // The gain gets the same scale as the value. For a percent slot going from 0.2 to
                // 0.25 the text receives 25 and, with deltaF2 set, "5.00".
                const float scale = slot.percent ? 100.0f : 1.0f;
                const std::string deltaText =
                    slot.deltaF2 ? F2(delta * scale) : fmt::format("{}", delta * scale);
                after = dataProxy->GetLocalization(slot.nextText, Value(slot, *next), deltaText);
            }
            SetDetailsText("Property2/After", after);
            SetDetailsText("Property1/After",
                           dataProxy->GetLocalization(kNextLevelText, level + 1));
        }
        SetMaxLevelActive(atMax, true);
        SetDetailsText("Property1/BeforeLv", dataProxy->GetLocalization(kLevelCaption));
        SetDetailsText("Property1/Before", dataProxy->GetLocalization(kLevelText, level));
        SetDetailsText("Property2/Before",
                       value ? dataProxy->GetLocalization(slot.valueText, Value(slot, *value))
                             : std::string());
        SetDetailsText("Property2/BeforeAttr", dataProxy->GetLocalization(slot.attributeText));
    } else {
        SetDetailsText("Unlock", dataProxy->GetLocalization(slot.lockedText));
        SetMaxLevelActive(false, false);
    }
}

// Switches between three looks: top level, learned, and not yet learned. The arrows and "After"
// texts belong to a next level, so they go off at the top.
void TalentFloatUI::SetMaxLevelActive(bool atMax, bool learned) {
    Show("MaxIcon", atMax);
    for (const char* path :
         {"Property1/Arrow", "Property1/After", "Property2/Arrow", "Property2/After"})
        Show(path, !atMax);
    // Property1 and Property2 are left alone here; EnableTalentDetail has already shown both for
    // the selected talent.
    if (atMax) {
        Show("Unlock", false);
        return;
    }
    Show("Property1", learned);
    Show("Property2", learned);
    Show("Unlock", !learned);
}

// Missing data counts as locked, so an upgrade is refused rather than allowed when the limits
// cannot be checked. The stage is converted to its index within the chapter before the comparison.
bool TalentFloatUI::Locked() const {
    if (!consume || !charProxy || !chapterProxy) return true;
    const int chapter = charProxy->Chapter();
    return !RedpotRules::Reached(*consume, chapter,
                                 chapterProxy->GetStageIndex(chapter, charProxy->Stage()));
}

// Works through the button's cases in order: no cost row, top level, chapter limit not reached,
// open. The earlier a case returns, the less the later ones can overwrite.
void TalentFloatUI::SetUpgradeBtnInfo() {
    if (!upgradeBtn || !dataProxy || !charProxy) return;
    engine::Component& btn = *upgradeBtn;
    auto* currency = upgradeBtn->transform()->FindComponent<engine::RectTransform>("Currency");
    auto* currencyImage =
        upgradeBtn->transform()->FindComponent<engine::RectTransform>("Currency/Image");
    // Caption and currency parts are reset first because the cases below change or hide them, and
    // the same button serves every talent.
    UIUtils::SetTextTMP(btn, "Text", dataProxy->GetLocalization(kUpgradeText));
    SetActive(currency, true);
    SetActive(currencyImage, true);
    if (!consume) {
        // Our choice: without a cost row the talent cannot be raised.
        upgradeBtn->SetInteractable(false);
        LoadCommonSprite(upgradeBtn, "btn_gray_big");
        UIUtils::SetTextTMP(btn, "Currency/Text", "");
        return;
    }
    const int64_t cost = consume->ConsumeNum.Get(1);
    if (cost == 0) {
        UIUtils::SetTextTMP(btn, "Text", dataProxy->GetLocalization(kMaxText));
        UIUtils::SetTextTMP(btn, "Currency/Text", std::to_string(charProxy->Remould()));
        SetActive(currency, false);
        // Still clickable at the top level: OnUpgradeBtnClick answers the press with the kMaxText
        // tip.
        upgradeBtn->SetInteractable(true);
        LoadCommonSprite(upgradeBtn, "btn_green_big");
        return;
    }
    // Set before the lock test so that an unlearned talent reads as "learn" whether it is locked
    // or open.
    if (consume->Level == 0)
        UIUtils::SetTextTMP(btn, "Text", dataProxy->GetLocalization(kLearnText));
    if (Locked()) {
        upgradeBtn->SetInteractable(false);
        LoadCommonSprite(upgradeBtn, "btn_gray_big");
        UIUtils::SetTextTMP(
            btn, "Currency/Text",
            dataProxy->GetLocalization(kLimitText, consume->ChaptersLimit, consume->PassLimit));
        // The limit text takes the place of the price, so the currency icon beside it is hidden.
        SetActive(currencyImage, false);
        return;
    }
    upgradeBtn->SetInteractable(true);
    LoadCommonSprite(upgradeBtn, "btn_green_big");
    // A short balance only colours the price; the button stays active and the click explains the
    // shortage. With a cost of 80, a balance of 79 shows red and 80 shows white, matching the
    // check in OnUpgradeBtnClick.
    const char* colour = charProxy->Remould() < cost ? "red" : "white";
    UIUtils::SetTextTMP(btn, "Currency/Text", fmt::format("<color={}>{}</color>", colour, cost));
}

// Repeats the top-level, lock and balance tests against the current profile before anything is
// spent, then upgrades, redraws and reports the gain.
void TalentFloatUI::OnUpgradeBtnClick() {
    if (selectedId < 0 || !consume || !talentData || !dataProxy || !charProxy) return;
    const int64_t cost = consume->ConsumeNum.Get(1);
    if (cost == 0) {
        OpenTips(dataProxy->GetLocalization(kMaxText));
        return;
    }
    if (Locked()) return;
    if (charProxy->Remould() < cost) {
        OpenTips(dataProxy->GetLocalization(kShortText));
        return;
    }
    const int id = selectedId;
    if (engine::SceneObject* toggleObject = FindObject(Slots[id].toggle))
        if (auto* effect = toggleObject->transform().FindComponent<engine::ParticleSystem>(kEffect))
            effect->Play();
    // Has to be worked out before SetTalentData, which replaces both rows with those of the new
    // level. If either row is missing the tip reports a gain of zero.
    const float delta = currentAttribute && nextAttribute
                            ? nextAttribute->AttributeNum - currentAttribute->AttributeNum
                            : 0.0f;
    const auto [tip, increase] = UpgradeTip(Slots[id].type, delta);
    charProxy->TalentUpgrade(id, cost, consume->Exp);
    // Runs after TalentUpgrade so that the rows, the box and the button are taken from the updated
    // record.
    SetTalentData(id);
    if (remouldLabel) remouldLabel->SetText(std::to_string(charProxy->Remould()));
    // All talents are refreshed, not just this one, because they are paid for from the same
    // balance.
    UpdateToggleStatus();
    RefreshRedpot();
    SendNotification(REFRESH_TALENT_REDPOT);
    OpenTips(dataProxy->GetLocalization(tip, increase));
}

void TalentFloatUI::RefreshRedpot() {
    if (!charProxy || !dataProxy || !chapterProxy) return;
    for (const TalentData& talent : charProxy->Talents()) {
        // The records come from the profile, so an id outside the table is skipped instead of
        // indexing past components.
        if (talent.id < 0 || talent.id >= TalentCount || !components[talent.id]) continue;
        if (engine::SceneObject* dot = components[talent.id]->FindObject("Redpot"))
            dot->SetActive(
                RedpotRules::TalentCanUpgrade(*charProxy, *dataProxy, *chapterProxy, talent));
    }
}

void TalentFloatUI::UpdateToggleStatus() {
    if (!charProxy) return;
    for (int id = 0; id < TalentCount; ++id) {
        TalentComponent* c = components[id];
        const TalentData* talent = charProxy->GetCharacterTalentData(id);
        // The lock shows only for a record at level 0; a talent without a record gets no lock.
        if (c && c->lockIcon) c->lockIcon->sceneObject()->SetActive(talent && talent->level == 0);
    }
}

// A path that matches nothing is skipped without a log entry, so a renamed object in the template
// simply stops changing.
void TalentFloatUI::Show(const char* detailsPath, bool on) {
    engine::Transform* t = details ? details->Find(detailsPath) : nullptr;
    if (t && t->sceneObject()) t->sceneObject()->SetActive(on);
}

void TalentFloatUI::SetDetailsText(const char* detailsPath, const std::string& text) {
    engine::Transform* t = details ? details->Find(detailsPath) : nullptr;
    if (auto* label =
            t && t->sceneObject() ? t->sceneObject()->GetComponent<engine::Text>() : nullptr)
        label->SetText(text);
}

void TalentFloatUI::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam{content, 200, {0, 1}, {1, 1, 1, 1}});
}

// Hides the lines by alpha and leaves their objects active, so that a later fade only has to raise
// the colour.
void TalentFloatUI::ClearLines() {
    for (engine::Image* line : {lineLeft, lineRight})
        if (line) line->color = {1, 1, 1, 0};
}

// Updates and the fade stop first, so nothing moves or recolours the widgets during teardown. The
// hero is handled while its handle still resolves, and the base class comes last.
void TalentFloatUI::OnDelete() {
    EnableUpdate(false);
    if (TimerTask* t = lineFade.Get()) t->Stop();
    lineFade = {};
    ClearLines();
    // A hero that has already died or gone is left alone; a live one is destroyed here, so whoever
    // passed it in must not expect to keep it.
    if (Entity* entity = playerEntity.Get(); entity && entity->IsAlive) {
        if (engine::SceneObject* model = entity->sceneObject())
            model->SetLayerRecursively(engine::Layers::NameToLayer("Default"));
        entity->Destroy();
    }
    playerEntity = {};
    wantedPoint = {};
    chestPoint = {};
    bodyPoints = {};
    selectedId = -1;
    // These point at data held by the proxies, so they are dropped, not deleted.
    talentVO = nullptr;
    currentAttribute = nextAttribute = nullptr;
    consume = nullptr;
    talentData = nullptr;
    components = {};
    toggles = {};
    floatLayer = pointer = containerLeft = containerRight = nullptr;
    lineLeft = lineRight = nullptr;
    detailsAnimator = nullptr;
    details = nullptr;
    remouldLabel = nullptr;
    upgradeBtn = nullptr;
    uiCamera3D = nullptr;
    dataProxy = nullptr;
    charProxy = nullptr;
    chapterProxy = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
