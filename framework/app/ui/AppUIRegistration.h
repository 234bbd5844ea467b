#pragma once

namespace game {

// The UI framework's project settings and creatable types: the five canvas sorting layers
// (named after the UILayer values) and the components templates may carry ("Empty4Raycast",
// "UILoopScrollRect").
class AppUIRegistration {
public:
    static void RegisterAll();
};

}  // namespace game
