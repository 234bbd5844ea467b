/*
 * Grants the contents of a chest to the profile and then shows them. The drops are credited one by
 * one by item type, except weapons, which are collected and added together so that the result can
 * be handed to the window. The same drop list is then moved into the window's parameters, and the
 * profile is saved last. Granting does not depend on the window: without a UI manager the items
 * are still credited and saved.
 */
#include "game/shop/OpenPackCommand.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/records/IntMap.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropPack.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/shop/OpenPackParam.h"
#include "game/shop/OpenPackWindow.h"

namespace game {

void OpenPackCommand::Execute(const engine::Notification& notification) {
    auto* tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    auto* character =
        engine::Facade::Instance().RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    const auto* param = notification.BodyAs<OpenPackCommandParam>();
    if (!param) return;
    if (!tables || !character) {
        engine::Log::Error("OpenPackCommand: the tables or the profile are not registered");
        return;
    }
    std::vector<DropItem> items = param->isFixRewardTreasureBox
                                      ? DropPack::OpenFixRewardPack(*tables, param->packId)
                                      : DropPack::OpenPack(*tables, param->packId);

    // Maps a weapon to the number of copies to add. Two rolled drops that both name weapon 7 add 2
    // copies, and a fixed drop with type 7 and item 3 adds 3.
    IntMap<int> weapons;
    for (const DropItem& drop : items) {
        if (!drop.vo) {
            // Nothing says what to grant; the window skips it too.
            engine::Log::Error("Error item in pack: {}", drop.ToString());
            continue;
        }
        switch (drop.vo->ItemType) {
            case ItemType::GOLD:
                character->PlayerAddGold(drop.item);
                break;
            case ItemType::STRENGTH:
                character->PlayerAddStaminaFromItem(drop.item);
                break;
            case ItemType::WEAPON:
                // Our choice: a fixed list names the weapon in `type` and its copies in `item`;
                // a rolled weapon is one copy of weapon `item`.
                if (param->isFixRewardTreasureBox)
                    weapons.Set(drop.type, weapons.Get(drop.type) + static_cast<int>(drop.item));
                else
                    weapons.Set(static_cast<int>(drop.item),
                                weapons.Get(static_cast<int>(drop.item)) + 1);
                break;
            case ItemType::DIAMOND:
                character->PlayerAddDiamond(drop.item, false);
                break;
            case ItemType::Key:
            case ItemType::Material:
                character->AddItem(drop.type, drop.item);
                break;
            default:
                engine::Log::Error("Error item in pack: {}", drop.ToString());
                break;
        }
    }

    OpenPackParam open;
    open.chest = param->chest;
    // The list is moved, not copied, so the granting loop has to be finished by now; `items` is
    // not read again.
    open.items = std::move(items);
    open.onOpenPackWindowClose = param->onOpenPackPanelCloseCallback;
    open.IsForBag = param->IsForBag;
    UIManager* ui = UIManager::Instance();
    // With no weapon in the pack the bag is closed and the window's weapon result keeps its
    // default.
    if (weapons.empty()) {
        if (ui) ui->CloseWindow(UIConfig::Bag);
    } else {
        // The bag stays: it hides itself while the pack window has the focus.
        open.weapons = character->AddWeapon(weapons);
    }
    // One chest at a time: a second waits for the window showing the first.
    auto* shown =
        ui ? dynamic_cast<OpenPackWindow*>(ui->GetWindow(UIConfig::OpenPack.name)) : nullptr;
    if (shown && (shown->IsOpen || shown->IsLoading))
        shown->Enqueue(std::move(open));
    else if (ui)
        ui->OpenWindow(UIConfig::OpenPack, std::move(open));
    character->OnDailyTaskCurrScoreChange(DailyTaskType::OpenTreasureBox);
    // Saving comes after the grants and the daily task score, so one save covers both.
    character->SavePlayerData(false);
}

}  // namespace game
