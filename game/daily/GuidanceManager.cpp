#include "game/daily/GuidanceManager.h"

#include "engine/core/Trace.h"

namespace game {

namespace {
bool initialized = false;
}

void GuidanceManager::Initialize() {
    initialized = true;
    engine::Trace::Event("startup", "guidance initialized");
}

bool GuidanceManager::IsInitialized() {
    return initialized;
}

void GuidanceManager::FinishDialogIfRunning() {}

}  // namespace game
