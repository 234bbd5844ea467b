#pragma once

#include "game/battle/script/SceneAction.h"

#include <string>
#include <vector>

namespace game {

// One request per id at the named point of the same position, asked for once; later runs
// succeed at once. Occupy points, crystals and hostages follow this one pattern.
class PointRequestAction : public SceneAction {
public:
    std::string pointName;
    std::string ids;  // the task's id list ("occId", "crystalId", "hostageId" in the tree)

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

protected:
    // `numbered`: the index is the 1-based position, else 0.
    PointRequestAction(const char* idField, const char* notification, bool numbered)
        : idField(idField), notification(notification), numbered(numbered) {}
    // After the requests went out.
    virtual void OnSent() {}

    std::vector<std::string> points;
    std::vector<int> idList;

private:
    const char* idField;
    const char* notification;
    bool numbered;
    bool isComplete = false;
};

}  // namespace game
