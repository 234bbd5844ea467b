/*
 * Loads a behaviour tree from a text asset, runs it on the manager's own scene object and gives
 * the tree's tasks the calls that start and complete guides. The running guide's id lives in the
 * tree's variable, the last started one in GuideProxy: ActionGuide sets both, CompleteGuide reads
 * the proxy's and zeroes the tree's. Starting a guide opens the overlay and the dialogue its row
 * asks for; FinishDialog then completes the guide or has the overlay show its finger. Initialize
 * has to run first, since it fetches the proxies and the runner that the other methods test for
 * null.
 */
#include "game/daily/GuidanceManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/AutoReleaseManager.h"
#include "framework/kit/ResourceManager.h"
#include "game/daily/GuidanceWindow.h"
#include "game/daily/GuideProxy.h"
#include "game/daily/PlotProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/GuideDataVO.h"
#include "game/data/tables/ShopConfigDataVO.h"
#include "game/data/ui/UIConfig.h"
#include "game/platform/PlatformManager.h"

namespace game {

namespace {

void Track(const char* key, int guideId) {
    if (PlatformManager* platform = PlatformManager::instance())
        platform->trackRichEvent("af_tutorial", EventValues{{key, std::to_string(guideId)}});
}

// The open window of that name; null while it is missing or still loading.
UIWindow* OpenWindow(const std::string& name) {
    UIManager* ui = UIManager::Instance();
    UIWindow* w = ui ? ui->GetWindow(name) : nullptr;
    return w && w->IsOpen ? w : nullptr;
}

}  // namespace

// The proxies are fetched before the scene object is checked, so questions about guides can be
// answered even when no runner could be made.
void GuidanceManager::Initialize() {
    engine::Facade& facade = engine::Facade::Instance();
    global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    guideProxy = facade.RetrieveProxy<GuideProxy>(GuideProxy::NAME);
    plotProxy = facade.RetrieveProxy<PlotProxy>(PlotProxy::NAME);
    engine::SceneObject* object = sceneObject();
    if (!object) return;
    bTree = object->GetComponent<engine::bt::BehaviorTreeRunner>();
    // A runner already on the object is used again, so a second call adds no second one.
    if (!bTree) bTree = object->AddComponent<engine::bt::BehaviorTreeRunner>();
    // The runner has no tree yet; OnExternalLoad starts it once one is installed. With the restart
    // flag a finished tree begins again, so its conditions are asked over and over and not just
    // once.
    bTree->startWhenEnabled = false;
    bTree->restartWhenComplete = true;
    bTree->behaviorName.clear();
    engine::Trace::Event("startup", "guidance initialized");
    loadedAsset = GameConsts::GuidanceAsset;
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    // The load may end after this manager is gone. The callback reaches it through the handle, and
    // the result is dropped when the handle is empty.
    engine::Handle<GuidanceManager> self(this);
    rm->LoadAssetAsync<engine::TextAsset>(
        loadedAsset,
        [self](engine::TextAsset* asset, const std::any& data) {
            if (GuidanceManager* m = self.Get()) m->OnExternalLoad(asset, data);
        },
        true);
}

// Every failure returns before the runner is touched, so a tree it already holds stays in place.
void GuidanceManager::OnExternalLoad(engine::TextAsset* external, const std::any& obj) {
    if (!bTree) return;
    // A tree that cannot load or parse starts no guide; the game runs on.
    if (!external) {
        engine::Trace::Event("guide", "tree failed {}: not loaded", loadedAsset);
        engine::Log::Error("GuidanceManager: {} did not load", loadedAsset);
        return;
    }
    // Registered before the text is parsed, so the asset is tied to the runner even when the parse
    // fails.
    if (AutoReleaseManager* release = AutoReleaseManager::Instance())
        release->RegistAutoRelease(bTree, external);
    std::string error;
    auto tree = engine::bt::BehaviorTree::FromText(external->text, loadedAsset, error);
    // Without the variable RunningGuide would read 0 for ever and a running guide could not be
    // told from none, so such a tree is refused like one that does not parse.
    if (!tree || !tree->HasVariable(RunningGuideId)) {
        if (tree) error = "no variable RunningGuideId";
        engine::Trace::Event("guide", "tree failed {}: {}", loadedAsset, error);
        engine::Log::Error("GuidanceManager: {}: {}", loadedAsset, error);
        return;
    }
    bTree->DisableBehavior();
    bTree->SetBehavior(std::move(tree));
    engine::Trace::Event("guide", "tree loaded {}", loadedAsset);
    // The tree starts only when `obj` holds a bool that is true. An empty value or another type
    // casts to null, and the tree stays installed but stopped until ResumeGuide.
    const bool* start = std::any_cast<bool>(&obj);
    if (start && *start) bTree->EnableBehavior();
}

// The tree stops while the pointer is still there and before the base class tears down. Afterwards
// RunningGuide gives 0 and ResumeGuide does nothing.
void GuidanceManager::OnDelete() {
    if (bTree) bTree->DisableBehavior();
    bTree = nullptr;
    SingletonBehaviour::OnDelete();
}

// 0 also stands for a missing variable or one that is not an int, so callers can take anything
// above 0 as a running guide.
int GuidanceManager::RunningGuide() const {
    engine::bt::BehaviorTree* tree = bTree ? bTree->Behavior() : nullptr;
    if (!tree) return 0;
    const auto value = tree->GetVariable(RunningGuideId);
    const int* id = value ? std::get_if<int>(&*value) : nullptr;
    return id ? *id : 0;
}

void GuidanceManager::SetRunningGuide(int guideId) {
    if (engine::bt::BehaviorTree* tree = bTree ? bTree->Behavior() : nullptr)
        tree->SetVariable(RunningGuideId, guideId);
}

// An id without a row opens nothing and leaves both the tree's variable and the proxy's current
// guide as they were.
void GuidanceManager::ActionGuide(int guideId) {
    if (const GuideDataVO* row = guideProxy ? guideProxy->GetData(guideId) : nullptr) {
        // Either flag needs the overlay: ShowBG for its background, ShowType 1 for its hole. With
        // both at 0 only the dialogue runs. The row travels as the window's data, and
        // GuidanceWindow::OnCreate reads it back as exactly a `const GuideDataVO*`.
        if (row->ShowBG == 1 || row->ShowType == 1)
            if (UIManager* ui = UIManager::Instance())
                window = engine::Handle<UIWindow>(ui->OpenWindow(UIConfig::Guide, row));
        if (row->GuideDialog > 0 && plotProxy)
            plotProxy->ShowPlotDialogWindow(row->GuideDialog, PlotDialogType::Guide);
        // Set together with the proxy's current guide below: HasGuidanceRunning reads this one,
        // FinishDialog and CompleteGuide the other.
        SetRunningGuide(guideId);
        engine::Log::Warning("Guide {} is Running", guideId);
        guideProxy->SetCurrentGuide(guideId);
        engine::Trace::Event("guide", "start {}", guideId);
    }
    Track("af_tutorial_start", guideId);
}

// With ShowType 0 there is nothing to tap, so the end of the dialogue ends the guide. Otherwise
// the overlay takes over and the guide goes on running until CompleteGuide is called.
void GuidanceManager::FinishDialog() {
    const GuideDataVO* row = guideProxy ? guideProxy->GetData(guideProxy->CurrentGuide()) : nullptr;
    if (!row) return;
    if (row->ShowType == 0) {
        CompleteGuide();
        return;
    }
    auto* guidance = dynamic_cast<GuidanceWindow*>(window.Get());
    if (!guidance) return;
    // The dialogue can start before the window's template has arrived.
    if (guidance->IsOpen)
        guidance->ShowFinger();
    else
        guidance->showFingerOnCreate = true;
}

// Works on the proxy's current guide, which is not reset here: a later call finds the same row
// again, and GuideProxy does not list the id twice.
void GuidanceManager::CompleteGuide() {
    if (!guideProxy) return;
    const int current = guideProxy->CurrentGuide();
    const GuideDataVO* row = guideProxy->GetData(current);
    if (!row) {
        // Nothing was started: nothing to record.
        engine::Log::Warning("GuidanceManager.CompleteGuide: guide {} has no row", current);
        SetRunningGuide(0);
        if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(UIConfig::Guide);
        window = {};
        return;
    }
    // The entries are looked up by key, counted from 1: with two entries, keys 1 and 2. A key that
    // is not found is skipped.
    for (int key = 1; key <= static_cast<int>(row->FuncUnlock.size()); ++key) {
        const int* func = row->FuncUnlock.Find(key);
        if (!func) continue;
        const auto unlock = static_cast<FuncUnlock>(*func);
        // The number stands in when the enum has no name for it; the name goes to the log only.
        std::string name = std::to_string(*func);
        for (const EnumName& n : EnumNames<FuncUnlock>::names)
            if (n.value == *func) name = n.name;
        engine::Log::Info("Unlock {}", name);
        if (global) global->SetFuncUnlockState(unlock, true);
    }
    guideProxy->CompleteGuide(current, row->Save == 1);
    SetRunningGuide(0);
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(UIConfig::Guide);
    // Dropped so that a later FinishDialog does not talk to the window just closed.
    window = {};
    engine::Trace::Event("guide", "complete {}", current);
    Track("af_tutorial_end", current);
}

// IsOpen is not asked, so a plot window that is still loading holds back new guides too.
bool GuidanceManager::CanAction(int guideId) const {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->GetWindow(UIConfig::Plot.name)) return false;
    return guideProxy && guideProxy->CanAction(guideId);
}

// A widget under a hidden parent counts as missing, the same test ShowFinger makes before it cuts
// the hole. The logged text says that the window does not exist.
bool GuidanceManager::IsGuideTargetExist(int guideId) const {
    const GuideDataVO* row = guideProxy ? guideProxy->GetData(guideId) : nullptr;
    if (!row) return false;
    UIWindow* target = OpenWindow(row->TargetWindow);
    if (!target) {
        engine::Log::Warning("界面不存在 = {}", row->TargetWindow);
        return false;
    }
    engine::SceneObject* widget = target->FindObject(row->TargetComponent);
    return widget && widget->activeInHierarchy();
}

bool GuidanceManager::IsCompleted(int guideId) const {
    return guideProxy && guideProxy->IsCompleted(guideId);
}

void GuidanceManager::ClosePlotDialog() {
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(UIConfig::Plot);
}

void GuidanceManager::ShopQuickJump(int type) {
    engine::Facade::Instance().SendNotification("QUICKJUMP", static_cast<ShopType>(type));
}

bool GuidanceManager::HasGuidanceRunning() const {
    return RunningGuide() > 0;
}

// A running guide with ShowType 0 gives false here, while HasGuidanceRunning gives true for it.
bool GuidanceManager::HasForceGuidanceRunning() const {
    const int id = RunningGuide();
    const GuideDataVO* row = id > 0 && guideProxy ? guideProxy->GetData(id) : nullptr;
    return row && row->ShowType > 0;
}

// The guide is completed, with its unlocks and its record, and not suspended. The tree then halts,
// so no task starts another guide until ResumeGuide; StopGuide leaves the tree running.
void GuidanceManager::PauseGuide() {
    CompleteGuide();
    if (bTree) bTree->DisableBehavior();
}

void GuidanceManager::StopGuide() {
    CompleteGuide();
}

void GuidanceManager::ResumeGuide() {
    if (bTree) bTree->EnableBehavior();
}

void GuidanceManager::FinishDialogIfRunning() {
    if (HasInstance()) Instance()->FinishDialog();
}

}  // namespace game
