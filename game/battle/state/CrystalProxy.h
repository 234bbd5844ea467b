#pragma once

#include "engine/mvc/Proxy.h"
#include "game/battle/state/GeneCrystalPropertyVO.h"

#include <map>
#include <string>

namespace game {

// The spawned gene crystals' records by entity uid. Kept for the whole run: every crystal
// entity gets a new uid, so levels do not collide.
class CrystalProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.CrystalProxy";
    CrystalProxy() : Proxy(NAME) {}

    void OnRemove() override { m_GeneCrystalDatas.clear(); }
    // A uid already present keeps its first record (logged).
    void SetGeneCrystalProperty(const std::string& uuid, GeneCrystalPropertyVO dataVO);
    virtual GeneCrystalPropertyVO* GetGeneCrystalProperty(const std::string& uid);

private:
    std::map<std::string, GeneCrystalPropertyVO> m_GeneCrystalDatas;
};

}  // namespace game
