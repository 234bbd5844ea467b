#pragma once

#include "engine/mvc/Proxy.h"
#include "game/battle/state/IPlotProxy.h"
#include "game/battle/state/PlotRecords.h"

#include <map>

namespace game {

class DataTableProxy;

// The three story tables as records, and the only way the game opens the story windows.
class PlotProxy : public engine::Proxy, public IPlotProxy {
public:
    static constexpr const char* NAME = "Game.PlotProxy";
    PlotProxy() : Proxy(NAME) {}

    void OnRegister() override;
    void OnRemove() override;

    void InitPlotData();
    void SetDialogProperty(PlotDialogPropertyVO vo);
    void SetStoryllustrationProperty(PlotStoryllustrationPropertyVO vo);
    void SetStoryTitleProperty(PlotStoryTitlePropertyVO vo);

    const PlotDialogPropertyVO* GetDialogProperty(int plotid) override;
    const PlotStoryllustrationPropertyVO* GetStoryllustrationProperty(int plotid) override;
    const PlotStoryTitlePropertyVO* GetStoryTitleProperty(int plotid);

    // A dialogue without a row opens nothing; its "PLOT_COMPLETE" still comes, next frame, so
    // whoever waits on it (the level's reward, a guide's hole) is not left waiting.
    void ShowPlotDialogWindow(int plotId, PlotDialogType plotDialogType) override;
    void ClosePlotDialogWindow(int plotId, PlotDialogType plotDialogType);
    void ShowPlotStoryllustrationWindow(int plotId) override;
    void ShowPlotStoryTitleWindow(int plotId) override;

    std::map<int, PlotDialogPropertyVO> m_DialogProperties;
    std::map<int, PlotStoryllustrationPropertyVO> m_StoryllustrationProperties;
    std::map<int, PlotStoryTitlePropertyVO> m_StoryTitleProperties;
    DataTableProxy* dataProxy = nullptr;
};

}  // namespace game
