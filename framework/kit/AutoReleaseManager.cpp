/*
 * Ties loaded assets to the objects that use them and gives the references back once those objects
 * are gone. RegistAutoRelease records an owner and its asset, and Sweep, run from a repeating
 * timer set up in Start, looks for owners that no longer exist. The LoadSceneObject calls get a
 * template, spawn a copy from the pool and register the copy as the template's owner. The preload
 * calls only pass a load on to ResourceManager and register nothing.
 */
#include "framework/kit/AutoReleaseManager.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/core/SafeInvoke.h"
#include "framework/kit/ResourceManager.h"
#include "framework/kit/SceneObjectPool.h"
#include "framework/kit/TimerManager.h"

#include <algorithm>

namespace game {

void AutoReleaseManager::Start() {
    engine::Handle<AutoReleaseManager> self(this);
    if (TimerManager* timers = TimerManager::Instance())
        sweepTask = timers->AddRealtimeRepeatTask(1.0f, 1.0f, 0, [self] {
            AutoReleaseManager* m = self.Get();
            // Returning true ends the task, so it stops by itself once the manager is gone.
            return !m || m->Sweep();
        });
}

void AutoReleaseManager::OnDelete() {
    if (TimerTask* task = sweepTask.Get()) task->Stop();
    m_AutoReleaseObjects.clear();
    SingletonBehaviour<AutoReleaseManager>::OnDelete();
}

bool AutoReleaseManager::Sweep() {
    ResourceManager* rm = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
    for (const auto& [owner, asset] : m_AutoReleaseObjects) {
        if (engine::Trackable::Resolve(owner)) continue;
        // Without a resource manager there is nothing to unload from, but the pair is still
        // dropped.
        if (rm) rm->UnloadAsset(asset.Get(), false);
        // Erasing here would break the loop's iterators, so dead owners are collected first and
        // removed afterwards. With owners 1, 2 and 3 and 2 gone, m_Unloaded becomes {2} and the
        // list keeps 1 and 3.
        m_Unloaded.push_back(owner);
    }
    if (!m_Unloaded.empty()) {
        m_AutoReleaseObjects.erase(
            std::remove_if(m_AutoReleaseObjects.begin(), m_AutoReleaseObjects.end(),
                           [this](const auto& p) {
                               return std::find(m_Unloaded.begin(), m_Unloaded.end(), p.first) !=
                                      m_Unloaded.end();
                           }),
            m_AutoReleaseObjects.end());
        m_Unloaded.clear();
    }
    return false;  // keeps running
}

// Takes over a reference the caller already holds; it adds none. An owner has at most one entry,
// which Sweep relies on when it removes by owner.
void AutoReleaseManager::RegistAutoRelease(const engine::Trackable* obj,
                                           const engine::Asset* asset) {
    if (!obj) return;
    // The id can be tested after the object is destroyed, which a plain pointer could not.
    const engine::HandleId owner = obj->SelfId();
    auto it = std::find_if(m_AutoReleaseObjects.begin(), m_AutoReleaseObjects.end(),
                           [owner](const auto& p) { return p.first == owner; });
    engine::Handle<engine::Asset> kept(asset);
    if (it != m_AutoReleaseObjects.end()) {
        // The owner's earlier asset is given back even when it is the same as the new one: two
        // loads took two references, and one entry answers for one.
        if (ResourceManager* rm = ResourceManager::Instance())
            rm->UnloadAsset(it->second.Get(), true);
        it->second = kept;
        return;
    }
    m_AutoReleaseObjects.emplace_back(owner, kept);
}

void AutoReleaseManager::PreloadAsset(const std::string& assetBundle, const std::string& assetName,
                                      const std::string& type, PreloadCallback callback,
                                      MemeryHold memeryHold) {
    ResourceManager* rm = ResourceManager::Instance();
    // Without a resource manager the call ends here and the callback is not run.
    if (!rm) return;
    ResourceLoadParam param;
    param.hold = memeryHold;
    param.preload = true;
    rm->InternalLoadAssetAsync(
        assetBundle, assetName, type,
        [callback](engine::Asset* asset, const std::any&) {
            if (callback) callback(asset != nullptr);
        },
        std::move(param));
}

void AutoReleaseManager::PreloadAsset(const std::string& assetPath, const std::string& type,
                                      PreloadCallback callback, MemeryHold memeryHold) {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    std::string assetName, assetBundle;
    // ParseAssetPath fills the name before the bundle, while PreloadAsset takes the bundle first.
    rm->ParseAssetPath(assetPath, assetName, assetBundle);
    PreloadAsset(assetBundle, assetName, type, std::move(callback), memeryHold);
}

void AutoReleaseManager::PreloadAllAssets(const std::string& assetBundle, const std::string& type,
                                          PreloadCallback callback, MemeryHold memeryHold) {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    ResourceLoadParam param;
    param.hold = memeryHold;
    param.preload = true;
    rm->InternalLoadAllAssetsAsync(
        assetBundle, type,
        [callback](const std::vector<engine::Asset*>* assets, const std::any&) {
            // Success is judged by the pointer, so an empty list still reports true.
            if (callback) callback(assets != nullptr);
        },
        std::move(param));
}

void AutoReleaseManager::PreloadSpriteAtlas(const std::string& atlas, PreloadCallback callback,
                                            MemeryHold memeryHold) {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    std::string assetName, assetBundle;
    // The path only serves to find the bundle; the asset is requested under the atlas name as
    // given, not under the parsed one.
    rm->ParseAssetPath(ResourceManager::GetSpriteAtlasPath(atlas), assetName, assetBundle);
    PreloadAsset(assetBundle, atlas, engine::SpriteAtlas::kTypeName, std::move(callback),
                 memeryHold);
}

engine::SceneObject* AutoReleaseManager::LoadSceneObject(const std::string& assetPath) {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return nullptr;
    engine::Template* templ = nullptr;
    // Nothing is loaded here: a template that is not cached yet gives null.
    if (!rm->TryGetCachedAsset<engine::Template>(assetPath, templ) || !templ) return nullptr;
    SceneObjectPool::CreatePool(templ, 1);
    engine::SceneObject* copy = SceneObjectPool::Spawn(templ);
    // The template's reference now lasts until Sweep finds the copy destroyed or the copy is
    // registered again.
    RegistAutoRelease(copy, templ);
    return copy;
}

void AutoReleaseManager::LoadSceneObjectAsync(const std::string& assetPath,
                                              SceneObjectCallback callback, std::any userdata) {
    LoadSceneObjectAsync(assetPath, Placement{}, std::move(callback), std::move(userdata));
}

void AutoReleaseManager::LoadSceneObjectAsync(const std::string& assetPath,
                                              engine::Transform* parent,
                                              SceneObjectCallback callback, std::any userdata) {
    Placement p;
    p.kind = Placement::Kind::UnderParent;
    p.parent = engine::Handle<engine::SceneObject>(parent ? parent->sceneObject() : nullptr);
    // A null parent means no parent was asked for. Left as UnderParent, it would look like a
    // parent that died during the load, and nothing would be spawned.
    if (!parent) p.kind = Placement::Kind::Free;
    LoadSceneObjectAsync(assetPath, p, std::move(callback), std::move(userdata));
}

void AutoReleaseManager::LoadSceneObjectAsync(const std::string& assetPath,
                                              const glm::vec3& position, const glm::quat& rotation,
                                              SceneObjectCallback callback, std::any userdata) {
    Placement p;
    p.kind = Placement::Kind::AtPose;
    p.position = position;
    p.rotation = rotation;
    LoadSceneObjectAsync(assetPath, p, std::move(callback), std::move(userdata));
}

void AutoReleaseManager::LoadSceneObjectAsync(const std::string& assetPath, Placement placement,
                                              SceneObjectCallback callback, std::any userdata) {
    ResourceManager* rm = ResourceManager::Instance();
    if (!rm) return;
    // The load can answer after this manager or the parent is gone, so both are held as handles
    // and checked in the callback.
    engine::Handle<AutoReleaseManager> self(this);
    rm->LoadAssetAsync<engine::Template>(
        assetPath,
        [self, placement, callback](engine::Template* templ, const std::any& data) {
            engine::SceneObject* copy = nullptr;
            AutoReleaseManager* me = self.Get();
            const bool parentGone =
                placement.kind == Placement::Kind::UnderParent && !placement.parent.IsAlive();
            if (templ && parentGone) {
                // Nothing to put it under any more: give the reference back.
                if (ResourceManager* r = ResourceManager::Instance()) r->UnloadAsset(templ);
            } else if (templ && me) {
                SceneObjectPool::CreatePool(templ);
                switch (placement.kind) {
                    case Placement::Kind::Free:
                        copy = SceneObjectPool::Spawn(templ);
                        break;
                    case Placement::Kind::UnderParent:
                        copy = SceneObjectPool::Spawn(templ, &placement.parent->transform());
                        break;
                    case Placement::Kind::AtPose:
                        copy =
                            SceneObjectPool::Spawn(templ, placement.position, placement.rotation);
                        break;
                }
                // A failed spawn leaves no owner to register, so the reference goes back at once.
                if (copy)
                    me->RegistAutoRelease(copy, templ);
                else if (ResourceManager* r = ResourceManager::Instance())
                    r->UnloadAsset(templ);
            }
            // Runs once the load has answered, with null when the template failed to load, the
            // parent was gone or no copy was made.
            if (callback) callback(copy, data);
        },
        std::move(userdata));
}

}  // namespace game
