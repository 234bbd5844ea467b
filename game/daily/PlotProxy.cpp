/*
 * Copies three plot tables into maps keyed by id and opens or closes the windows that present
 * their entries. OnRegister fetches the table proxy and fills the maps, so lookups give null
 * before it and again after OnRemove. The illustration and title windows are handed a pointer into
 * these maps, while the dialogue window gets only a type and an id. An unknown dialogue id opens
 * no window but still reports PLOT_COMPLETE from a timer task, so a guide is not left waiting.
 */
#include "game/daily/PlotProxy.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerManager.h"
#include "game/daily/GuidanceManager.h"
#include "game/daily/PlotWindow.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/PlotDialogueConfigData.h"
#include "game/data/tables/PlotStoryTitleConfigData.h"
#include "game/data/tables/PlotStoryllustrationConfigData.h"
#include "game/data/ui/UIConfig.h"

namespace game {

namespace {

// The return type follows the map, so a const map gives a pointer to const. The begin() inside
// decltype is not executed, which makes an empty map no problem.
template <typename Map>
auto Lookup(Map& map, int id) -> decltype(&map.begin()->second) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void PlotProxy::OnRegister() {
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    InitPlotData();
}

void PlotProxy::OnRemove() {
    // Pointers handed out by the getters are dangling after this, including those passed to
    // windows.
    m_DialogProperties.clear();
    m_StoryllustrationProperties.clear();
    m_StoryTitleProperties.clear();
}

void PlotProxy::InitPlotData() {
    // Without the table proxy the maps stay empty. A single missing table below skips only its own
    // loop.
    if (!dataProxy) return;
    using Tables = GameConsts::DataTable;
    if (const auto* rows = dataProxy->GetTable<PlotDialogueConfigData>(Tables::PlotDialog))
        for (const auto& [id, row] : *rows) {
            PlotDialogPropertyVO vo;
            vo.plotId = id;
            vo.plotHeadIcon = row.Icon;
            vo.plotDec = row.dialogue;
            vo.nextPlotID = row.NextId;
            vo.startDelayTime = row.StartDelayTime;
            vo.playTime = row.PlayTime;
            vo.delayTime = row.DelayTime;
            vo.plotPos = row.PlotPos;
            vo.isAutoStop = row.isAutoStop;
            SetDialogProperty(std::move(vo));
        }
    if (const auto* rows =
            dataProxy->GetTable<PlotStoryllustrationConfigData>(Tables::PlotStoryllustration))
        for (const auto& [id, row] : *rows) {
            PlotStoryllustrationPropertyVO vo;
            vo.ID = id;
            vo.plotType = row.Type;
            vo.Group = row.Group;
            vo.Next = row.Next;
            vo.strllustration = DataTableProxy::FixEmptyString(row.llustration);
            vo.MultipleImgPath = row.MultipleImgPath;
            vo.title = row.Title;
            vo.introduce = row.Introduce;
            vo.MultipleIntroduce = row.MultipleIntroduce;
            vo.time = row.Time;
            vo.delayTime = row.DelayTime;
            SetStoryllustrationProperty(std::move(vo));
        }
    if (const auto* rows = dataProxy->GetTable<PlotStoryTitleConfigData>(Tables::PlotStoryTitle))
        for (const auto& [id, row] : *rows) {
            PlotStoryTitlePropertyVO vo;
            vo.ID = id;
            vo.title = row.Title;
            vo.introduce = row.Introduce;
            // The title's delayTime is filled from Time, whereas illustration rows carry Time and
            // DelayTime separately.
            vo.delayTime = row.Time;
            SetStoryTitleProperty(std::move(vo));
        }
}

void PlotProxy::SetDialogProperty(PlotDialogPropertyVO vo) {
    // Read before vo is moved, so the key does not come from a moved-from object. A repeated id
    // replaces the earlier entry.
    const int id = vo.plotId;
    m_DialogProperties.insert_or_assign(id, std::move(vo));
}

void PlotProxy::SetStoryllustrationProperty(PlotStoryllustrationPropertyVO vo) {
    const int id = vo.ID;
    m_StoryllustrationProperties.insert_or_assign(id, std::move(vo));
}

void PlotProxy::SetStoryTitleProperty(PlotStoryTitlePropertyVO vo) {
    const int id = vo.ID;
    m_StoryTitleProperties.insert_or_assign(id, std::move(vo));
}

const PlotDialogPropertyVO* PlotProxy::GetDialogProperty(int plotid) {
    return Lookup(m_DialogProperties, plotid);
}

const PlotStoryllustrationPropertyVO* PlotProxy::GetStoryllustrationProperty(int plotid) {
    return Lookup(m_StoryllustrationProperties, plotid);
}

const PlotStoryTitlePropertyVO* PlotProxy::GetStoryTitleProperty(int plotid) {
    return Lookup(m_StoryTitleProperties, plotid);
}

void PlotProxy::ShowPlotDialogWindow(int plotId, PlotDialogType plotDialogType) {
    // Id 0 stands for no plot, here and in the methods below.
    if (plotId == 0) return;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // An open box keeps its own conversation (the window is single): nothing else happens.
    if (ui->GetWindow(UIConfig::Plot.name)) return;
    // Checked before opening, so this method does not open the window for an id that has no entry.
    if (!GetDialogProperty(plotId)) {
        engine::Log::Error("剧情读取出现问题，Id为 = {0} , 类型 = {1}", plotId,
                           static_cast<int>(plotDialogType));
        // The completion goes through a zero-delay timer task instead of being sent directly from
        // this call. The lambda copies the type because it can run after this method has returned.
        // Without a TimerManager no completion is sent.
        if (TimerManager* timers = TimerManager::Instance())
            timers->AddRealtimeOneShotTask(0, [plotDialogType] {
                engine::Facade::Instance().SendNotification(PlotWindow::PLOT_COMPLETE,
                                                            plotDialogType);
                // The box's mediator would have finished the guide's dialogue; there is none.
                if (plotDialogType == PlotDialogType::Guide)
                    GuidanceManager::FinishDialogIfRunning();
            });
        return;
    }
    ui->OpenWindow(UIConfig::Plot, OnPlotDialogData{plotDialogType, plotId});
}

void PlotProxy::ClosePlotDialogWindow(int plotId, PlotDialogType plotDialogType) {
    (void)plotDialogType;
    // The id is only compared with 0; the window is closed whichever conversation it shows.
    if (plotId == 0) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(UIConfig::Plot);
}

void PlotProxy::ShowPlotStoryllustrationWindow(int plotId) {
    if (plotId == 0) return;
    // The std::any holds a pointer to const, not a copy, so the window must cast to exactly that
    // pointer type. For an unknown id the window still opens, with an empty std::any.
    const PlotStoryllustrationPropertyVO* vo = GetStoryllustrationProperty(plotId);
    if (UIManager* ui = UIManager::Instance())
        ui->OpenWindow(UIConfig::PlotStoryllustration, vo ? std::any(vo) : std::any());
}

void PlotProxy::ShowPlotStoryTitleWindow(int plotId) {
    if (plotId == 0) return;
    // Same contract as the illustration window: a borrowed pointer, or an empty std::any when the
    // id is unknown.
    const PlotStoryTitlePropertyVO* vo = GetStoryTitleProperty(plotId);
    if (UIManager* ui = UIManager::Instance())
        ui->OpenWindow(UIConfig::PlotStoryTitle, vo ? std::any(vo) : std::any());
}

}  // namespace game
