/*
 * Builds pooled reward cells from the rescue challenge row and crosses them off from the end as
 * hostages die. OnCreate picks the plain or the VIP rewards, spawns the cells and records each
 * one's sibling index with an availability flag. OnMonsterDie uses that record to find the next
 * cell to mask, and OnDelete gives the cells back to the pool.
 */
#include "game/battle_ui/ResureChallengeRewardDesComponent.h"

#include "engine/mvc/Facade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChallengeAttribute.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"

namespace game {

void ResureChallengeRewardDesComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, std::move(data));
    engine::Facade& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    rewardStatus.clear();
    cells.clear();
    engine::Transform* cell = object ? object->transform().Find("RewardItem") : nullptr;
    reward = cell ? ChildTemplate::Of(cell->sceneObject()) : nullptr;
    if (!reward || !dataProxy || !charProxy) return;
    SceneObjectPool::CreatePool(reward);
    cell->sceneObject()->SetActive(false);
    const ChallengeAttribute* row = dataProxy->GetChallengeDataWithType(LevelType::Rescue);
    if (!row) return;
    const bool expired = charProxy->VIPIsExpired();
    // Ids and amounts are chosen by the same expiry flag, because the two maps are joined by key
    // below.
    const IntMap<int>& ids = expired ? row->ResuceReward : row->VipResuceReward;
    const IntMap<int64_t>& amounts = expired ? row->ResuceRewardNum : row->VipResuceRewardNum;
    for (const auto& [key, itemId] : ids) {
        // A reward id with no amount under its key still gets a cell, with the amount 0.
        const int64_t* amount = amounts.Find(key);
        engine::SceneObject* copy = SceneObjectPool::Spawn(reward, &object->transform());
        if (!copy) continue;
        const auto* itemRow = dataProxy->GetVO<ItemConfigData>("Item_C", itemId);
        if (!itemRow) {
            // Our fix: a cell without its item row goes back rather than showing the template.
            SceneObjectPool::Recycle(copy);
            break;
        }
        cells.emplace_back(copy);
        engine::Transform& t = copy->transform();
        if (engine::Transform* img = t.Find("Img"))
            if (auto* image = img->sceneObject()->GetComponent<engine::Image>())
                UIUtils::LoadIcon(*image, itemRow->IconId);
        if (engine::Transform* count = t.Find("Count"))
            if (auto* text = count->sceneObject()->GetComponent<engine::Text>())
                text->SetText(NumberExtend::GetSymbolString(amount ? *amount : 0));
        // Hidden explicitly, since a recycled copy may come back with the mask that OnMonsterDie
        // switched on.
        if (engine::Transform* mask = t.Find("Mask")) mask->sceneObject()->SetActive(false);
        // Stores the sibling index, not the position in this list, because the strip can hold
        // other children. OnMonsterDie passes it to GetChild, so the children must keep their
        // order.
        rewardStatus.emplace_back(t.GetSiblingIndex(), true);
    }
}

void ResureChallengeRewardDesComponent::OnMonsterDie() {
    engine::SceneObject* strip = sceneObject();
    if (!strip) return;
    // Walks back to the last cell still available: with three cells the first death masks the
    // third, the next one the second, and a fourth death finds none and changes nothing.
    for (auto it = rewardStatus.rbegin(); it != rewardStatus.rend(); ++it) {
        if (!it->second) continue;
        if (engine::Transform* cell = strip->transform().GetChild(it->first))
            if (engine::Transform* mask = cell->Find("Mask")) mask->sceneObject()->SetActive(true);
        it->second = false;
        return;
    }
}

void ResureChallengeRewardDesComponent::OnDelete() {
    // The cells are held by handle, so one that is already destroyed is skipped.
    for (auto& h : cells)
        if (engine::SceneObject* o = h.Get()) SceneObjectPool::Recycle(o);
    cells.clear();
    rewardStatus.clear();
    reward = nullptr;
    UIComponent::OnDelete();
}

}  // namespace game
