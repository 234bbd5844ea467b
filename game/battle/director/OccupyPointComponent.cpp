/*
 * Turns presence around an occupy point into progress. GetInRangeMonster stores the number of
 * living entities near the point in mCount, and DetectionScore updates the player's presence,
 * waits out the timer and picks a score rule by the record's type. Both work on the proxy's
 * record, looked up by uid, and new scores go back through ResetOccProgress. The count has to be
 * refreshed before DetectionScore, because the score rules read it.
 */
#include "game/battle/director/OccupyPointComponent.h"

#include "engine/core/Time.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/objectives/WorldBars.h"
#include "game/battle/state/OccupyProxy.h"
#include "game/battle/state/SceneProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/OccupyPointDataVO.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

void OccupyPointComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    engine::Facade& f = engine::Facade::Instance();
    occupyProxy = f.RetrieveProxy<OccupyProxy>(OccupyProxy::NAME);
    characterProxy = f.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    sceneProxy = f.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    sceneComponent = nullptr;
    // The pointer form of any_cast gives null unless userdata holds exactly a SceneComponent*, so
    // a different payload leaves the point without a director and without a player handle.
    if (const auto* director = std::any_cast<SceneComponent*>(&userdata))
        sceneComponent = *director;
    playerEntity = engine::Handle<Entity>(sceneComponent ? sceneComponent->Player() : nullptr);
    uid = e ? e->GUID : std::string();
    mCount = 0;
    timer = 0;
    const OccupyDataVO* data = occData();
    // Its model stands: the progress panel goes up over it, captioned by its row.
    if (data && e && e->sceneObject()) {
        auto* tables = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
        const OccupyPointDataVO* row =
            tables ? tables->GetVO<OccupyPointDataVO>(GameConsts::DataTable::Occupy, data->id)
                   : nullptr;
        WorldBars::OpenOccupyPanel(e, row ? row->LanguageId : 0);
    }
    // Writes the starting score back unchanged. A non-null record implies a non-null occupyProxy,
    // because occData reads through it.
    if (data) occupyProxy->ResetOccProgress(uid, data->scoreValue);
}

void OccupyPointComponent::OnDetach(Entity* e) {
    occupyProxy = nullptr;
    sceneComponent = nullptr;
    playerEntity.Reset();
    BaseComponent::OnDetach(e);
}

OccupyDataVO* OccupyPointComponent::occData() const {
    return occupyProxy ? occupyProxy->GetOccData(uid) : nullptr;
}

int OccupyPointComponent::PlayerScore() const {
    return characterProxy ? characterProxy->PlayerOccData() : 0;
}

void OccupyPointComponent::GetInRangeMonster() {
    const OccupyDataVO* data = occData();
    mCount = data ? GetInRadiusMonsterCount(data->radius) : 0;
}

int OccupyPointComponent::GetInRadiusMonsterCount(float radius) const {
    if (!sceneProxy || !entity) return 0;
    const glm::vec3 at = entity->Position();
    int count = 0;
    for (Entity* e : sceneProxy->GetAllEntity())
        if (e && e->IsAlive && e->sceneObject() && glm::distance(e->Position(), at) < radius)
            ++count;
    return count;
}

// The boundary counts as inside here, while the enemy count needs a distance strictly below the
// radius. A missing or dead player clears the status, so no score is added.
void OccupyPointComponent::PlayerInRadius(float radius) {
    OccupyDataVO* data = occData();
    if (!data || !entity) return;
    Entity* player = playerEntity.Get();
    if (!player || !player->IsAlive) {
        data->status = 0;
        return;
    }
    data->status = glm::distance(player->Position(), entity->Position()) <= radius ? 1 : 0;
}

void OccupyPointComponent::DetectionScore() {
    OccupyDataVO* data = occData();
    // Status 2 ends scoring for the point. The test must come before PlayerInRadius, which would
    // overwrite the 2 with 0 or 1.
    if (!data || data->status == 2) return;
    PlayerInRadius(data->radius);
    if (!playerEntity.Get()) return;
    // The call that scores adds no time itself: with a 0.25 s step, five calls bring the timer to
    // 1.25 and the sixth scores. The timer also runs, and restarts, while the player is outside.
    if (timer <= 1) {
        timer += engine::Time::fixedDeltaTime();
        return;
    }
    timer = 0;
    if (data->status != 1) return;
    switch (data->type) {
        case OccupyType::StopIncrease:
            OnScoreChange_Stop(*data);
            break;
        case OccupyType::RetardIncrease:
            OnScoreChange_Retard(*data);
            break;
        case OccupyType::ReverseIncrease:
            OnScoreChange_Reverse(*data);
            break;
    }
}

void OccupyPointComponent::OnScoreChange_Stop(OccupyDataVO& dataVO) {
    if (mCount <= 0) occupyProxy->ResetOccProgress(uid, dataVO.scoreValue + PlayerScore());
}

// Each counted enemy takes influenceNum off the gain, but never more than the whole gain. With a
// gain of 10, influenceNum 3, limitValue 2 and five enemies, the count is cut to 2 and the score
// rises by 10 - 6 = 4.
void OccupyPointComponent::OnScoreChange_Retard(OccupyDataVO& dataVO) {
    const int p = PlayerScore();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    mCount = std::clamp(mCount, 0, std::max(dataVO.limitValue, 0));
    const int slowed = std::clamp(mCount * dataVO.influenceNum, 0, std::max(p, 0));
    occupyProxy->ResetOccProgress(uid, dataVO.scoreValue + p - slowed);
}

// The player's gain counts only with no enemy inside; otherwise the score falls. From 50, with
// three enemies, limitValue 2 and influenceNum 4, it becomes 50 - 8 = 42, held between 0 and
// upperLimit.
void OccupyPointComponent::OnScoreChange_Reverse(OccupyDataVO& dataVO) {
    const int t = mCount <= 0 ? dataVO.scoreValue + PlayerScore() : dataVO.scoreValue;
    const int n = std::clamp(mCount, 0, std::max(dataVO.limitValue, 0));
    occupyProxy->ResetOccProgress(
        uid, std::clamp(t - n * dataVO.influenceNum, 0, std::max(dataVO.upperLimit, 0)));
}

}  // namespace game
