#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"
#include "game/battle/state/PlotRecords.h"

#include <any>
#include <string>

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
class Tween;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class PlotProxy;

// The dialogue box: a speaker's head and a typed line, chained by `nextPlotID`. The opening
// animation's event starts the first line ("SHOWPLOTDIALOG"); typing runs on real time, the
// pauses between lines on game time.
class PlotWindow : public UIWindow {
public:
    static constexpr const char* PLOT_COMPLETE = "PLOT_COMPLETE";
    static constexpr const char* OpenState = "PlotOpen";
    static constexpr float RaisedY = 800;

    engine::Text* plotDecText = nullptr;
    engine::Image* plotHeadImg = nullptr;
    engine::RectTransform* plotContainer = nullptr;
    engine::Handle<engine::Tween> plotTween;
    TimerHandle plotDialogTimer;
    CharacterProxy* characterProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    PlotProxy* plotProxy = nullptr;
    const PlotDialogPropertyVO* plotPropertyVO = nullptr;
    PlotDialogType plotDialogType = PlotDialogType::Start;
    engine::Button* nextPlotBtn = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void OnSpriteSuccess(engine::Image* image, const std::any& userData);
    void OnSpriteFailure(engine::Image* image, const std::any& userData);
    void GetPlotDialogData(int plotId);
    void ShowPlotDialog(bool isEnd);
    void OnPlotDialogStartComplete(const std::string& plotDialogDec, float playTime);
    void OnPlotDialogComplete();
    void NextPlot();
    void InitPlotDialogData(const OnPlotDialogData& onPlotDialogData);

private:
    void StopTimer();
    void KillTween();
    bool completeSent = false;  // "PLOT_COMPLETE" goes out once per opening
};

}  // namespace game
