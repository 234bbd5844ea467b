/*
 * Builds a panel for one occupy point and keeps it turned to the camera while the point's status
 * is 1. OnCreate finds the widgets, spawns one pooled label per caption letter and leaves the
 * object hidden; OnUpdate then shows or hides it and starts a letter jump at intervals. The labels
 * are not stored: the children of the text group are the list, from which layout, tweens and
 * recycling all work.
 */
#include "game/battle_ui/OccupyPointWindow.h"

#include "engine/camera/Camera.h"
#include "engine/mvc/Facade.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/objectives/OccupyPointWindowParam.h"
#include "game/battle/state/OccupyDataVO.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/OccupyPointDataVO.h"

#include <fmt/format.h>

namespace game {

namespace {

const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The code point at `i` and its length in bytes; 0xFFFD for a malformed sequence.
char32_t Decode(const std::string& s, size_t i, size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the number of continuation bytes: 0xE4 shifted right by 4 is 0xE, so
    // two more follow. A stray continuation byte matches no case and yields -1.
    int extra = b < 0x80           ? 0
                : (b >> 5) == 0x6  ? 1
                : (b >> 4) == 0xE  ? 2
                : (b >> 3) == 0x1E ? 3
                                   : -1;
    // Stays 1 on each failure, so the caller moves on by one byte and tries to decode again from
    // there.
    length = 1;
    if (extra < 0) return 0xFFFD;
    if (i + static_cast<size_t>(extra) >= s.size() && extra > 0) return 0xFFFD;
    // Keeps only the payload bits of the lead byte, then each further byte adds six. For E4 BD A0
    // the mask 0x0F leaves 0x4, which grows to 0x13D and then to 0x4F60.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) return 0xFFFD;
        cp = (cp << 6) | (c & 0x3F);
    }
    length = static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::vector<std::string> OccupyPointWindow::Letters(const std::string& utf8) {
    std::vector<std::string> letters;
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 1;
        const char32_t cp = Decode(utf8, i, length);
        // Code points above 0xFFFF take two entries, so an "a" followed by one emoji such as
        // U+1F600 gives three letters.
        if (cp > 0xFFFF) {
            // Two UTF-16 units, neither a character alone.
            letters.emplace_back(kReplacement);
            letters.emplace_back(kReplacement);
        } else if (cp == 0xFFFD || (cp >= 0xD800 && cp <= 0xDFFF)) {
            letters.emplace_back(kReplacement);
        } else {
            letters.push_back(utf8.substr(i, length));
        }
        i += length;
    }
    return letters;
}

void OccupyPointWindow::OnCreate(engine::SceneObject* object, std::any data) {
    // The data is passed on without a move because the window parameter is read from it further
    // down.
    UIWindow::OnCreate(object, data);
    WidgetLookup find(transform(), "OccupyPointWindow", config.name);
    fillBar = find.Get<engine::Image>("Progress_Bg/Fillbar");
    progressLabel = find.Get<engine::Text>("Label");
    textGroup = find.Find("TextGroup");
    textGupRect = find.Get<engine::RectTransform>("TextGroup");
    engine::SceneObject* letter = find.Object("TextLabel");
    textLabel = letter ? ChildTemplate::Of(letter) : nullptr;
    auto* letterRect = letter ? letter->GetComponent<engine::RectTransform>() : nullptr;
    letterWidth = letterRect ? letterRect->sizeDelta().x : 0;
    if (textLabel) {
        SceneObjectPool::CreatePool(textLabel);
        letter->SetActive(false);
    }
    engine::Facade& facade = engine::Facade::Instance();
    tableProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    occupyProxy = facade.RetrieveProxy<OccupyProxy>(OccupyProxy::NAME);
    EnableUpdate(true);
    wrench = find.Object("RepairingCarEff");
    hand = find.Object("ExploreEff");
    magnifying_Glass = find.Object("SeekEff");
    box = find.Object("CollectEff");
    shovel = find.Object("ExcavateEff");
    // The order must match the occupy type, which is one-based: type 3 shows marks[2], the
    // magnifying_Glass. Types outside 1 to 5, or a point without a table row, show no mark.
    engine::SceneObject* marks[] = {wrench, hand, magnifying_Glass, box, shovel};
    for (engine::SceneObject* mark : marks)
        if (mark) mark->SetActive(false);
    const auto* param = std::any_cast<OccupyPointWindowParam>(&data);
    UID = param ? param->Uid : std::string();
    SetFillBarValue(0, 100);
    // Starts above JumpInterval (2), so the letters jump on the first frame the panel is shown
    // instead of after a wait.
    timer = 4;
    uiEffect.clear();
    CreateDynamicFont(param ? param->languageId : 0);
    // Hidden from the start; OnUpdate makes it visible once the point's status is 1.
    if (object) object->SetActive(false);
    const OccupyDataVO* point = occupyData();
    const auto* row =
        point && tableProxy ? tableProxy->GetVO<OccupyPointDataVO>("Occupy_C", point->id) : nullptr;
    const int type = row ? static_cast<int>(row->occupyType) : 0;
    if (type >= 1 && type <= 5 && marks[type - 1]) marks[type - 1]->SetActive(true);
}

OccupyDataVO* OccupyPointWindow::occupyData() const {
    return occupyProxy && !UID.empty() ? occupyProxy->GetOccData(UID) : nullptr;
}

void OccupyPointWindow::SetFillBarValue(float value, float maxValue) {
    if (!fillBar) return;
    // Our fix: a point without an upper limit reads 0, not a division by zero.
    const float share = maxValue > 0 ? value / maxValue : 0.0f;
    // Bar and label use the same share: 25 of 40 fills 0.625 and reads "62.50%".
    fillBar->SetFillAmount(share);
    if (progressLabel) progressLabel->SetText(fmt::format("{:.2f}%", share * 100));
}

// Takes each direct child of the text group for a letter, so nothing else may be placed under it.
std::vector<engine::SceneObject*> OccupyPointWindow::Spawned() const {
    std::vector<engine::SceneObject*> letters;
    if (!textGroup) return letters;
    for (int i = 0; i < textGroup->childCount(); ++i)
        letters.push_back(textGroup->GetChild(i)->sceneObject());
    return letters;
}

void OccupyPointWindow::CreateDynamicFont(int languageId) {
    if (!textGroup || !textLabel) return;
    const std::string caption = tableProxy ? tableProxy->GetLocalization(languageId) : "";
    // The list is taken before recycling, so the loop does not depend on a child list that may
    // change under it.
    const std::vector<engine::SceneObject*> old = Spawned();
    for (auto it = old.rbegin(); it != old.rend(); ++it) SceneObjectPool::Recycle(*it);
    for (const std::string& letter : Letters(caption)) {
        engine::SceneObject* label = SceneObjectPool::Spawn(textLabel, textGroup);
        if (!label) continue;
        label->SetActive(true);
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(letter);
    }
    // Runs after the spawning because the group's width follows from the number of children.
    SetBoxPos();
}

// Sizes the group from the template's width and places the letters from its top left corner. With
// five letters 30 wide the group is 150 wide, and the third letter (i = 2) sits at x = 30 * 2 + 40
// = 100.
void OccupyPointWindow::SetBoxPos() {
    const std::vector<engine::SceneObject*> letters = Spawned();
    const float w = letterWidth;
    if (textGupRect) {
        textGupRect->SetSizeDelta({w * letters.size(), textGupRect->sizeDelta().y});
        textGupRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        textGupRect->SetAnchoredPosition({0, 108});
    }
    for (size_t i = 0; i < letters.size(); ++i) {
        auto* rect = letters[i]->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetAnchoredPosition({rect->sizeDelta().x * i + 40, -25});
    }
}

void OccupyPointWindow::OnUpdate(float deltaTime) {
    engine::SceneObject* object = sceneObject();
    if (!object) return;
    if (engine::Camera* main = engine::Camera::main())
        object->transform().LookAt(main->transform()->position());
    // After LookAt the percentage and the caption need half a turn of their own around y, or they
    // would face the opposite way.
    const glm::vec3 turned(0, 180, 0);
    if (progressLabel) progressLabel->transform()->SetLocalEulerAngles(turned);
    if (textGroup) textGroup->SetLocalEulerAngles(turned);
    const OccupyDataVO* point = occupyData();
    if (point && point->status == 1) {
        if (!object->activeSelf()) object->SetActive(true);
        // The timer advances only in frames where the point's status is 1, so time spent hidden
        // does not count towards the next jump.
        if (timer >= JumpInterval) {
            UITween();
            timer = 0;
        } else {
            timer += deltaTime;
        }
    } else if (object->activeSelf()) {
        object->SetActive(false);
    }
}

// Starts a wave: each letter begins 0.1 s after the one before, rises for 0.25 s and falls for
// 0.25 s. The third letter thus starts at 0.2 s and lands at about 0.7 s.
void OccupyPointWindow::UITween() {
    KillAllTween();
    const std::vector<engine::SceneObject*> letters = Spawned();
    for (size_t i = 0; i < letters.size(); ++i) {
        engine::Transform* t = &letters[i]->transform();
        // The label may be gone when the rise completes, so the callback holds a handle and checks
        // it before starting the fall.
        engine::Handle<engine::SceneObject> letter(letters[i]);
        engine::Tween* up = engine::Tweens::LocalMoveY(*t, 20, 0.25f)
                                ->SetEase(engine::Ease::Linear)
                                ->SetDelay(0.1f * static_cast<float>(i))
                                ->OnComplete([letter] {
                                    if (engine::SceneObject* o = letter.Get())
                                        engine::Tweens::LocalMoveY(o->transform(), 0, 0.25f)
                                            ->SetEase(engine::Ease::Linear);
                                });
        uiEffect.emplace_back(up);
    }
}

// Handles of finished tweens can be empty, hence the check. SetBoxPos then puts the letters back
// in their row, so the next wave starts from the layout and not from mid-jump.
void OccupyPointWindow::KillAllTween() {
    for (auto it = uiEffect.rbegin(); it != uiEffect.rend(); ++it)
        if (engine::Tween* t = it->Get()) t->Kill();
    uiEffect.clear();
    SetBoxPos();
}

void OccupyPointWindow::OnDelete() {
    // Updates stop first so that no new wave can start while the tweens are being killed.
    EnableUpdate(false);
    KillAllTween();
    UIWindow::OnDelete();
}

}  // namespace game
