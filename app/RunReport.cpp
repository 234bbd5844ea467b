/*
 * Builds a run's report from three inputs: trace lines, log entries and a polled look at the
 * profile and hero. Start registers callbacks that capture this, so the object must outlive them
 * and stay at the same address. An "enter" line opens a stage row, later lines and Sample fill it,
 * and its "end" line closes it. The closed row stays last in the vector, where a reward line or
 * the gold paid by the result window can still reach it. Text and ToJson only read what has been
 * gathered.
 */
#include "app/RunReport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace app {

namespace {

using Items = game::GameConsts::ItemID;

// Every caller here tests the pointer before using it, so a report can run while a proxy is
// absent.
template <typename T>
T* Proxy(const char* name) {
    return engine::Facade::Instance().RetrieveProxy<T>(name);
}

// With counts a=1 and b=3 this gives "4: b x3; a x1".
std::string Counted(const std::map<std::string, int>& kinds) {
    int total = 0;
    // The map hands over its entries in key order, and the stable sort keeps that order among
    // equal counts.
    std::vector<std::pair<std::string, int>> sorted(kinds.begin(), kinds.end());
    for (const auto& [kind, n] : sorted) total += n;
    if (total == 0) return "none";
    // The commonest first; a tie in text order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text = std::to_string(total) + ":";
    for (const auto& [kind, n] : sorted) text += fmt::format(" {} x{};", kind, n);
    // Drops the last semicolon. The early return for a zero total guarantees that an entry was
    // written.
    text.pop_back();
    return text;
}

engine::Json ProfileJson(const RunReport::Profile& p) {
    return {{"gold", p.gold},
            {"diamonds", p.diamonds},
            {"level", p.level},
            {"chapter", p.chapter},
            {"stage", p.stage}};
}

std::string ProfileStage(const RunReport::Profile& p) {
    return fmt::format("{}-{}", p.chapter, p.stage);
}

}  // namespace

// For example, 'Cannot load "a.png" 12 of 340: x' becomes 'Cannot load "..." # of #'.
std::string RunReport::KindOf(const std::string& message) {
    // Before the first colon when that is a heading, else the first five words.
    std::string head = message.substr(0, message.find(':'));
    // Equal sizes mean there was no colon, since find then gives npos and substr takes the whole
    // message.
    if (head.size() > 60 || head.size() == message.size()) {
        std::istringstream words(message);
        std::string word;
        head.clear();
        // Reading word by word also turns line breaks and runs of blanks into single spaces.
        for (int i = 0; i < 5 && words >> word; ++i) head += (head.empty() ? "" : " ") + word;
    }
    // Numbers and quoted names vary between lines of one kind.
    std::string kind;
    bool quoted = false;
    for (const char c : head) {
        if (c == '"') {
            quoted = !quoted;
            // The placeholder is written at the opening quote, so a name cut short by the
            // five-word limit still shows as one and the rest of it is dropped.
            if (quoted) kind += "\"...\"";
            continue;
        }
        if (quoted) continue;
        // isdigit is undefined for negative values, which bytes outside ASCII have where char is
        // signed.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // A run of digits gives one mark, so 7 and 340 fall into the same kind, while 1.5
            // becomes "#.#".
            if (kind.empty() || kind.back() != '#') kind += '#';
            continue;
        }
        kind += c;
    }
    while (!kind.empty() && kind.back() == ' ') kind.pop_back();
    return kind;
}

void RunReport::Start() {
    engine::Trace::Observe(
        "level", [this](const std::string&, const std::string& details) { OnLevel(details); });
    engine::Trace::Observe(
        "battle", [this](const std::string&, const std::string& details) { OnBattle(details); });
    engine::Trace::Observe("window", [this](const std::string&, const std::string& details) {
        // The payment is the rise in gold between the "result" line and this close: 1000 then 1240
        // pays 240. Clearing the flag keeps a later close from paying again.
        if (details == "close BattleResult" && payingResult) {
            payingResult = false;
            PaidByResult(CurrentGold() - goldAtResult);
        }
    });
    engine::Log::AddListener([this](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error)
            ++errors[KindOf(e.text)];
        else if (e.level == engine::LogLevel::Warning)
            ++warnings[KindOf(e.text)];
    });
}

// The pointer goes into the vector, so it must not be kept past the next push_back.
RunReport::Stage* RunReport::Current() {
    return open && !stages.empty() ? &stages.back() : nullptr;
}

void RunReport::OnLevel(const std::string& details) {
    if (details.rfind("enter ", 0) == 0) {
        Stage row;
        row.stage = details.substr(6);
        // Moves the stamina spent since the last entry to this row; the reset keeps the next stage
        // from being charged for it too.
        row.staminaSpent = pendingStamina;
        pendingStamina = 0;
        stages.push_back(std::move(row));
        open = true;
    } else if (details.rfind("start ", 0) == 0) {
        if (Stage* row = Current()) row->startTime = engine::Time::time();
    } else if (details.rfind("end ", 0) == 0) {
        const size_t space = details.find(' ', 4);
        // Without a second space, space is npos and the count is still larger than the string, so
        // the rest is taken as the stage.
        const std::string stage = details.substr(4, space - 4);
        std::string result = space == std::string::npos ? "" : details.substr(space + 1);
        // An entry that failed before the level was named has no row yet.
        if (!Current() || stages.back().stage != stage) {
            // A row made here has startTime -1, so its seconds stay 0.
            stages.push_back({});
            stages.back().stage = stage;
        }
        Stage& row = stages.back();
        std::string reason;
        if (const size_t cut = result.find_first_of(" :"); cut != std::string::npos) {
            reason = result.substr(result.find_first_not_of(" :", cut));
            result = result.substr(0, cut);
        }
        row.result = result;
        row.reason = reason;
        if (row.startTime >= 0) row.seconds = engine::Time::time() - row.startTime;
        open = false;
    } else if (details.rfind("reward ", 0) == 0) {
        // Uses the last row rather than Current, so the line counts even after the level has
        // ended. A second reward line replaces the whole list.
        if (!stages.empty()) stages.back().rewards = ReadRewards(details.substr(7));
    } else if (details.rfind("result ", 0) == 0) {
        payingResult = true;
        goldAtResult = CurrentGold();
    }
}

void RunReport::OnBattle(const std::string& details) {
    if (details.rfind("die ", 0) == 0)
        if (Stage* row = Current()) ++row->kills;
}

std::vector<RunReport::Reward> RunReport::ReadRewards(const std::string& list) const {
    auto* tables = Proxy<game::DataTableProxy>(game::DataTableProxy::NAME);
    std::vector<Reward> out;
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        Reward r;
        char x = 0;
        std::istringstream fields(item);
        // "7x2" reads as id 7, amount 2. An item that does not fit this form is skipped and the
        // rest of the list is still read.
        if (!(fields >> r.id >> x >> r.amount) || x != 'x') continue;
        const game::ItemConfigData* row =
            tables ? tables->GetVO<game::ItemConfigData>(game::GameConsts::DataTable::Item, r.id)
                   : nullptr;
        r.name = row && tables ? tables->GetLocalization(row->NameId) : "";
        if (r.name.empty()) r.name = "item " + std::to_string(r.id);
        // Gold waits for the result window; the rest is granted with the line.
        r.paid = r.id == Items::Gold ? 0 : r.amount;
        out.push_back(std::move(r));
    }
    return out;
}

// Without a profile both readings are 0, and PaidByResult ignores a difference of 0.
int64_t RunReport::CurrentGold() {
    const auto* profile = Proxy<game::CharacterProxy>(game::CharacterProxy::NAME);
    return profile ? profile->Gold() : 0;
}

void RunReport::PaidByResult(int64_t gold) {
    if (stages.empty() || gold <= 0) return;
    std::vector<Reward>& rewards = stages.back().rewards;
    auto row = std::find_if(rewards.begin(), rewards.end(),
                            [](const Reward& r) { return r.id == Items::Gold; });
    // Gold that the reward line did not list is not given a row of its own.
    if (row == rewards.end()) return;
    row->paid += gold;
}

void RunReport::Sample() {
    const auto* profile = Proxy<game::CharacterProxy>(game::CharacterProxy::NAME);
    // Before the profile is loaded its level is 0: there is nothing to compare yet.
    if (profile && profile->Level() > 0) {
        Profile now{profile->Gold(), profile->Diamond(), profile->Level(), profile->Chapter(),
                    profile->Stage()};
        // Set once, by the first loaded sample; the output methods also take it as the sign that
        // after holds real values.
        if (!before) before = now;
        after = now;
        const int stamina = profile->Stamina();
        // A fall from 30 to 25 outside a level adds 5 to the next entry. The initial -1 keeps the
        // first sample from counting, and a rise is ignored.
        if (lastStamina > stamina && !open) pendingStamina += lastStamina - stamina;
        lastStamina = stamina;
    }
    // An "end" line closes the row before the next sample, so hp stays as last sampled while the
    // level was open.
    if (Stage* row = Current()) {
        if (row->startTime >= 0) row->seconds = engine::Time::time() - row->startTime;
        const auto* battle = Proxy<game::BattleProxy>(game::BattleProxy::NAME);
        if (const game::BattlePropertyVO* hero =
                battle ? battle->GetProperty(battle->PlayerUid()) : nullptr) {
            // Clamping at 0 keeps -1 free to mean that the hero was never seen, which Text prints
            // as "-".
            row->heroHp = std::max<int64_t>(hero->hp, 0);
            row->heroHpMax = static_cast<int64_t>(hero->hpMax.Value());
        }
    }
}

std::string RunReport::Text() const {
    std::string text =
        fmt::format("report: {} stage{} played\n", stages.size(), stages.size() == 1 ? "" : "s");
    for (const Stage& s : stages) {
        std::string rewards;
        for (const Reward& r : s.rewards) {
            rewards += fmt::format("{}{} x{}", rewards.empty() ? "" : ", ", r.name, r.amount);
            // Shown only on a difference: 100 listed and 200 paid reads "x100 (paid 200)".
            if (r.paid != r.amount) rewards += fmt::format(" (paid {})", r.paid);
        }
        const std::string result =
            s.result.empty() ? "unfinished" : s.result + (s.reason.empty() ? "" : " " + s.reason);
        // A result longer than 22 bytes is cut to 21 plus "~" so that the columns stay aligned.
        text += fmt::format(
            "  {:<6} {:<22} {:>6.1f} s  kills {:>3}  hp {:>9}  stamina {:>2}  rewards {}\n",
            s.stage, result.size() > 22 ? result.substr(0, 21) + "~" : result, s.seconds, s.kills,
            s.heroHp < 0 ? std::string("-") : fmt::format("{}/{}", s.heroHp, s.heroHpMax),
            s.staminaSpent, rewards.empty() ? "none" : rewards);
    }
    if (before)
        text += fmt::format(
            "profile: gold {} -> {}, diamonds {} -> {}, level {} -> {}, stage {} -> {}\n",
            before->gold, after.gold, before->diamonds, after.diamonds, before->level, after.level,
            ProfileStage(*before), ProfileStage(after));
    else
        text += "profile: never loaded\n";
    text += "errors: " + Counted(errors) + "\n";
    text += "warnings: " + Counted(warnings);
    return text;
}

// Values go out raw, unlike in Text: an unfinished stage has an empty result and an unseen hero
// has hp -1.
engine::Json RunReport::ToJson() const {
    engine::Json out;
    // Made an array explicitly, so a run without stages gives [] and not null.
    out["stages"] = engine::Json::array();
    for (const Stage& s : stages) {
        engine::Json rewards = engine::Json::array();
        for (const Reward& r : s.rewards)
            rewards.push_back(
                {{"id", r.id}, {"name", r.name}, {"amount", r.amount}, {"paid", r.paid}});
        out["stages"].push_back({{"stage", s.stage},
                                 {"result", s.result},
                                 {"reason", s.reason},
                                 {"seconds", s.seconds},
                                 {"kills", s.kills},
                                 {"heroHp", s.heroHp},
                                 {"heroHpMax", s.heroHpMax},
                                 {"staminaSpent", s.staminaSpent},
                                 {"rewards", std::move(rewards)}});
    }
    if (before)
        out["profile"] = {{"before", ProfileJson(*before)}, {"after", ProfileJson(after)}};
    else
        out["profile"] = nullptr;
    out["errors"] = errors;
    out["warnings"] = warnings;
    return out;
}

}  // namespace app
