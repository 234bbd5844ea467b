#pragma once

#include "engine/core/Handle.h"

#include <any>
#include <map>
#include <string>

namespace game {

class UIWindow;

// The table of a shared mediator over world-placed windows: one window per entity uid. Windows
// are held by handle, as the UI manager may close them on its own (leaving the level).
class WorldWindowTable {
public:
    std::map<std::string, engine::Handle<UIWindow>> windows;

    // Takes over the windows of the mediator's view (a UIWindowMap).
    void Adopt(const std::any& view);
    // Stores the window under the uid, closing an older one there.
    void Keep(const std::string& uid, UIWindow* window);
    UIWindow* Find(const std::string& uid) const;
    // Closes and forgets the uid's window; an unknown uid is ignored.
    void Close(const std::string& uid);
    void CloseAll();
};

}  // namespace game
