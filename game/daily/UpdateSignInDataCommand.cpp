/*
 * Turns the profile's current sign-in range into seven day entries and hands them to the sign-in
 * window. Execute calls BuildWeek first and stops if it yields nothing, so the window is not
 * touched without a full week. The same parameter then either refreshes the open window or opens a
 * new one.
 */
#include "game/daily/UpdateSignInDataCommand.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "framework/app/ui/UIManager.h"
#include "game/daily/SignInParams.h"
#include "game/daily/SignInWindow.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/SignInRewardCongfig.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kWeek = 7;
constexpr int kTitleText = 92000;
constexpr int kFirstDayText = 92001;
}  // namespace

std::optional<SignRewardParam> UpdateSignInDataCommand::BuildWeek() {
    engine::Facade& facade = engine::Facade::Instance();
    auto* tables = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    auto* character = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    SignInData* sign = character ? character->SignInDataVo() : nullptr;
    if (!tables || !sign) return std::nullopt;
    int start = 0;
    int end = 0;
    sign->GetSignRewardStartAndEnd(start, end);
    std::optional<std::vector<ItemData>> rewards = tables->GetSignInReward(start, end);
    // The loop below indexes entries 0 to 6, so a shorter list has to be refused here.
    if (!rewards || rewards->size() < kWeek) {
        const DataTable<SignInRewardCongfig>* table =
            tables->GetTable<SignInRewardCongfig>(GameConsts::DataTable::SignIn);
        const int rows = table ? static_cast<int>(table->size()) : 0;
        // The first missing row is the table's size or the week's start, whichever is larger. With
        // 10 rows and a week from 7 to 13, the log names rows 10 to 13.
        engine::Log::Error(
            "UpdateSignInDataCommand: \"SignIn_C\" lacks rows {} to {} of the "
            "sign-in week ({} to {})",
            std::max(rows, start), std::max(end, start + kWeek - 1), start,
            std::max(end, start + kWeek - 1));
        return std::nullopt;
    }
    SignRewardParam week;
    week.indexOfDay = sign->Index();
    for (int i = 0; i < kWeek; ++i) {
        const ItemData& item = (*rewards)[i];
        // The first field is the day's offset from the current index. With Index() at 2, day 0
        // gets -2, day 2 gets 0 and day 6 gets 4. Day names use consecutive text ids, 92001 to
        // 92007.
        week.reward.push_back(SignRewardItemParam{i - sign->Index(), item.id, item.amount,
                                                  tables->GetLocalization(kFirstDayText + i)});
    }
    return week;
}

void UpdateSignInDataCommand::Execute(const engine::Notification& notification) {
    (void)notification;
    std::optional<SignRewardParam> week = BuildWeek();
    if (!week) return;
    auto* tables = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    PopWindowParam param;
    param.title = tables ? tables->GetLocalization(kTitleText) : std::string();
    param.showCloseBtn = false;
    param.userdata = *week;
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The cast gives null both when no such window is open and when it has another type; both
    // cases go on to OpenWindow.
    if (auto* open = dynamic_cast<SignInWindow*>(ui->GetWindow(UIConfig::SignIn.name))) {
        open->RefreshData(param);
        return;
    }
    ui->OpenWindow(UIConfig::SignIn, param);
}

}  // namespace game
