#pragma once

#include "game/battle/state/PlotDialogType.h"

namespace game {

struct PlotDialogPropertyVO;
struct PlotStoryllustrationPropertyVO;

// What the level director asks of the story proxy ("Game.PlotProxy", which lives above the
// battle): record lookups and the story windows.
class IPlotProxy {
public:
    virtual ~IPlotProxy() = default;
    // Null for an unknown row.
    virtual const PlotDialogPropertyVO* GetDialogProperty(int plotid) = 0;
    virtual const PlotStoryllustrationPropertyVO* GetStoryllustrationProperty(int plotid) = 0;
    // Each shows nothing for 0.
    virtual void ShowPlotDialogWindow(int plotId, PlotDialogType plotDialogType) = 0;
    virtual void ShowPlotStoryllustrationWindow(int plotId) = 0;
    virtual void ShowPlotStoryTitleWindow(int plotId) = 0;
};

}  // namespace game
