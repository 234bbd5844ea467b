#pragma once

#include "engine/mvc/Proxy.h"
#include "game/battle/state/IPlotProxy.h"

namespace game {

// Story dialogues, titles and illustrations. Row lookups and the story windows; the story
// issue builds the rest of it.
class PlotProxy : public engine::Proxy, public IPlotProxy {
public:
    static constexpr const char* NAME = "Game.PlotProxy";
    PlotProxy() : Proxy(NAME) {}

    const PlotDialogueConfigData* GetDialogProperty(int dialogId) override;
    const PlotStoryllustrationConfigData* GetStoryllustrationProperty(int id) override;
    void ShowPlotDialogWindow(int dialogId, PlotDialogType type) override;
    void ShowPlotStoryllustrationWindow(int id) override;
    void ShowPlotStoryTitleWindow(int id) override;
};

}  // namespace game
