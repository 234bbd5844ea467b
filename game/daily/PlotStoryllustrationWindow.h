#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/battle/state/PlotRecords.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
class Tween;
}  // namespace engine

namespace game {

class DataTableProxy;
class PlotProxy;

// A full-screen illustration: one picture with a typed introduction, or a comic of up to three
// panels turned by the animation state "PlotStory". Everything here runs on game time.
class PlotStoryllustrationWindow : public UIWindow {
public:
    static constexpr const char* PlotStoryState = "PlotStory";

    engine::SceneObject* singlePlotObj = nullptr;
    engine::Image* storyllustrationImg = nullptr;
    engine::Text* storyllustrationTitle = nullptr;
    engine::Text* storyllustrationIntroduce = nullptr;
    engine::SceneObject* multiplePlotObj = nullptr;
    std::array<engine::Image*, 3> storyImgList{};
    std::array<engine::Text*, 3> storyTxtList{};
    DataTableProxy* dataProxy = nullptr;
    PlotProxy* plotProxy = nullptr;
    const PlotStoryllustrationPropertyVO* plotStoryllustrationPropertyVO = nullptr;
    engine::Handle<engine::Tween> plotTween;
    float doTextSpeed = 1.5f;
    // The page's waits (text start, page turn, close), stopped together with the window.
    std::vector<TimerHandle> pending;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void InitPlot();
    void OnPlotSingleStart(const std::string& plotDialogDec, float playTime);
    void OnPlotSingleComplete();
    void ShowPlotMultipleComplete();

private:
    void After(float seconds, void (PlotStoryllustrationWindow::*step)());
    void TurnPage();
    void StartSingleText();
    void CloseScreen();
    void StopPending();
    int opening = 0;
};

}  // namespace game
