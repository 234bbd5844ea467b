/*
 * Queues messages and callbacks and delivers them in one pass of the frame. Send addresses a scene
 * object by name and Post carries a function; both go through Enqueue, which stamps a due time, an
 * earliest frame and a sequence number. Deliver takes out what is due, sorts it and runs it. The
 * first call to Get registers the pass, and a runtime reset empties the queue.
 */
#include "engine/android/AndroidMessages.h"

#include "engine/android/AndroidMessageReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SafeInvoke.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"

#include <algorithm>

namespace engine {

AndroidMessages& AndroidMessages::Get() {
    static AndroidMessages* messages = new AndroidMessages();  // outlives the Runtime's hooks
    return *messages;
}

AndroidMessages::AndroidMessages() {
    Runtime::Get().AddHook(FramePass::AndroidMessages, "AndroidMessages", [this] { Deliver(); });
    Runtime::Get().AddResetListener([this] { Clear(); });
}

void AndroidMessages::Send(const std::string& receiver, const std::string& method,
                           const std::string& text, float delaySeconds, bool sensitive) {
    Pending p;
    p.sensitive = sensitive;
    p.receiver = receiver;
    p.method = method;
    p.text = text;
    Enqueue(std::move(p), delaySeconds);
}

void AndroidMessages::Post(const std::string& label, std::function<void()> fn, float delaySeconds) {
    Pending p;
    // Having fn set is what makes Deliver run this as a callback instead of looking for a
    // receiver.
    p.label = label;
    p.fn = std::move(fn);
    Enqueue(std::move(p), delaySeconds);
}

void AndroidMessages::Enqueue(Pending p, float delaySeconds) {
    p.order = nextOrder++;
    // A negative delay counts as none.
    p.dueRealtime = Time::realtimeSinceStartup() + std::max(0.0f, delaySeconds);
    // Inside the Input phase of this frame a new message would be delivered at once; it waits.
    p.notBeforeFrame = Time::frameCount() + 1;
    pending.push_back(std::move(p));
}

void AndroidMessages::Clear() {
    pending.clear();
}

void AndroidMessages::Deliver() {
    const double now = Time::realtimeSinceStartup();
    const long long frame = Time::frameCount();
    // Due ones by due time, then by the order they were sent; handlers may send more.
    std::vector<Pending> due;
    // Waiting entries keep their order at the front and due ones move to the tail. Both tests must
    // pass: an undelayed message sent in frame 10 goes out in frame 11 at the earliest. Due
    // entries leave the queue before any handler runs, so handlers can add to it without
    // disturbing the loop below.
    auto split = std::stable_partition(pending.begin(), pending.end(), [&](const Pending& p) {
        return !(p.dueRealtime <= now + 1e-6 && p.notBeforeFrame <= frame);
    });
    std::move(split, pending.end(), std::back_inserter(due));
    pending.erase(split, pending.end());
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        // Due time comes before sending order: one sent second but due at 3.0 runs before one sent
        // first and due at 3.2.
        if (a.dueRealtime != b.dueRealtime) return a.dueRealtime < b.dueRealtime;
        return a.order < b.order;
    });
    for (const Pending& p : due) {
        if (p.fn) {
            Trace::Event("sdk", "event {}", p.label);
            SafeInvoke("AndroidMessages", p.label, p.fn);
        } else {
            DeliverMessage(p);
        }
    }
}

void AndroidMessages::DeliverMessage(const Pending& p) {
    // Only the trace loses the text; the receiver still gets it in full.
    if (p.sensitive)
        Trace::Event("sdk", "msg {} ({} characters withheld)", p.method, p.text.size());
    else
        Trace::Event("sdk", "msg {} {}", p.method, p.text);
    // Looked up on delivery, so the object may be created after the message is sent. If it is
    // missing by then, the message is dropped and not retried.
    SceneObject* target = SceneWorld::Get().Find(p.receiver);
    if (!target) {
        Log::Warning("AndroidMessages: no object {} for message {}", p.receiver, p.method);
        return;
    }
    bool handled = false;
    for (AndroidMessageReceiver* r : target->GetComponents<AndroidMessageReceiver>()) {
        // The |= still makes the call once handled is true, so every receiver is offered the
        // message.
        SafeInvoke(p.receiver, p.method, [&] { handled |= r->OnAndroidMessage(p.method, p.text); });
    }
    if (!handled)
        Log::Warning("AndroidMessages: {} has no handler for message {}", p.receiver, p.method);
}

}  // namespace engine
