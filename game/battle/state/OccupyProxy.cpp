/*
 * Holds the occupy points' records in a map by entity uid and turns score changes into
 * notifications. ResetOccProgress is the main path: it stores the score, reports it, and at the
 * limit sets status 2 and runs OnOccStatusChange, which plays the sound and announces the
 * occupation. The level script's queries go by row id through FirstWithId instead.
 */
#include "game/battle/state/OccupyProxy.h"

#include "engine/core/Log.h"
#include "framework/app/entity/Entity.h"
#include "framework/app/entity/EntityManager.h"
#include "game/battle/state/LevelRow.h"
#include "game/battle/state/ProxyLookup.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/DropPack.h"
#include "game/data/tables/GameConsts.h"

#include <algorithm>

namespace game {

DataTableProxy* OccupyProxy::Tables() {
    return FetchProxy(dataProxy, DataTableProxy::NAME);
}

void OccupyProxy::OnRemove() {
    ClearData();
}

void OccupyProxy::RegisterOccData(const std::string& uid, OccupyDataVO dataVO) {
    if (m_OccupyDatas.contains(uid)) {
        engine::Log::Error("数据中已经储存过此点位 信息 ,请检测");
        return;
    }
    m_OccupyDatas.emplace(uid, std::move(dataVO));
}

OccupyDataVO* OccupyProxy::GetOccData(const std::string& uid) {
    auto it = m_OccupyDatas.find(uid);
    return it == m_OccupyDatas.end() ? nullptr : &it->second;
}

void OccupyProxy::ResetOccProgress(const std::string& uid, int score) {
    OccupyDataVO* data = GetOccData(uid);
    if (!data) return;
    // With a limit of 100, a score of 130 is stored as 100 and -5 as 0. The inner max keeps the
    // upper bound from falling below 0, for which std::clamp is undefined.
    data->scoreValue = std::clamp(score, 0, std::max(data->upperLimit, 0));
    SendNotification(
        "CHANGE_OCCUPYPROGRESS",
        FillAmountData{static_cast<float>(data->scoreValue), static_cast<float>(data->upperLimit)},
        uid);
    // The bar's receivers may have cleared the level.
    data = GetOccData(uid);
    if (data && data->scoreValue >= data->upperLimit && data->status != 2) {
        // Set before the call, since OnOccStatusChange returns unless the status is 2. The test
        // above also keeps further scores at the limit from announcing the point again while it
        // stays occupied.
        data->status = 2;
        OnOccStatusChange(uid);
    }
}

void OccupyProxy::SetPlayerInRange(const std::string& guid, bool inRange) {
    OccupyDataVO* data = GetOccData(guid);
    if (!data) {
        engine::Log::Error("不能找到对应的数据");
        return;
    }
    data->status = inRange ? 1 : 0;
}

void OccupyProxy::OnOccStatusChange(const std::string& uid) {
    const OccupyDataVO* data = GetOccData(uid);
    if (!data || data->status != 2) return;
    EntityManager* entities = EntityManager::Instance();
    Entity* point =
        entities ? entities->FindEntity([&uid](Entity* e) { return e->IsAlive && e->GUID == uid; })
                 : nullptr;
    DataTableProxy* tables = Tables();
    const OccupyPointDataVO* row =
        tables ? tables->GetVO<OccupyPointDataVO>(GameConsts::DataTable::Occupy, data->id)
               : nullptr;
    if (point && row && row->SoundId != 0)
        tables->Play(row->SoundId, AudioSourceType::SFX, AudioParams{point->Position()});
    // Sent even when the entity, the row or the sound is missing; those only decide whether a
    // sound plays.
    SendNotification(ONPOINTBEOCCUPY, uid);
}

void OccupyProxy::DropItem(Entity* point) {
    DataTableProxy* tables = Tables();
    const LevelData* row = LevelRow::Current();
    if (!point || !tables || !row || row->OccupationDrop == 0) return;
    std::vector<game::DropItem> items = DropPack::OpenPack(*tables, row->OccupationDrop);
    // An empty roll sends nothing. The point's GUID goes along as the notification's type
    // argument.
    if (!items.empty()) SendNotification("DROP_ITEM", std::move(items), point->GUID);
}

const OccupyDataVO* OccupyProxy::FirstWithId(int id) const {
    // The map is ordered by uid, so among points sharing a row id the one with the smallest uid
    // answers, not the one registered first.
    for (const auto& [uid, data] : m_OccupyDatas)
        if (data.id == id) return &data;
    return nullptr;
}

bool OccupyProxy::PlayerInReadius(int occupyPointId) {
    const OccupyDataVO* data = FirstWithId(occupyPointId);
    return data && data->status == 1;
}

int OccupyProxy::GetOccStatus(int pointId) {
    const OccupyDataVO* data = FirstWithId(pointId);
    // An unknown id gives 0, the same answer as a point the player stands outside of.
    return data ? data->status : 0;
}

float OccupyProxy::DetectionProgress(int occupyPointId) {
    const OccupyDataVO* data = FirstWithId(occupyPointId);
    if (!data) return -1;
    // A point without a limit is taken the moment it is scored; never divide by it.
    if (data->upperLimit <= 0) return 1;
    // The cast comes before the division: 30 of 120 gives 0.25, where integers would give 0.
    return static_cast<float>(data->scoreValue) / static_cast<float>(data->upperLimit);
}

void OccupyProxy::Remove(const std::string& uid) {
    if (m_OccupyDatas.erase(uid) == 0) engine::Log::Error("字典中没有此数据,请检测 ");
}

void OccupyProxy::ClearData() {
    m_OccupyDatas.clear();
}

}  // namespace game
