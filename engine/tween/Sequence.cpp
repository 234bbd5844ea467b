/*
 * Plays child tweens and callbacks along one timeline while being a tween itself. The building
 * calls take a child out of TweenManager, give it a start time and grow the duration. The base
 * class then drives the time and calls ApplyProgress, which seeks the children to their local
 * times and fires the callbacks just passed. The manager no longer holds the children, so they
 * move only through their sequence.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/core/SafeInvoke.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::Create() {
    return TweenManager::Add(std::make_unique<Sequence>());
}

// A child with a delay of 0.5, a duration of 1 and 2 loops takes 0.5 + 1 * 2 = 2.5 seconds.
float Sequence::Length(const Tween& t) const {
    // An endless child plays one loop inside a sequence.
    const float loops = t.loops() < 0 ? 1.0f : static_cast<float>(t.loops());
    return t.delay() + t.Duration(false) * loops;
}

Sequence* Sequence::Insert(float time, Tween* tween) {
    if (!tween || tween == this) return this;
    // Release gives null for a tween the manager does not hold, such as one already in a sequence,
    // so a child has one owner.
    std::unique_ptr<Tween> owned = TweenManager::Release(tween);
    if (!owned) {
        Log::Warning("Sequence::Insert: the tween is not free to join a sequence");
        return this;
    }
    // Keeps the child from being auto-killed when it completes, so a looping sequence can play it
    // again.
    owned->nested = true;
    Item item;
    item.start = std::max(0.0f, time);
    // The length is measured now; a delay or loop count set on the child later does not change
    // this duration.
    duration = std::max(duration, item.start + Length(*owned));
    Resume();
    item.tween = std::move(owned);
    items.push_back(std::move(item));
    // Kept for Join: a tween appended to a sequence of 2 seconds starts at 2, and one joined to it
    // starts there too.
    lastStart = std::max(0.0f, time);
    return this;
}

void Sequence::Resume() {
    // A kept-alive sequence that has played out goes on from where it stopped, so appended
    // tweens play instead of waiting for a restart.
    if (completed && !killed && !nested) completed = false;
}

Sequence* Sequence::Append(Tween* tween) {
    return Insert(duration, tween);
}

Sequence* Sequence::Join(Tween* tween) {
    return Insert(lastStart, tween);
}

void Sequence::Shift(float seconds) {
    for (Item& i : items) i.start += seconds;
    duration += seconds;
}

Sequence* Sequence::Prepend(Tween* tween) {
    if (!tween) return this;
    std::unique_ptr<Tween> owned = TweenManager::Release(tween);
    if (!owned) return this;
    const float length = Length(*owned);
    // Done before the insert, so the new child itself stays at 0.
    Shift(length);
    owned->nested = true;
    Item item;
    item.start = 0;
    item.tween = std::move(owned);
    items.insert(items.begin(), std::move(item));
    return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
    duration += std::max(0.0f, seconds);
    Resume();
    return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
    Shift(std::max(0.0f, seconds));
    return this;
}

// Takes no time on the timeline, so a tween appended next starts at the same moment.
Sequence* Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(duration, std::move(fn));
}

Sequence* Sequence::InsertCallback(float time, std::function<void()> fn) {
    Item item;
    item.start = std::max(0.0f, time);
    item.callback = std::move(fn);
    duration = std::max(duration, item.start);
    items.push_back(std::move(item));
    Resume();
    return this;
}

void Sequence::Startup() {
    // Lies before every start time, so a callback at 0 counts as passed on the first step.
    position = -1;
    shownLoop = 0;
}

void Sequence::ApplyProgress(float eased, float, int loopIndex, bool backward) {
    // The eased value sets the position, so an ease on the sequence warps the whole timeline,
    // children and callbacks alike.
    const float to = eased * duration;
    if (loopIndex != shownLoop) {
        // A new loop: play the rest of the last one, then start again from the beginning.
        if (!backward) {
            // Passes the old loop number, so the nested call skips this branch and fires what was
            // left up to the end. The position then goes back to -1 so the callbacks can fire
            // again.
            ApplyProgress(1.0f, 1.0f, shownLoop, false);
            position = -1;
        }
        shownLoop = loopIndex;
        for (Item& i : items) {
            if (!i.tween) continue;
            // With both cleared, the child reports its steps and its completion again in the new
            // loop.
            i.tween->completed = false;
            i.tween->lastLoop = 0;
        }
    }
    const float from = position;
    position = to;
    // Children first in timeline order, so a callback sees the values of its moment.
    for (Item& i : items) {
        if (!i.tween) continue;
        const float local = to - i.start - i.tween->delay();
        // A child not yet reached is left alone, so its Startup waits for its moment. One already
        // started is still sought when time runs back before it, and the clamp holds it at its
        // beginning.
        if (to < i.start && !i.tween->started) continue;
        i.tween->GotoElapsed(std::max(0.0f, local), true);
    }
    if (to < from) return;  // callbacks fire going forwards only
    for (Item& i : items) {
        if (i.tween || !i.callback) continue;
        // The start must lie after the last position and not after the new one: a step from 0.9 to
        // 1.1 fires a callback at 1.0, and the next step, from 1.1, does not.
        const bool crossed = (from < i.start && i.start <= to) || (from < 0 && i.start == 0);
        if (crossed) SafeInvoke("Sequence", "callback", i.callback);
    }
}

}  // namespace engine
