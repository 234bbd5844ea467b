#pragma once

#include "game/battle/state/PlotDialogType.h"

namespace game {

struct PlotDialogueConfigData;
struct PlotStoryllustrationConfigData;

// What the level director asks of the story proxy ("Game.PlotProxy", which lives above the
// battle): row lookups and the story windows.
class IPlotProxy {
public:
    virtual ~IPlotProxy() = default;
    // None for an unknown row.
    virtual const PlotDialogueConfigData* GetDialogProperty(int dialogId) = 0;
    virtual const PlotStoryllustrationConfigData* GetStoryllustrationProperty(int id) = 0;
    // Each shows nothing for 0.
    virtual void ShowPlotDialogWindow(int dialogId, PlotDialogType type) = 0;
    virtual void ShowPlotStoryllustrationWindow(int id) = 0;
    virtual void ShowPlotStoryTitleWindow(int id) = 0;
};

}  // namespace game
