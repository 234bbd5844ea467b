#pragma once

#include "engine/mvc/Proxy.h"
#include "game/battle/state/OccupyDataVO.h"

#include <map>
#include <string>

namespace game {

class Entity;
class DataTableProxy;

// The occupy points of the running level by entity uid: their scores (each change reported to
// the point's bar), the occupation and its drop, and the level script's questions by row id.
class OccupyProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "Game.OccupyProxy";
    static constexpr const char* ONPOINTBEOCCUPY = "ONPOINTBEOCCUPY";
    OccupyProxy() : Proxy(NAME) {}

    void OnRemove() override;

    // A uid already present keeps its first record (logged).
    void RegisterOccData(const std::string& uid, OccupyDataVO dataVO);
    OccupyDataVO* GetOccData(const std::string& uid);
    // Clamps, stores and reports the score; occupies the point once it reaches the limit.
    void ResetOccProgress(const std::string& uid, int score);
    void SetPlayerInRange(const std::string& guid, bool inRange);
    void OnOccStatusChange(const std::string& uid);
    // Rolls the level row's occupation drop from the point.
    virtual void DropItem(Entity* point);
    // By "Occupy_C" id: the first record of that id.
    virtual bool PlayerInReadius(int occupyPointId);
    virtual int GetOccStatus(int pointId);
    // Score / upper limit, -1 for none; 1 for a limit of 0 or less (occupied at once).
    virtual float DetectionProgress(int occupyPointId);
    void Remove(const std::string& uid);
    void ClearData();

private:
    const OccupyDataVO* FirstWithId(int id) const;
    DataTableProxy* Tables();

    std::map<std::string, OccupyDataVO> m_OccupyDatas;
    DataTableProxy* dataProxy = nullptr;
};

}  // namespace game
