#pragma once

namespace game {

// Runs the guided tutorial. Start-up calls Initialize when the entry enables guidance.
class GuidanceManager {
public:
    static void Initialize();
    static bool IsInitialized();
    // The running guide's dialogue has started typing (nothing without a tutorial).
    static void FinishDialogIfRunning();
};

}  // namespace game
