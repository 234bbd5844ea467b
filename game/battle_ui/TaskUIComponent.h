#pragma once

#include "framework/app/UIComponent.h"

namespace game {

// The HUD's mission panel on "Panel/Left/Mission". A stand-in until the mission-panels issue
// (#25) builds it: it shows nothing, and a collected letter is marked in its task at once.
class TaskUIComponent : public UIComponent {
public:
    void OnTaskStatusChange(int taskId) { (void)taskId; }
    void HideTaskPanel() {}
    void ShowMessageLight(bool on) { (void)on; }
    void OnResureDie() {}
    // The letter's icon will fly to its slot first; until then it lands at once.
    void OnCollectLetterChange(int itemId) { OnRefreshCollectLetter(itemId); }
    // Marks the first uncollected letter of the item in the task that holds it.
    void OnRefreshCollectLetter(int itemId);
};

}  // namespace game
