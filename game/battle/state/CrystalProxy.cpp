/*
 * Stores crystal records in a map by uid and hands out pointers into it; such a pointer stays
 * valid until OnRemove clears the map, whatever is added later.
 */
#include "game/battle/state/CrystalProxy.h"

#include "engine/core/Log.h"

namespace game {

void CrystalProxy::SetGeneCrystalProperty(const std::string& uuid, GeneCrystalPropertyVO dataVO) {
    if (m_GeneCrystalDatas.contains(uuid)) {
        engine::Log::Error("数据中已经储存过此点 = {} 信息 ,请检测", dataVO.Id);
        return;
    }
    m_GeneCrystalDatas.emplace(uuid, std::move(dataVO));
}

GeneCrystalPropertyVO* CrystalProxy::GetGeneCrystalProperty(const std::string& uid) {
    auto it = m_GeneCrystalDatas.find(uid);
    return it == m_GeneCrystalDatas.end() ? nullptr : &it->second;
}

}  // namespace game
