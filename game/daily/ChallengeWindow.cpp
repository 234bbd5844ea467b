/*
 * Fills the challenge page by tying four named panels of its list to level types and giving each
 * panel found a ChallengeItem. OnCreate stores the panel pointers and then calls InitPanel, which
 * reads them, so the lookups have to come first. OnDelete clears the pointers before the base
 * class tears the window down.
 */
#include "game/daily/ChallengeWindow.h"

#include "engine/camera/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/daily/ChallengeItem.h"
#include "game/data/tables/LevelType.h"

namespace game {

void ChallengeWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    WidgetLookup find(transform(), "ChallengeWindow", config.name);
    listPanel = find.Find("Panel/Bg2/ChallengeList/Viewport/Content");
    WidgetLookup entries(listPanel, "ChallengeWindow", config.name);
    // The panels are sought below listPanel, so when Content is missing all four become null
    // without a lookup and InitPanel adds nothing.
    goldPanel = listPanel ? entries.Object("GoldChallenge") : nullptr;
    treasureChestPanel = listPanel ? entries.Object("TreasureChestChallenge") : nullptr;
    materialPanel = listPanel ? entries.Object("MaterialChallenge") : nullptr;
    rescuePanel = listPanel ? entries.Object("RescueChallenge") : nullptr;
    InitPanel();
}

void ChallengeWindow::InitPanel() {
    const std::pair<engine::SceneObject*, LevelType> entries[] = {
        {goldPanel, LevelType::Boss},
        {treasureChestPanel, LevelType::TreasureChest},
        {materialPanel, LevelType::Occupy},
        {rescuePanel, LevelType::Rescue},
    };
    // A layout without one of the panels still gets entries for the others. The type travels as
    // the component's userdata.
    for (const auto& [panel, type] : entries)
        if (panel) AddComponent<ChallengeItem>(panel, type);
}

void ChallengeWindow::OnDelete() {
    listPanel = nullptr;
    goldPanel = treasureChestPanel = materialPanel = rescuePanel = nullptr;
    UIWindow::OnDelete();
}

void ChallengeWindow::ApplySafeArea(const engine::Rect& area) {
    UIWindow::ApplySafeArea(area);
    // Height lost to the safe area, cut to a whole number: a screen of 2400 and an area of 2300
    // give h = 100, so the size delta is -100 and the shift -50.
    const int h = static_cast<int>(engine::Screen::height() - area.height);
    if (h <= 0) return;
    if (auto* rect = FindWidget<engine::RectTransform>("Panel/Bg2")) {
        rect->SetSizeDelta({0, static_cast<float>(-h)});
        rect->SetAnchoredPosition({0, static_cast<float>(-(h / 2))});
    }
}

}  // namespace game
