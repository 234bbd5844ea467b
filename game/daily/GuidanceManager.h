#pragma once

namespace game {

// Runs the guided tutorial. Start-up calls Initialize when the entry enables guidance; the
// tutorial issue builds the rest.
class GuidanceManager {
public:
    static void Initialize();
    static bool IsInitialized();
};

}  // namespace game
