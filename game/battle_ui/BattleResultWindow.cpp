/*
 * Shows the outcome of a finished level, lays out its rewards and pays its gold before leading the
 * player home. Opening copies the level's finish data, picks the victory or defeat panel, fills
 * pooled reward cells and then wires the visible buttons to a single claim. A claim sets its flag,
 * pays through the profile and closes the window, after which either a chest opens or the loading
 * window does. Button and video callbacks can arrive late, so they are tied to the opening that
 * made them and do nothing once it has ended or been claimed.
 */
#include "game/battle_ui/BattleResultWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle/state/LevelFinishData.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/PlayerDataVO.h"
#include "game/data/tables/ChapterData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/OpenPackCommandParam.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/platform/PlatformManager.h"

#include <algorithm>

namespace game {

namespace {

using Items = GameConsts::ItemID;
using Tables = GameConsts::DataTable;

// A null root or an absent path gives null, so one missing node leaves its field empty and the
// rest of the window still builds. Users of these fields check for null.
engine::SceneObject* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->sceneObject() : nullptr;
}

template <typename T>
T* Get(engine::Transform* root, const char* path) {
    return root ? root->FindComponent<T>(path) : nullptr;
}

void Show(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// 2^20 is 1048576: larger than ordinary display orders, yet small enough that subtracting such
// orders in Sort stays within an int.
constexpr int UnknownItemShow = 1 << 20;

// A free function, so it can serve as the chest's close callback without holding anything of this
// window, which is closed by then.
void OpenLoadingHome() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::Loading, 0);
}

// Serves both as the loader's failure callback and as the direct path for an item without an icon.
// Clearing the sprite keeps a reused cell from showing the picture of an earlier item.
void NoSprite(engine::Image* image, const std::any&) {
    if (image) image->SetSprite(nullptr);
    engine::Log::Warning("not find Sprite!!!");
}

}  // namespace

// Returns a test for callbacks that may outlive this opening. With opening at 1 the test remembers
// 1; closing makes it 2 and reopening 3, so the old test stays false even though the same object
// is open again.
std::function<bool()> BattleResultWindow::Unclaimed() {
    engine::Handle<engine::Trackable> self(this);
    const int mine = opening;
    // The handle is tested first because the other conditions read members through a raw pointer,
    // which is valid only while the object lives.
    return [self, this, mine] { return self.Get() && IsOpen && opening == mine && !claimed; };
}

void BattleResultWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    // A new number and a cleared claim start this opening; tests made for an earlier one no longer
    // match.
    ++opening;
    claimed = false;
    cells.clear();
    engine::Facade& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    chapterProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    sceneProxy = facade.RetrieveProxy<SceneProxy>(SceneProxy::NAME);

    engine::SceneObject* panelObject = Child(transform(), "Panel");
    engine::Transform* panel = panelObject ? &panelObject->transform() : nullptr;
    defectPanel = Child(panel, "IconGroup/Defeat");
    victoryPanel = Child(panel, "IconGroup/Victory");
    engine::SceneObject* group = Child(panel, "RewordGroup");
    awordGup = group ? &group->transform() : nullptr;
    awardBox = nullptr;
    // The box in the panel only serves as the pattern for reward cells. It is hidden after the
    // template is taken, so it doesn't show as an empty reward.
    if (engine::SceneObject* box = Child(panel, "IconBox")) {
        awardBox = ChildTemplate::Of(object, "Panel/IconBox");
        if (awardBox) SceneObjectPool::CreatePool(awardBox);
        box->SetActive(false);
    }
    getGoldBtn = Get<engine::Button>(panel, "ButtonGroup/GoldBtn");
    lookMVBtn = Get<engine::Button>(panel, "ButtonGroup/ADBtn");
    auto unclaimed = Unclaimed();
    if (getGoldBtn)
        subscriptions.Listen(getGoldBtn->onClick, [unclaimed, this] {
            // Checked before the handler and not after it: the handler itself claims and closes,
            // while the sound needs nothing from the window.
            if (!unclaimed()) return;
            OnGetGoldBtnDown();
            UIUtils::OnButtonSound();
        });
    if (lookMVBtn)
        subscriptions.Listen(lookMVBtn->onClick, [unclaimed, this] {
            if (!unclaimed()) return;
            OnLookMVBtnDown();
            UIUtils::OnButtonSound();
        });

    LevelFinishData finish;
    if (const auto* given = std::any_cast<LevelFinishData>(&data))
        finish = *given;
    else
        engine::Log::Error("BattleResultWindow: opened without a LevelFinishData");
    // The fighter's record and the level's row are copied into the window, since the finish data
    // is a local that ends with this method.
    playerData = finish.battlePropertyVO;
    missionConfigData = finish.missionConfigData;
    playerDataVO = charProxy ? charProxy->GetCharacterVO(playerData.uid) : nullptr;
    if (!playerDataVO && charProxy) {
        // Pay the live profile rather than nobody.
        engine::Log::Error("BattleResultWindow: no profile record for uid '{}'", playerData.uid);
        playerDataVO = charProxy->player();
    }

    // Sorts the local item list in place as it builds the cells, so the gold search below sees the
    // display order. A level without a gold entry leaves the amount at 0, and a claim still closes
    // the window.
    InitPanel(finish.isLose, finish.itemIDs);
    // By id: the sort by display order need not put gold first.
    goldCount = 0;
    for (const ItemData& e : finish.itemIDs)
        if (e.id == Items::Gold) {
            goldCount = e.amount;
            break;
        }
    Show(getGoldBtn ? getGoldBtn->sceneObject() : nullptr, false);
    Show(lookMVBtn ? lookMVBtn->sceneObject() : nullptr, false);
    // The gold button comes back at every level, the video button only at a main level.
    SetButtonData(missionConfigData.levelType == LevelType::MainLevel);
    if (auto* label =
            getGoldBtn ? Get<engine::Text>(getGoldBtn->transform(), "NameLabel") : nullptr)
        if (dataProxy) label->SetText(dataProxy->GetLocalization(finish.isLose ? 31002 : 31001));
}

void BattleResultWindow::InitPanel(bool isLose, std::vector<ItemData>& itemIDs) {
    // A dead player counts as a defeat even if the level itself was not reported lost; victory
    // needs both health above 0 and no loss.
    playerIsDie = playerData.hp <= 0;
    Show(defectPanel, false);
    Show(victoryPanel, false);
    LevelLosePanelInit(itemIDs, !playerIsDie && !isLose);
}

void BattleResultWindow::LevelLosePanelInit(std::vector<ItemData>& itemIDs, bool victoryOrDefeat) {
    // Both panels were hidden just before, so exactly one of the two is switched on here, if it
    // exists.
    Show(victoryOrDefeat ? victoryPanel : defectPanel, true);
    if (dataProxy) dataProxy->Play(victoryOrDefeat ? 2007 : 2008, AudioSourceType::SFX);
    // The next stage of a won main stage was saved with the level's end, in one write.
    CreateAward(itemIDs);
}

int BattleResultWindow::Sort(const ItemData& item1, const ItemData& item2) {
    auto show = [this](int id) {
        const ItemConfigData* row =
            dataProxy ? dataProxy->GetVO<ItemConfigData>(Tables::Item, id) : nullptr;
        // Our choice: an item without a row goes last, so the level's gold keeps its place.
        return row ? row->Show : UnknownItemShow;
    };
    // Negative puts the first item earlier: display orders 3 and 10 give -7. Equal orders give 0,
    // which the stable sort leaves in their given order.
    return show(item1.id) - show(item2.id);
}

void BattleResultWindow::CreateAward(std::vector<ItemData>& itemIDs) {
    // Gives back cells of an earlier call before making new ones. The handle is empty for a cell
    // that was destroyed, and the spawn test keeps one already in the pool from being returned
    // twice.
    for (auto& h : cells)
        if (engine::SceneObject* cell = h.Get(); cell && SceneObjectPool::IsSpawned(cell))
            SceneObjectPool::Recycle(cell);
    cells.clear();
    // Stable, so gold, which the level's end appends last, keeps its place among equals.
    std::stable_sort(itemIDs.begin(), itemIDs.end(),
                     [this](const ItemData& a, const ItemData& b) { return Sort(a, b) < 0; });
    // Stands after the sort, so the list ends up ordered even when there is nowhere to draw it.
    if (!awardBox || !awordGup) return;
    for (const ItemData& item : itemIDs) {
        engine::SceneObject* cell = SceneObjectPool::Spawn(awardBox, awordGup);
        if (!cell) continue;
        cell->SetActive(true);
        // Remembered so the cell can be recycled on the next build or when the window goes.
        cells.emplace_back(cell);
        engine::Transform* t = &cell->transform();
        // Gold shows the gold pack's picture.
        const int shown = item.id == Items::Gold ? Items::GoldPack : item.id;
        const ItemConfigData* row =
            dataProxy ? dataProxy->GetVO<ItemConfigData>(Tables::Item, shown) : nullptr;
        if (auto* icon = Get<engine::Image>(t, "Icon")) {
            // A path with a second part names a sprite inside an atlas; one without it is loaded
            // as a sprite of its own. No row or no path goes straight to the empty picture.
            std::optional<IconPath> path =
                row && dataProxy ? dataProxy->GetIconPath(row->IconId) : std::nullopt;
            if (path && path->second)
                SpriteExtensions::LoadSpriteFromAtlas(icon, path->first, *path->second, {},
                                                      NoSprite);
            else if (path)
                SpriteExtensions::LoadSprite(icon, path->first, {}, NoSprite);
            else
                NoSprite(icon, {});
        }
        if (auto* count = Get<engine::Text>(t, "Count"))
            count->SetText(NumberExtend::GetSymbolString(item.amount));
    }
}

void BattleResultWindow::SetButtonData(bool isMainLevel) {
    Show(getGoldBtn ? getGoldBtn->sceneObject() : nullptr, true);
    Show(lookMVBtn ? lookMVBtn->sceneObject() : nullptr, isMainLevel);
}

void BattleResultWindow::PayGold(int64_t amount) {
    // Paid and no longer owed, in one write.
    if (charProxy) charProxy->PayOwedResult(amount);
}

void BattleResultWindow::OnGetGoldBtnDown() {
    if (claimed) return;
    // Set before paying and closing, so anything that calls back in during either step finds the
    // reward taken.
    claimed = true;
    PayGold(goldCount);
    OnBack();
}

// Pressing the button claims nothing yet; only the reward callback does. A video that fails
// therefore leaves the gold button usable for the single amount.
void BattleResultWindow::OnLookMVBtnDown() {
    if (claimed) return;
    PlatformManager* platform = PlatformManager::instance();
    if (platform->hasRewardVideoAD(VideoSlot)) {
        // One test shared by both callbacks: whichever arrives after the window closed, or after
        // the gold button paid, is dropped.
        auto unclaimed = Unclaimed();
        platform->showRewardVideoAD(
            VideoSlot,
            [unclaimed, this](const std::string& msg) {
                if (unclaimed()) OnVideoShowSuccessHandle(msg);
            },
            [unclaimed, this] {
                if (unclaimed()) OnVideoShowFailureHandle();
            });
    } else {
        // Without a video ready the player gets a tip and a load is requested, so a later press
        // may find one.
        if (dataProxy) OpenTips(dataProxy->GetLocalization(49203));
        platform->loadRewardVideoAD(VideoSlot);
    }
}

// Claims first, counts the video toward the daily task, then pays the threefold amount: 120 gold
// pays 360.
void BattleResultWindow::OnVideoShowSuccessHandle(const std::string& successMsg) {
    (void)successMsg;
    if (claimed) return;
    claimed = true;
    if (charProxy) charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::LookAD);
    PayGold(engine::Saturating::Mul<int64_t>(VideoGoldFactor, goldCount));
    // Read before the way home, because the window's members must not be used once it is closed;
    // the event below works from this local copy.
    const int stage = charProxy ? charProxy->Stage() : 0;
    OnBack();
    PlatformManager::instance()->trackRichEvent(
        "af_ads", EventValues{{"af_ads_result", std::to_string(stage)}});
}

// Leaves the claim open, so the player can try the video again or take the plain gold.
void BattleResultWindow::OnVideoShowFailureHandle() {
    if (dataProxy) OpenTips(dataProxy->GetLocalization(49203));
}

void BattleResultWindow::OnBack() {
    // Decided before the close: the window's fields go with it.
    const bool crazeSurvived = sceneProxy && sceneProxy->ZombieCrazeState() == 2;
    // Filled only if a craze was survived and the stage's reward is one of the two chest types. In
    // every other case it stays empty and the way out goes straight to loading.
    std::optional<OpenPackCommandParam> chest;
    if (crazeSurvived && chapterProxy && charProxy && dataProxy) {
        const ChapterData* stage =
            chapterProxy->GetStageData(charProxy->Chapter(), charProxy->Stage());
        const int rewardId = stage ? stage->CarzyReward : 0;
        const ItemConfigData* row =
            stage ? dataProxy->GetVO<ItemConfigData>(Tables::Item, rewardId) : nullptr;
        if (row &&
            (row->ItemType == ItemType::FixRewardChest || row->ItemType == ItemType::Chest)) {
            OpenPackCommandParam param;
            const bool fixed = row->ItemType == ItemType::FixRewardChest;
            // A fixed-reward chest is opened by its own item id, any other by the pack its row
            // names. Reward 501 with OpenPack 12 gives pack 501 if fixed and pack 12 if not.
            param.packId = fixed ? rewardId : row->OpenPack;
            param.chest.id = rewardId;
            param.chest.amount = 1;
            param.isFixRewardTreasureBox = fixed;
            // The chest's panel stands between the result and home, so the loading window opens
            // only once that panel closes.
            param.onOpenPackPanelCloseCallback = OpenLoadingHome;
            param.IsForBag = false;
            chest = std::move(param);
        }
    }
    // From here on only locals and the facade are used, since closing may take this window's state
    // with it.
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(UIConfig::BattleResult);
    engine::Facade& facade = engine::Facade::Instance();
    facade.SendNotification("CLOSEPLOTWINDOW");
    if (chest)
        facade.SendNotification("OpenPackCommand", std::move(*chest));
    else
        OpenLoadingHome();
}

void BattleResultWindow::OpenTips(const std::string& content) {
    OpenTipsParam tip;
    tip.content = content;
    tip.distance = 200;
    tip.startPos = {0, 10};
    SendNotification("OpenTipsCommand", tip);
}

void BattleResultWindow::OnDelete() {
    // Counts as the end of this opening, so a video callback still on its way fails its test from
    // now on.
    ++opening;
    // The cells were spawned under this window's reward group, so they go back to the pool before
    // the base class tears the window down.
    for (auto& h : cells)
        if (engine::SceneObject* cell = h.Get(); cell && SceneObjectPool::IsSpawned(cell))
            SceneObjectPool::Recycle(cell);
    cells.clear();
    // These point at widgets and records owned elsewhere; they are only forgotten here, not freed.
    defectPanel = victoryPanel = nullptr;
    awordGup = nullptr;
    awardBox = nullptr;
    getGoldBtn = lookMVBtn = nullptr;
    playerDataVO = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
