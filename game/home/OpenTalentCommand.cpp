/*
 * Opens the talent window or, while the Talent function is locked, sends a tip notification with
 * the localized text instead.
 */
#include "game/home/OpenTalentCommand.h"

#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"

namespace game {

void OpenTalentCommand::Execute(const engine::Notification&) {
    engine::Facade& facade = engine::Facade::Instance();
    auto* global = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);
    // A missing global proxy counts as locked, so it leads to the tip and not to the window.
    if (global && global->IsFuncUnlock(FuncUnlock::Talent)) {
        if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Talent);
        // Returns even when there was no UI manager, so an unlocked player never gets the locked
        // tip.
        return;
    }
    auto* tables = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    if (tables)
        SendNotification("OpenTipsCommand",
                         OpenTipsParam::HomeTip(tables->GetLocalization(LockedText)));
}

}  // namespace game
