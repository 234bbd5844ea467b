#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneWorld.h"
#include "framework/kit/TypeName.h"

#include <memory>
#include <mutex>
#include <vector>

namespace game {

enum class UpdateMode { FIXED_UPDATE = 0, UPDATE = 1, LATE_UPDATE = 2 };

class SingletonParent;

// A process-wide service living on its own holder object "(Singleton) <T>" under the
// SingletonParent holder, created on first use and ticked by the engine. Once destroyed it stays
// gone for the rest of the run.
template <typename T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance();
    static void DestroyInstance();
    // True while a live instance exists, without creating one.
    static bool HasInstance() { return State().instance.Get() != nullptr; }

    UpdateMode updateMode = UpdateMode::UPDATE;

    virtual void OnUpdate(float delta) { (void)delta; }
    virtual void OnInitialized() {
        engine::Log::Info(
            "[Singleton] An instance of {} is needed in the scene, so '{}' was created with "
            "DontDestroyOnLoad.",
            TypeNameOf<T>(), sceneObject() ? sceneObject()->name : std::string());
    }
    virtual void OnDelete() {
        engine::Log::Info("[Singleton] An instance of {} begin to destroy.", TypeNameOf<T>());
    }

    void Awake() override {
        auto& s = State();
        // Set before OnInitialized, so an initialiser that reads Instance finds itself.
        if (!s.instance.Get()) s.instance = engine::Handle<T>(static_cast<T*>(this));
        OnInitialized();
    }
    void Update() override {
        if (updateMode == UpdateMode::UPDATE) OnUpdate(engine::Time::deltaTime());
    }
    void FixedUpdate() override {
        if (updateMode == UpdateMode::FIXED_UPDATE) OnUpdate(engine::Time::fixedDeltaTime());
    }
    void LateUpdate() override {
        if (updateMode == UpdateMode::LATE_UPDATE) OnUpdate(engine::Time::deltaTime());
    }
    void OnDestroy() override {
        auto& s = State();
        s.applicationIsQuitting = true;
        OnDelete();
        s.instance.Reset();
    }

private:
    struct StaticState {
        engine::Handle<T> instance;
        std::mutex lock;
        bool applicationIsQuitting = false;
        bool resetHooked = false;
    };
    static StaticState& State() {
        static StaticState s;
        return s;
    }
};

// The holder of every other service's holder; nothing of its own.
class SingletonParent : public SingletonBehaviour<SingletonParent> {};

template <typename T>
T* SingletonBehaviour<T>::Instance() {
    auto& s = State();
    if (!s.resetHooked) {
        s.resetHooked = true;
        // The world first: its reset destroys the holder, and only then are the statics cleared.
        engine::SceneWorld::Get();
        engine::Runtime::Get().AddResetListener([] {
            auto& st = State();
            st.instance.Reset();
            st.applicationIsQuitting = false;
        });
    }
    if (s.applicationIsQuitting) {
        engine::Log::Warning(
            "[Singleton] Instance '{}' already destroyed on application quit. Won't create again "
            "- returning null.",
            TypeNameOf<T>());
        return nullptr;
    }
    if (T* live = s.instance.Get()) return live;

    std::lock_guard<std::mutex> guard(s.lock);
    if (T* live = s.instance.Get()) return live;
    engine::SceneWorld& world = engine::SceneWorld::Get();
    auto found = world.FindObjectsOfType<T>();
    if (found.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopenning the scene might fix it.");
    }
    if (!found.empty()) {
        s.instance = engine::Handle<T>(found.front());
        engine::Log::Info("[Singleton] Using instance already created: {}",
                          found.front()->sceneObject()->name);
        return found.front();
    }
    engine::SceneObject* holder = world.CreateObject("(Singleton) " + TypeNameOf<T>());
    world.DontDestroyOnLoad(holder);
    T* created = holder->AddComponent<T>();
    s.instance = engine::Handle<T>(created);
    if constexpr (!std::is_same_v<T, SingletonParent>) {
        if (SingletonParent* parent = SingletonParent::Instance())
            holder->transform().SetParent(&parent->sceneObject()->transform(), false);
    }
    return s.instance.Get();
}

template <typename T>
void SingletonBehaviour<T>::DestroyInstance() {
    T* live = Instance();
    if (!live) return;
    // Final at once, even when the holder's destruction waits for the end of a walk.
    State().applicationIsQuitting = true;
    engine::SceneObject::Destroy(live->sceneObject());
    State().instance.Reset();
}

// A plain process-wide object made on first use; no scene presence and no tick.
template <typename T>
class Singleton {
public:
    virtual ~Singleton() = default;
    virtual void Init() {}
    virtual void Dispose() = 0;

    static T* instance() {
        auto& slot = Slot();
        if (!slot) {
            // A runtime reset (a test's start, a restart) begins with a fresh object, as it
            // does for the scene singletons: nothing of the last run's state carries over.
            static const bool hooked =
                (engine::Runtime::Get().AddResetListener([] { Release(); }), true);
            (void)hooked;
            slot = std::make_unique<T>();
            slot->Init();
        }
        return slot.get();
    }
    // Forgets the object without Dispose; the next access makes a new one. The old object is
    // parked, not freed, so whoever still points at it stays safe.
    static void Release() {
        if (Slot()) Retired().push_back(std::move(Slot()));
    }

private:
    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace game
