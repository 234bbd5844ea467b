/*
 * Owns the scenes and their objects, runs the per-frame component hooks and carries out
 * destruction. Runtime passes call Walk, which goes through lists of component ids and not
 * pointers, so an entry whose component is gone simply fails to resolve. While a walk is open,
 * Destroy and DestroyComponent only queue their target, and closing the outermost WalkScope
 * flushes the queue. An object is reached either through its parent's children or through a
 * scene's root list, and the methods that create, move and remove objects keep those two in step.
 */
#include "engine/scene/SceneWorld.h"

#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/scene/Component.h"
#include "engine/scene/UpdateTimings.h"

#include <algorithm>
#include <chrono>

namespace engine {

SceneWorld& SceneWorld::Get() {
    // Never destroyed: component hooks must not run during static destruction.
    static SceneWorld* world = new SceneWorld();
    // Cheap on later calls: hooksInstalled is set before the hooks are added, so repeated or
    // nested calls return at once.
    world->InstallHooks();
    return *world;
}

// Starts with the keep scene, which DestroyScene and Clear never remove, and a loaded "Main" scene
// that receives new root objects.
SceneWorld::SceneWorld() {
    auto keep = std::make_unique<Scene>();
    keep->id = KeepScene;
    keep->name = "DontDestroyOnLoad";
    keep->isLoaded = true;
    scenes.push_back(std::move(keep));
    activeScene = CreateScene("Main");
    GetScene(activeScene)->isLoaded = true;
}

void SceneWorld::InstallHooks() {
    if (hooksInstalled) return;
    hooksInstalled = true;
    Runtime& rt = Runtime::Get();
    rt.AddHook(FramePass::SceneFixedUpdate, "SceneWorld",
               [this] { Walk(FixedHooks, [](Component& c) { c.FixedUpdate(); }); });
    rt.AddHook(FramePass::SceneUpdate, "SceneWorld", [this] {
        Walk(UpdateHooks, [](Component& c) {
            // Start runs just before a component's first Update, not when it is attached. It may
            // disable or destroy the component, hence the second look before Update follows.
            if (!c.started) {
                c.started = true;
                c.Start();
                if (!c.isActiveAndEnabled() || c.destroyed) return;
            }
            c.Update();
        });
    });
    rt.AddHook(FramePass::SceneLateUpdate, "SceneWorld",
               [this] { Walk(LateHooks, [](Component& c) { c.LateUpdate(); }); });
    rt.AddPauseListener([this](bool paused) { BroadcastPause(paused); });
    rt.AddQuitListener([this] { BroadcastQuit(); });
    rt.AddResetListener([this] { Clear(); });
}

SceneWorld::WalkScope::WalkScope() {
    ++SceneWorld::Get().walkDepth;
}
SceneWorld::WalkScope::~WalkScope() {
    SceneWorld& w = SceneWorld::Get();
    // Only the outermost scope flushes. An inner one closing early must leave the queue alone, as
    // the outer walk may still be inside a hook of a queued object.
    if (--w.walkDepth == 0) w.FlushPending();
}

namespace {

// The index is the HookList value, so the order here must follow that enum. The bits are distinct,
// so a component can skip one hook and still receive the others.
constexpr unsigned char SkipBit[] = {4, 1, 2};  // per hook list: the component's skip flag

}  // namespace

// Calls one hook on each component that is enabled and does not skip it, in registration order.
// Entries are read by index because a hook may register components and make the list reallocate.
// With 10 ids at the start, one added by a hook lands in slot 10 and is not visited this time.
void SceneWorld::Walk(HookList list, void (*call)(Component&)) {
    WalkScope scope;
    const unsigned char skip = SkipBit[list];
    std::vector<HandleId>& ids = hookLists[list];
    // Components added during the walk wait for the next one.
    const size_t count = ids.size();
    for (size_t i = 0; i < count; ++i) {
        auto* c = static_cast<Component*>(Trackable::Resolve(ids[i]));
        if (!c || c->destroyed || !c->effectiveEnabled || (c->skippedHooks & skip)) continue;
        // No SafeInvoke here: the owner's name is only needed when something throws.
        try {
            if (UpdateTimings::Enabled()) {
                const auto begin = std::chrono::steady_clock::now();
                call(*c);
                UpdateTimings::Add(
                    *c, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin)
                            .count());
            } else {
                call(*c);
            }
        } catch (const std::exception& e) {
            Log::Error("{} update: {}", c->name(), e.what());
        } catch (...) {
            Log::Error("{} update: unknown exception", c->name());
        }
        // The flag was clear before the call, so it was set during it. The entry is of no more use
        // and can be dropped.
        if (c->skippedHooks & skip) hookListStale[list] = true;
    }
    // Only the outermost walk may move slots: an inner one would shift the outer's indices.
    if (walkDepth == 1) {
        // Runs while this walk's scope is still open, before queued destruction is flushed. Ids of
        // components destroyed by that flush stay for now, fail to resolve, and are dropped at the
        // end of a later walk.
        if (hookListStale[list]) Compact(list);
        if (walkListStale) CompactWalkList();
    }
}

// Drops ids that no longer resolve and components that skip this hook. Disabled components stay,
// as they may be enabled again. The order of the rest is kept.
void SceneWorld::Compact(HookList list) {
    const unsigned char skip = SkipBit[list];
    std::erase_if(hookLists[list], [skip](HandleId id) {
        auto* c = static_cast<Component*>(Trackable::Resolve(id));
        return !c || (c->skippedHooks & skip);
    });
    hookListStale[list] = false;
}

// A new component enters every hook list, whichever hooks it uses; Walk and Compact weed out those
// it skips.
void SceneWorld::RegisterComponent(Component* c) {
    walkList.push_back(c->SelfId());
    for (auto& ids : hookLists) ids.push_back(c->SelfId());
}

// Only marks the lists. Removing entries here would shift the indices of a walk in progress.
void SceneWorld::MarkComponentGone() {
    walkListStale = true;
    hookListStale.fill(true);
}

SceneObject* SceneWorld::CreateObject(const std::string& name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(name);
    SceneObject* raw = object.get();
    raw->instanceId = nextInstanceId++;
    objects.emplace(raw, std::move(object));
    // A child inherits its parent's scene and is linked from both sides. A parentless object is
    // listed in the active scene's roots instead. No hook runs, since the object has no components
    // yet.
    if (parent) {
        raw->sceneId = parent->sceneObject()->scene();
        raw->transformData.parentTransform = parent;
        parent->children.push_back(&raw->transformData);
        Transform::MarkHierarchyChanged(*parent);
    } else {
        raw->sceneId = activeScene;
        if (Scene* s = GetScene(activeScene)) s->roots.push_back(raw);
    }
    return raw;
}

void SceneWorld::Destroy(SceneObject* object) {
    if (!object || object->destroying) return;
    // A running hook may belong to this very object or its subtree, so freeing waits. Asking twice
    // queues two handles; after the first is served the second resolves to nothing.
    if (walkDepth > 0) {
        pendingObjects.emplace_back(object);
        return;
    }
    DestroyNow(object);
}

void SceneWorld::DestroyComponent(Component* component) {
    if (!component || component->destroyed) return;
    if (walkDepth > 0) {
        pendingComponents.emplace_back(component);
        return;
    }
    DestroyComponentNow(component);
}

void SceneWorld::FlushPending() {
    // Destroying may queue more (OnDestroy hooks), so loop until quiet.
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        // The queue is moved out first, because hooks run below may append to it while this batch
        // is being looped over.
        auto comps = std::move(pendingComponents);
        pendingComponents.clear();
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyComponentNow(c);
        auto objs = std::move(pendingObjects);
        pendingObjects.clear();
        for (auto& h : objs)
            if (SceneObject* o = h.Get()) DestroyNow(o);
    }
}

// Runs OnDisable if the component was enabled, and OnDestroy only if it ever woke, then frees it.
void SceneWorld::DestroyComponentNow(Component* c) {
    if (c->destroyed) return;
    SceneObject* owner = c->owner;
    if (c->effectiveEnabled) {
        c->effectiveEnabled = false;
        SafeInvoke(owner->name, "OnDisable", [c] { c->OnDisable(); });
    }
    // Set before the lookups are forgotten and before OnDestroy, so neither a search nor a second
    // destroy request from that hook picks this component up again.
    c->destroyed = true;
    owner->ForgetLookups();
    MarkComponentGone();
    if (c->awoken) SafeInvoke(owner->name, "OnDestroy", [c] { c->OnDestroy(); });
    auto& list = owner->components;
    // Searched only now, since the hooks above may have changed the list and moved its entries.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// Runs the end hooks for a whole subtree, unlinks it, then frees it. With A holding B and C, and B
// holding D, the hooks run in the order A, B, C, D and the objects are freed as D, C, B, A.
void SceneWorld::DestroyNow(SceneObject* object) {
    if (object->destroying) return;
    // Collect the subtree, parents first.
    std::vector<SceneObject*> subtree{object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transformData.Children())
            subtree.push_back(c->sceneObject());
    // Marked throughout before the first hook runs: from here on no component in the subtree can
    // wake, and destroying any of these objects again does nothing.
    for (SceneObject* o : subtree) o->destroying = true;
    {
        WalkScope scope;  // hooks that destroy more wait until this subtree is gone
        for (SceneObject* o : subtree) {
            // By index, as a hook may still add components to the object.
            for (size_t i = 0; i < o->components.size(); ++i) {
                Component* c = o->components[i].get();
                if (c->destroyed) continue;
                if (c->effectiveEnabled) {
                    c->effectiveEnabled = false;
                    SafeInvoke(o->name, "OnDisable", [c] { c->OnDisable(); });
                }
                c->destroyed = true;
                o->ForgetLookups();
                MarkComponentGone();
                if (c->awoken) SafeInvoke(o->name, "OnDestroy", [c] { c->OnDestroy(); });
            }
        }
        // Unlinked after the hooks, so OnDisable and OnDestroy still see the object in its old
        // place.
        if (object->transformData.parent())
            object->transformData.DetachFromParent();
        else
            RemoveRoot(object);
        // Children first so no transform points at a freed parent.
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
            (*it)->transformData.children.clear();
            (*it)->transformData.parentTransform = nullptr;
            // The map owns the object, so this frees it together with its remaining components.
            objects.erase(*it);
        }
    }
}

// Scenes list only roots, so the whole tree that `object` belongs to is kept, not just the object.
void SceneWorld::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    Transform* root = object->transformData.root();
    MoveToScene(root->sceneObject(), KeepScene);
}

int SceneWorld::CreateScene(const std::string& name, const std::string& path) {
    auto s = std::make_unique<Scene>();
    // Ids keep counting up, even through Clear, so an old id does not come to mean a newer scene.
    s->id = nextSceneId++;
    s->name = name;
    s->path = path;
    int id = s->id;
    scenes.push_back(std::move(s));
    return id;
}

Scene* SceneWorld::GetScene(int id) {
    for (auto& s : scenes)
        if (s->id == id) return s.get();
    return nullptr;
}

// Names need not be unique: the earliest scene in the list wins. The keep scene is not found by
// name.
Scene* SceneWorld::GetSceneByName(const std::string& name) {
    for (auto& s : scenes)
        if (s->name == name && s->id != KeepScene) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneWorld::Scenes() {
    std::vector<Scene*> out;
    for (auto& s : scenes) out.push_back(s.get());
    return out;
}

bool SceneWorld::SetActiveScene(int id) {
    Scene* s = GetScene(id);
    if (!s || id == KeepScene || !s->isLoaded) return false;
    activeScene = id;
    return true;
}

// Accepts only roots and existing scenes, otherwise nothing happens. The root leaves its old list
// before joining the new one, so it is listed once; moving it to its own scene puts it last.
void SceneWorld::MoveToScene(SceneObject* root, int sceneId) {
    if (!root || root->transformData.parent() || !GetScene(sceneId)) return;
    RemoveRoot(root);
    root->SetSceneRecursive(sceneId);
    GetScene(sceneId)->roots.push_back(root);
}

void SceneWorld::DestroyScene(int id) {
    Scene* s = GetScene(id);
    if (!s || id == KeepScene) return;
    // A copy, because DestroyNow takes each root out of the scene's own list.
    auto roots = s->roots;
    for (SceneObject* r : roots) DestroyNow(r);
    scenes.erase(
        std::remove_if(scenes.begin(), scenes.end(), [id](const auto& p) { return p->id == id; }),
        scenes.end());
    if (activeScene == id) {
        // The first remaining loaded scene, other than the keep scene, takes over as the active
        // one.
        activeScene = 0;
        for (auto& other : scenes)
            if (other->id != KeepScene && other->isLoaded) {
                activeScene = other->id;
                break;
            }
    }
}

// Finds active objects only. "A/B/C" is split into the root name "A" and the path "B/C" below it;
// a name without a slash is searched for in every tree. If one root has the right name but not the
// path, later roots are still tried.
SceneObject* SceneWorld::Find(const std::string& nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    for (auto& s : scenes)
        for (SceneObject* root : s->roots) {
            if (!root->activeInHierarchy()) continue;
            if (slash != std::string::npos) {
                if (root->name != first) continue;
                Transform* t = root->transformData.Find(nameOrPath.substr(slash + 1));
                if (t && t->sceneObject()->activeInHierarchy()) return t->sceneObject();
                continue;
            }
            std::vector<SceneObject*> stack{root};
            while (!stack.empty()) {
                // Taken from the front, so the search goes level by level and the match nearest
                // the root wins. An inactive object is dropped along with everything below it.
                SceneObject* o = stack.front();
                stack.erase(stack.begin());
                if (!o->activeInHierarchy()) continue;
                if (o->name == nameOrPath) return o;
                for (Transform* c : o->transformData.Children()) stack.push_back(c->sceneObject());
            }
        }
    return nullptr;
}

void SceneWorld::AdoptAsRoot(SceneObject* object) {
    if (Scene* s = GetScene(object->sceneId)) {
        s->roots.push_back(object);
    } else if (Scene* active = GetScene(activeScene)) {
        // The object's former scene no longer exists, so its whole subtree is given the active
        // scene's id.
        object->SetSceneRecursive(activeScene);
        active->roots.push_back(object);
    }
}

void SceneWorld::RemoveRoot(SceneObject* object) {
    // Looks through all scenes instead of trusting the object's sceneId, so no list is left
    // pointing at it.
    for (auto& s : scenes) {
        auto& r = s->roots;
        r.erase(std::remove(r.begin(), r.end(), object), r.end());
    }
}

int SceneWorld::RootIndex(const SceneObject* object) const {
    for (const auto& s : scenes) {
        auto it = std::find(s->roots.begin(), s->roots.end(), object);
        if (it != s->roots.end()) return static_cast<int>(it - s->roots.begin());
    }
    // An object that is not a root also gives 0, the same as the first root.
    return 0;
}

void SceneWorld::BroadcastPause(bool paused) {
    if (walkDepth == 0) CompactWalkList();
    WalkScope scope;
    // Loops over a copy, as a hook may register components. Disabled components are told too, as
    // long as they have woken once.
    for (HandleId id : std::vector<HandleId>(walkList))
        if (auto* c = static_cast<Component*>(Trackable::Resolve(id));
            c && !c->destroyed && c->awoken)
            SafeInvoke(c->name(), "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void SceneWorld::BroadcastQuit() {
    WalkScope scope;
    for (HandleId id : std::vector<HandleId>(walkList))
        if (auto* c = static_cast<Component*>(Trackable::Resolve(id));
            c && !c->destroyed && c->awoken)
            SafeInvoke(c->name(), "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

// Unlike Compact, this removes only ids that no longer resolve, so components that skip every
// frame hook still hear pause and quit.
void SceneWorld::CompactWalkList() {
    std::erase_if(walkList, [](HandleId id) { return !Trackable::Resolve(id); });
    walkListStale = false;
}

// Destroys all objects with their hooks, then empties the lists and starts over with a fresh
// "Main". The keep scene itself survives but loses its objects. Queued requests are dropped first,
// since their targets go anyway.
void SceneWorld::Clear() {
    pendingObjects.clear();
    pendingComponents.clear();
    for (auto& s : scenes) {
        auto roots = s->roots;
        for (SceneObject* r : roots) DestroyNow(r);
    }
    objects.clear();
    walkList.clear();
    for (auto& ids : hookLists) ids.clear();
    hookListStale.fill(false);
    walkListStale = false;
    scenes.erase(std::remove_if(scenes.begin(), scenes.end(),
                                [](const auto& p) { return p->id != KeepScene; }),
                 scenes.end());
    activeScene = CreateScene("Main");
    GetScene(activeScene)->isLoaded = true;
}

}  // namespace engine
