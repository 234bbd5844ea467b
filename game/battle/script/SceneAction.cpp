/*
 * Gives the action tasks their shared tools: list text is cut at commas, turned into numbers, and
 * paired by position into requests sent through the facade. Number lists are taken whole or not at
 * all, so a task never works with half a list.
 */
#include "game/battle/script/SceneAction.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/mvc/Facade.h"
#include "game/battle/script/CreateNpcParams.h"

#include <charconv>

namespace game {

engine::Facade& SceneAction::Facade() {
    return engine::Facade::Instance();
}

// Empty entries are kept, so positions stay aligned between paired lists: "a,,b" gives three
// entries and "a," gives two.
std::vector<std::string> SceneAction::Split(const std::string& text) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        out.push_back(
            text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return out;
}

namespace {

// The whole entry must be the number: from_chars reads "." decimals whatever the locale.
template <typename T>
bool ParseEntry(const std::string& entry, T& out) {
    const char* first = entry.data();
    const char* last = entry.data() + entry.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    if (first == last) return false;
    // from_chars does not accept a leading plus sign, so it is stepped over here.
    if (*first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, out);
    // Stopping early is a failure too: "12a" parses as 12 but leaves "a", so the entry is refused.
    return ec == std::errc() && end == last;
}

}  // namespace

bool SceneAction::SplitInts(const std::string& field, const std::string& text,
                            std::vector<int>& out) {
    out.clear();
    for (const std::string& entry : Split(text)) {
        int v = 0;
        if (!ParseEntry(entry, v)) {
            FailLoad(field, "entry '" + entry + "' is not a whole number");
            // Drops the entries read so far: "1,x,3" leaves nothing, not a lone 1.
            out.clear();
            return false;
        }
        out.push_back(v);
    }
    return true;
}

bool SceneAction::SplitFloats(const std::string& field, const std::string& text,
                              std::vector<float>& out) {
    out.clear();
    for (const std::string& entry : Split(text)) {
        float v = 0;
        if (!ParseEntry(entry, v)) {
            FailLoad(field, "entry '" + entry + "' is not a number");
            out.clear();
            return false;
        }
        out.push_back(v);
    }
    return true;
}

void SceneAction::SendPerPoint(const char* notification, const std::vector<int>& ids,
                               const std::vector<std::string>& points, bool numbered) {
    // The shorter list sets the number of requests. With ids 7,8 and points p,q, a numbered call
    // sends 7 at p with index 1 and 8 at q with index 2.
    for (size_t i = 0; i < ids.size() && i < points.size(); ++i)
        Facade().SendNotification(
            notification,
            CreateNpcWithPointParam{ids[i], 0, numbered ? static_cast<int>(i) + 1 : 0}, points[i]);
}

// A task without an owning tree sees no time pass.
float SceneAction::DeltaTime() const {
    return Owner() ? Owner()->DeltaTime() : 0.0f;
}

}  // namespace game
