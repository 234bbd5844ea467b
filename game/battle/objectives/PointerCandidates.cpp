/*
 * Compares an offered entity with the pointer settings and marks it as a candidate when they
 * match; without settings nothing happens.
 */
#include "game/battle/objectives/PointerCandidates.h"

#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/objectives/GetCreatePointerTargetsComponent.h"
#include "game/battle/objectives/PointerDataProxy.h"

namespace game {

namespace {

PointerDataProxy* Settings() {
    return engine::Facade::Instance().RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
}

void MakeCandidate(Entity* entity) {
    // An entity that's already a candidate keeps its component and the creater type stored in it.
    if (entity && entity->IsAlive && !entity->GetComponent<GetCreatePointerTargetsComponent>())
        entity->AddComponent<GetCreatePointerTargetsComponent>();
}

}  // namespace

void PointerCandidates::OfferEnemy(Entity* enemy, int npcId, const std::string& groupName,
                                   const std::string& memberKey) {
    const PointerDataProxy* p = Settings();
    if (!p) return;
    if (p->CreateType() == PointerCreaterType::Common) {
        // With target id 0 each enemy passes; with 2001 only those whose npcId is 2001 do.
        if (p->TargetNpcId() == 0 || p->TargetNpcId() == npcId) MakeCandidate(enemy);
    } else if (p->CreateType() == PointerCreaterType::DefinedGoal) {
        if (!groupName.empty() && groupName == p->TargetGroupName() &&
            memberKey == p->TargetNpName())
            MakeCandidate(enemy);
    }
}

void PointerCandidates::Offer(Entity* entity, PointerCreaterType kind) {
    const PointerDataProxy* p = Settings();
    // The None test matters because cleared settings would otherwise match an offer of kind None.
    if (p && p->CreateType() == kind && kind != PointerCreaterType::None) MakeCandidate(entity);
}

}  // namespace game
