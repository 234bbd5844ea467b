/*
 * Keeps one table of bound atlases by name and one list of listeners for the whole process. A
 * request is answered from the table, or else passed to the request listeners, whose callback
 * leads back to Register. Register fills the table first and then tells the registered listeners,
 * so GetAtlas already finds the atlas when they run.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {

struct AtlasState {
    struct Entry {
        int id;
        SpriteAtlasManager::RequestedListener requested;
        SpriteAtlasManager::RegisteredListener registered;
    };
    std::vector<Entry> listeners;
    std::map<std::string, Handle<SpriteAtlas>> bound;
    int nextId = 1;
    bool hooked = false;
};

AtlasState& S() {
    static AtlasState s;
    // The flag is set before hooking, so the reset listener is added once. A reset leaves nextId
    // alone, so an id from before it cannot remove a newer listener.
    if (!s.hooked) {
        s.hooked = true;
        Runtime::Get().AddResetListener([] {
            S().listeners.clear();
            S().bound.clear();
        });
    }
    return s;
}

}  // namespace

int SpriteAtlasManager::AddAtlasRequestedListener(RequestedListener fn) {
    AtlasState& s = S();
    s.listeners.push_back({s.nextId, std::move(fn), {}});
    return s.nextId++;
}

int SpriteAtlasManager::AddAtlasRegisteredListener(RegisteredListener fn) {
    AtlasState& s = S();
    s.listeners.push_back({s.nextId, {}, std::move(fn)});
    return s.nextId++;
}

void SpriteAtlasManager::RemoveListener(int id) {
    auto& l = S().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& e) { return e.id == id; }),
            l.end());
}

SpriteAtlas* SpriteAtlasManager::GetAtlas(const std::string& tag) {
    auto& bound = S().bound;
    auto it = bound.find(tag);
    return it == bound.end() ? nullptr : it->second.Get();
}

void SpriteAtlasManager::Register(SpriteAtlas* atlas) {
    if (!atlas) return;
    S().bound[atlas->name] = Handle<SpriteAtlas>(atlas);
    // Walks a copy, since a listener may add or remove listeners while it runs.
    auto listeners = S().listeners;
    for (auto& e : listeners)
        if (e.registered)
            SafeInvoke("SpriteAtlasManager", "atlasRegistered", [&] { e.registered(atlas); });
}

void SpriteAtlasManager::RequestAtlas(const std::string& tag, AtlasAction ready) {
    if (SpriteAtlas* atlas = GetAtlas(tag)) {
        if (ready) SafeInvoke("SpriteAtlasManager", "atlas ready", [&] { ready(atlas); });
        return;
    }
    auto listeners = S().listeners;
    for (auto& e : listeners) {
        if (!e.requested) continue;
        // A null answer binds nothing, because Register ignores it, but still reaches ready.
        AtlasAction bind = [ready](SpriteAtlas* atlas) {
            Register(atlas);
            if (ready) SafeInvoke("SpriteAtlasManager", "atlas ready", [&] { ready(atlas); });
        };
        SafeInvoke("SpriteAtlasManager", "atlasRequested", [&] { e.requested(tag, bind); });
    }
}

}  // namespace engine
