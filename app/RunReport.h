#pragma once

#include "engine/json/JsonUtil.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a run did, in a form a person reads at its end: one row per stage played, the profile
// before and after, the game's errors and warnings by kind. It reads the timeline and the
// profile as the run goes; the runner prints it and writes it into the summary.
class RunReport {
public:
    struct Reward {
        int id = 0;
        std::string name;
        int64_t amount = 0;  // as the level's reward line gives it
        int64_t paid = 0;    // what reached the profile: gold with the video's multiplier
    };
    struct Stage {
        std::string stage;
        std::string result;  // win, lose, stalled, abandoned, or empty while it runs
        std::string reason;  // a loss's cause, an abandon's error
        float startTime = -1;
        float seconds = 0;  // game seconds from its start to its end
        int kills = 0;
        int64_t heroHp = -1;  // left at the end; -1 when the hero was never seen
        int64_t heroHpMax = 0;
        int staminaSpent = 0;
        std::vector<Reward> rewards;
    };
    struct Profile {
        int64_t gold = 0, diamonds = 0;
        int level = 0, chapter = 0, stage = 0;
    };

    // Watches the timeline and the game's log from now on.
    void Start();
    // Once per frame, after it: the profile and the hero as they are now.
    void Sample();

    const std::vector<Stage>& Stages() const { return stages; }
    // The lines printed at the end of the run, without a final newline.
    std::string Text() const;
    engine::Json ToJson() const;

    // "Cannot find class type Game.X" and "Cannot find class type Game.Y" are one kind: the
    // text before the first colon, or its first words, numbers and quoted names left out.
    static std::string KindOf(const std::string& message);

private:
    void OnLevel(const std::string& details);
    void OnBattle(const std::string& details);
    Stage* Current();
    std::vector<Reward> ReadRewards(const std::string& list) const;
    static int64_t CurrentGold();
    // What the result window paid, on the last stage's gold row.
    void PaidByResult(int64_t gold);

    std::vector<Stage> stages;
    bool open = false;          // the last row's level has not ended
    bool payingResult = false;  // the result window is up: gold paid now is the stage's
    int pendingStamina = 0;     // spent at home since the last entry
    std::optional<Profile> before;
    Profile after;
    int lastStamina = -1;
    int64_t goldAtResult = 0;
    std::map<std::string, int> errors, warnings;
};

}  // namespace app
