#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

#include <map>
#include <memory>

namespace engine {

// Callbacks for pointer events on one node (down, up, click, drag begin, drag, drag end).
// Our choice: it takes only the kinds it has listeners for, so a trigger for drags on a button
// leaves the button's click alone.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    using Event = UIEvent<PointerEventData&>;

    int AddListener(PointerEventKind kind, Event::Listener fn);
    void RemoveListener(PointerEventKind kind, int id);
    void RemoveAllListeners();
    // The event of that kind, made on first use.
    Event& Get(PointerEventKind kind);
    bool Takes(PointerEventKind kind) const;

    void OnPointerDown(PointerEventData& e) override { Fire(PointerEventKind::Down, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(PointerEventKind::Up, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(PointerEventKind::Click, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(PointerEventKind::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(PointerEventKind::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(PointerEventKind::EndDrag, e); }

private:
    void Fire(PointerEventKind kind, PointerEventData& e);
    std::map<PointerEventKind, std::unique_ptr<Event>> events;
};

}  // namespace engine
