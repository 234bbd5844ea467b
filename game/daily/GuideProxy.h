#pragma once

#include "engine/mvc/Proxy.h"

#include <vector>

namespace game {

class ChapterProxy;
class CharacterProxy;
class DataTableProxy;
struct GuideDataVO;

// The tutorial's progress: the "Guidance_C" rows, the guides completed (in completion order) and
// the guide started last. Completions wait in memory until one that saves writes them all.
class GuideProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "GuideProxy";
    GuideProxy() : Proxy(NAME) {}

    void OnRegister() override;

    const GuideDataVO* GetData(int guideId) const;
    bool IsCompleted(int guideId) const;
    // Whether the player's progress lies in the guide's window (and its previous guide is done).
    bool CanAction(int guideId) const;
    void CompleteGuide(int guideId, bool save);

    int CurrentGuide() const { return currentGuide; }
    void SetCurrentGuide(int guideId) { currentGuide = guideId; }
    const std::vector<int>& CompletedGuidance() const { return completedGuidance; }

    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    ChapterProxy* chapterProxy = nullptr;

private:
    std::vector<int> completedGuidance;
    int currentGuide = 0;
};

}  // namespace game
