/*
 * Keeps one listener list per event kind, made on demand by Get. The event system asks Takes
 * before dispatching, and the handler overrides then pass the event to Fire.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

EventTrigger::Event& EventTrigger::Get(PointerEventKind kind) {
    auto& slot = events[kind];
    if (!slot) slot = std::make_unique<Event>();
    return *slot;
}

int EventTrigger::AddListener(PointerEventKind kind, Event::Listener fn) {
    return Get(kind).AddListener(std::move(fn));
}

void EventTrigger::RemoveListener(PointerEventKind kind, int id) {
    // Looks the kind up without Get, so removing a listener never creates an event.
    if (auto it = events.find(kind); it != events.end() && it->second)
        it->second->RemoveListener(id);
}

void EventTrigger::RemoveAllListeners() {
    for (auto& [kind, e] : events)
        if (e) e->RemoveAllListeners();
}

bool EventTrigger::Takes(PointerEventKind kind) const {
    auto it = events.find(kind);
    // An event made by Get but left without listeners does not count as taken.
    return it != events.end() && it->second && it->second->ListenerCount() > 0;
}

void EventTrigger::Fire(PointerEventKind kind, PointerEventData& e) {
    if (auto it = events.find(kind); it != events.end() && it->second) it->second->Invoke(e);
}

}  // namespace engine
