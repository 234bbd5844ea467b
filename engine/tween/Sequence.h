#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A timeline of tweens, intervals and callbacks played as one tween. Tweens put into a sequence
// belong to it from then on; their own delays shift them along the timeline. Its own ease is
// linear unless set.
class Sequence : public Tween {
public:
    static Sequence* Create();

    // After everything so far.
    Sequence* Append(Tween* tween);
    // Together with the last appended or joined tween.
    Sequence* Join(Tween* tween);
    // At `time` seconds from the start of the sequence.
    Sequence* Insert(float time, Tween* tween);
    Sequence* Prepend(Tween* tween);
    Sequence* AppendInterval(float seconds);
    Sequence* PrependInterval(float seconds);
    Sequence* AppendCallback(std::function<void()> fn);
    Sequence* InsertCallback(float time, std::function<void()> fn);

    Sequence() : Tween(0, Ease::Linear) {}

protected:
    void Startup() override;
    void ApplyProgress(float eased, float linear, int loopIndex, bool backward) override;

private:
    struct Item {
        float start = 0;
        std::unique_ptr<Tween> tween;  // null for a callback
        std::function<void()> callback;
    };
    void Shift(float seconds);
    void Resume();
    float Length(const Tween& t) const;

    std::vector<Item> items;
    float lastStart = 0;
    float position = -1;  // timeline position last shown, -1 before the first
    int shownLoop = 0;
};

}  // namespace engine
