/*
 * Holds the queues that the header's spawn and recycle templates reach through Take and Put, with
 * one lock around each access. Shared makes them on first use and has a runtime reset empty them.
 * OnDelete empties them too, but the Queues object itself stays for later calls.
 */
#include "framework/kit/ReferencePool.h"

namespace game {

ReferencePool::Queues& ReferencePool::Shared() {
    static Queues* queues = [] {
        auto* q = new Queues();  // outlives static destruction of the objects' classes
        engine::Runtime::Get().AddResetListener([q] {
            std::lock_guard<std::mutex> guard(q->lock);
            q->m_Cache.clear();
        });
        return q;
    }();
    return *queues;
}

std::unique_ptr<engine::Trackable> ReferencePool::Take(const std::string& type) {
    Queues& q = Shared();
    std::lock_guard<std::mutex> guard(q.lock);
    auto it = q.m_Cache.find(type);
    // A queue that was drained keeps its map entry, so both cases mean nothing is pooled.
    if (it == q.m_Cache.end() || it->second.empty()) return nullptr;
    std::unique_ptr<engine::Trackable> obj = std::move(it->second.front());
    it->second.pop_front();
    return obj;
}

void ReferencePool::Put(const std::string& type, std::unique_ptr<engine::Trackable> obj) {
    Queues& q = Shared();
    std::lock_guard<std::mutex> guard(q.lock);
    q.m_Cache[type].push_back(std::move(obj));
}

int ReferencePool::Count(const std::string& type) {
    Queues& q = Shared();
    std::lock_guard<std::mutex> guard(q.lock);
    auto it = q.m_Cache.find(type);
    return it == q.m_Cache.end() ? 0 : static_cast<int>(it->second.size());
}

void ReferencePool::OnDelete() {
    {
        // The inner block frees the lock before the base class's OnDelete runs.
        Queues& q = Shared();
        std::lock_guard<std::mutex> guard(q.lock);
        q.m_Cache.clear();
    }
    SingletonBehaviour<ReferencePool>::OnDelete();
}

}  // namespace game
