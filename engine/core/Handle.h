#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Trackable;

// Index + generation into the process-wide handle table. Zero is null.
struct HandleId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
    explicit operator bool() const { return index != 0; }
};

// Base of every object handed out by handle. The table slot dies with the object, so a
// handle kept anywhere turns null once the object is gone.
class Trackable {
public:
    Trackable();
    virtual ~Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

    HandleId SelfId() const { return selfId; }
    // Pooled objects take a new identity when reused, so handles to their old life go null.
    void RenewHandle();

    static Trackable* Resolve(HandleId id);
    static size_t LiveCount();

private:
    HandleId selfId;
};

template <typename T>
class Handle {
public:
    Handle() = default;
    explicit Handle(HandleId id) : id(id) {}
    Handle(const T* object) : id(object ? object->SelfId() : HandleId{}) {}

    T* Get() const { return static_cast<T*>(Trackable::Resolve(id)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    HandleId Id() const { return id; }
    void Reset() { id = {}; }
    bool operator==(const Handle& o) const { return id == o.id; }

private:
    HandleId id;
};

}  // namespace engine

template <>
struct std::hash<engine::HandleId> {
    size_t operator()(const engine::HandleId& h) const noexcept {
        return (static_cast<size_t>(h.index) << 32) ^ h.generation;
    }
};
