#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// What the Android side hands back to the game: named messages with one text to a scene object
// addressed by name, and the ad package's events. Both wait in one queue and are delivered on the
// main thread in the Input phase of a later frame, never inside the call that caused them.
class AndroidMessages {
public:
    static AndroidMessages& Get();

    // Delivered once `delaySeconds` of real time have passed, at the earliest next frame. A
    // message that carries credentials (login tokens) is traced without its text.
    void Send(const std::string& receiver, const std::string& method, const std::string& text,
              float delaySeconds = 0, bool sensitive = false);
    // A native event; `label` names it in the trace.
    void Post(const std::string& label, std::function<void()> fn, float delaySeconds = 0);

    size_t PendingCount() const { return pending.size(); }
    void Clear();

    // Delivers what is due; the Input phase calls it.
    void Deliver();

private:
    struct Pending {
        long long order;
        double dueRealtime;
        long long notBeforeFrame;
        std::string receiver, method, text;  // a message
        bool sensitive = false;
        std::string label;  // or a native event
        std::function<void()> fn;
    };

    AndroidMessages();
    void Enqueue(Pending p, float delaySeconds);
    void DeliverMessage(const Pending& p);

    std::vector<Pending> pending;
    long long nextOrder = 0;
};

}  // namespace engine
