#pragma once

#include "engine/core/Handle.h"
#include "framework/kit/SingletonBehaviour.h"

#include <any>
#include <string>

namespace engine {
class TextAsset;
namespace bt {
class BehaviorTreeRunner;
}
}  // namespace engine

namespace game {

class GlobalDataProxy;
class GuideProxy;
class PlotProxy;
class UIWindow;

// Runs the guided tutorial: a behaviour tree whose own tasks start, finish and complete guides
// through this service. The tree ticks every frame whatever the time scale.
class GuidanceManager : public SingletonBehaviour<GuidanceManager> {
public:
    static constexpr const char* RunningGuideId = "RunningGuideId";

    GlobalDataProxy* global = nullptr;
    engine::bt::BehaviorTreeRunner* bTree = nullptr;
    GuideProxy* guideProxy = nullptr;
    PlotProxy* plotProxy = nullptr;
    engine::Handle<UIWindow> window;

    void Initialize();
    void OnExternalLoad(engine::TextAsset* external, const std::any& obj);
    void OnDelete() override;

    void ActionGuide(int guideId);
    void FinishDialog();
    void CompleteGuide();
    bool CanAction(int guideId) const;
    bool IsGuideTargetExist(int guideId) const;
    bool IsCompleted(int guideId) const;
    void ClosePlotDialog();
    void ShopQuickJump(int type);
    bool HasGuidanceRunning() const;
    bool HasForceGuidanceRunning() const;
    void PauseGuide();
    void StopGuide();
    void ResumeGuide();

    // "RunningGuideId" of the tree; 0 without a tree.
    int RunningGuide() const;
    void SetRunningGuide(int guideId);

    // The running tutorial's FinishDialog; nothing when guidance is off.
    static void FinishDialogIfRunning();

private:
    std::string loadedAsset;
};

}  // namespace game
