#pragma once

#include "framework/app/entity/BaseComponent.h"

namespace game {

class BattlePropertyVO;
class BattleProxy;
class DataTableProxy;
class IPlotProxy;

// A hostage's own behaviour: its first contact with the player (dialogue, "ONINTERACTION",
// the spawn glow goes), its death (out of every ray and range check) and the win's dialogue.
class HostageComponent : public BaseComponent {
public:
    static constexpr const char* ONINTERACTION = "ONINTERACTION";
    static constexpr const char* SpawnGlow = "Effect_Hostage_Guanghuan(Spawn)";

    BattleProxy* battleProxy = nullptr;
    BattlePropertyVO* npcData = nullptr;  // looked up by the entity's uid at attach
    bool interactived = false;            // the player has reached it
    DataTableProxy* dataProxy = nullptr;
    IPlotProxy* plotProxy = nullptr;

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;
    // Once: marks it, and with a record shows its dialogue, announces it and drops the glow.
    void Interactive();
    virtual void OnMonsterDie();
    virtual void OnVictory();
    void OnUpDate() {}

private:
    // The record, read again: the battle proxy drops records with the level.
    BattlePropertyVO* Record() const;
    void ShowDialog(int dialogId);
};

}  // namespace game
