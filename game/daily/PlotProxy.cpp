#include "game/daily/PlotProxy.h"

#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/PlotDialogueConfigData.h"
#include "game/data/tables/PlotStoryllustrationConfigData.h"
#include "game/data/ui/UIConfig.h"

namespace game {

namespace {

DataTableProxy* Tables() {
    return engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
}

void Open(const UIWindowParams& window, std::any userdata) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(window, std::move(userdata));
}

}  // namespace

const PlotDialogueConfigData* PlotProxy::GetDialogProperty(int dialogId) {
    DataTableProxy* tables = Tables();
    return tables
               ? tables->GetVO<PlotDialogueConfigData>(GameConsts::DataTable::PlotDialog, dialogId)
               : nullptr;
}

const PlotStoryllustrationConfigData* PlotProxy::GetStoryllustrationProperty(int id) {
    DataTableProxy* tables = Tables();
    return tables ? tables->GetVO<PlotStoryllustrationConfigData>(
                        GameConsts::DataTable::PlotStoryllustration, id)
                  : nullptr;
}

void PlotProxy::ShowPlotDialogWindow(int dialogId, PlotDialogType type) {
    if (dialogId == 0) return;
    Open(UIConfig::Plot, std::pair<int, PlotDialogType>(dialogId, type));
}

void PlotProxy::ShowPlotStoryllustrationWindow(int id) {
    if (id == 0) return;
    Open(UIConfig::PlotStoryllustration, id);
}

void PlotProxy::ShowPlotStoryTitleWindow(int id) {
    if (id == 0) return;
    Open(UIConfig::PlotStoryTitle, id);
}

}  // namespace game
