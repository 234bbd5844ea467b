/*
 * Parses visits and answer tables from text already in memory. EachLine cuts the text into
 * numbered lines of words, and a callback for each format turns one line into a step or a row. The
 * first bad line stops the walk, and its number goes into the error. Paths may contain spaces, so
 * they are rebuilt by joining the words between the fixed parts of a line. Verb words live in one
 * table, used both for reading them and for naming them in traces.
 */
#include "app/VisitFile.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {
namespace {

// The words of a line without its comment.
std::vector<std::string> Words(std::string_view line) {
    // A `#` starts a comment even inside a word, so no path can contain one. Without a `#`, `hash`
    // is npos and the substr takes the whole line.
    const size_t hash = line.find('#');
    std::istringstream in(std::string(line.substr(0, hash)));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(std::move(w));
    return words;
}

// Joins words [from, to) with single spaces, so a run of spaces or tabs inside a path in the file
// ends up as one space.
std::string Join(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += (out.empty() ? "" : " ") + words[i];
    return out;
}

bool Number(const std::string& word, float& out) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The whole word must be a number: "12px" leaves `end` at the p and is refused. "nan", "inf"
    // and sizes beyond 1e7 are refused too, the last before the cast to float. Negative values
    // pass, so callers check the sign where it matters. `out` is unchanged on failure.
    if (word.empty() || *end != '\0' || !std::isfinite(value) || std::fabs(value) > 1e7)
        return false;
    out = static_cast<float>(value);
    return true;
}

// Calls `line(number, words)` for each line that has words; stops at the first false.
template <typename F>
bool EachLine(std::string_view text, F&& line) {
    int number = 0;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        // Blank and comment lines count as well, so the number matches what an editor shows. The
        // callback is not called for them, which is why it may read words[0] unchecked.
        ++number;
        std::string_view raw = text.substr(at, end - at);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (std::vector<std::string> words = Words(raw); !words.empty())
            if (!line(number, words)) return false;
        at = end + 1;
    }
    return true;
}

// Ties a verb's word to its enum value and its error text. ReadVisit searches by word and VerbName
// by value. A new verb needs a row here, a case in ReadStep and one in VisitWalker::Perform.
struct VerbInfo {
    const char* name;
    VisitStep::Verb verb;
    const char* wants;  // what follows the verb, for the error text
};

constexpr VerbInfo Verbs[] = {
    {"tap", VisitStep::Verb::Tap, "a widget path"},
    {"point", VisitStep::Verb::Point, "<x> <y> in pixels"},
    {"drag", VisitStep::Verb::Drag, "a widget path, then <dx> <dy> in pixels"},
    {"swipe", VisitStep::Verb::Swipe, "a widget path, then <dx> <dy> in pixels"},
    {"open", VisitStep::Verb::Open, "a window name"},
    {"closed", VisitStep::Verb::Closed, "a window name"},
    {"wait", VisitStep::Verb::Wait, "seconds"},
};

// Reads `<x> <y>` from words[from..]: two numbers, nothing more.
bool Pair(const std::vector<std::string>& words, size_t from, glm::vec2& out) {
    return words.size() == from + 2 && Number(words[from], out.x) && Number(words[from + 1], out.y);
}

// What follows the verb of a step, or false with `problem` set.
bool ReadStep(const VerbInfo& info, const std::vector<std::string>& words, VisitStep& step,
              std::string& problem) {
    const size_t n = words.size();
    bool ok = false;
    switch (info.verb) {
        case VisitStep::Verb::Tap:
            ok = n >= 2;
            if (ok) step.target = Join(words, 1, n);
            break;
        case VisitStep::Verb::Point:
            ok = Pair(words, 1, step.amount) && step.amount.x >= 0 && step.amount.y >= 0;
            break;
        case VisitStep::Verb::Drag:
        case VisitStep::Verb::Swipe:
            // The last two words are the move and everything between is the path: "drag
            // Home/Scroll View 0 -300" has n = 5, takes the pair from index 3 and joins words 1
            // and 2 into "Home/Scroll View". At least 4 words are required first, so the path
            // can't be empty.
            ok = n >= 4 && Pair(words, n - 2, step.amount);
            if (ok) step.target = Join(words, 1, n - 2);
            break;
        case VisitStep::Verb::Open:
        case VisitStep::Verb::Closed:
            // A window is named by its root object alone.
            ok = n == 2 && words[1].find('/') == std::string::npos;
            if (ok) step.target = words[1];
            break;
        case VisitStep::Verb::Wait:
            ok = n == 2 && Number(words[1], step.seconds) && step.seconds > 0 &&
                 step.seconds <= VisitFile::MaxWaitSeconds;
            break;
    }
    if (!ok) {
        problem = n < 2 ? fmt::format("{} needs {}", info.name, info.wants)
                        : fmt::format("{} expects {}; got \"{}\"", info.name, info.wants,
                                      Join(words, 1, n));
        // The range is added when the word count is right, since the value itself is then what
        // failed: "wait 0" reads as wait expects seconds, got "0", more than 0 and at most 600.
        if (info.verb == VisitStep::Verb::Wait && n == 2)
            problem += fmt::format(" (more than 0, at most {})", VisitFile::MaxWaitSeconds);
        if (info.verb == VisitStep::Verb::Point && n == 3) problem += " (0 or more)";
        return false;
    }
    step.verb = info.verb;
    step.text = Join(words, 1, n);
    return true;
}

}  // namespace

const char* VisitFile::VerbName(VisitStep::Verb verb) {
    for (const VerbInfo& v : Verbs)
        if (v.verb == verb) return v.name;
    return "?";
}

bool VisitFile::ReadVisit(std::string_view text, Visit& out, std::string& error) {
    // Cleared first, then filled line by line, so after a failure `out` may hold the steps before
    // the bad line. Callers should drop it, as VisitCatalog::Load does.
    out.lockedIf.clear();
    out.steps.clear();
    const bool read = EachLine(text, [&](int line, const std::vector<std::string>& words) {
        auto fail = [&](const std::string& problem) {
            error = fmt::format("{}:{}: {}", out.file, line, problem);
            return false;
        };
        if (words[0] == "locked-if") {
            // Locks apply to the visit as a whole, so one after a step is an error rather than a
            // lock from that point on.
            if (!out.steps.empty()) return fail("locked-if belongs before the first step");
            if (words.size() < 2) return fail("locked-if needs a widget path");
            out.lockedIf.push_back(Join(words, 1, words.size()));
            return true;
        }
        for (const VerbInfo& info : Verbs) {
            if (words[0] != info.name) continue;
            VisitStep step;
            step.line = line;
            std::string problem;
            if (!ReadStep(info, words, step, problem)) return fail(problem);
            out.steps.push_back(std::move(step));
            return true;
        }
        return fail(fmt::format(
            "unknown step \"{}\"; expected locked-if, tap, point, drag, swipe, open, closed or "
            "wait",
            words[0]));
    });
    if (!read) return false;
    // A visit always has at least one step once read. VisitWalker::Tick relies on this: it takes
    // the step at index 0 without checking the size.
    if (out.steps.empty()) {
        error = fmt::format("{}: no steps", out.file);
        return false;
    }
    return true;
}

bool VisitFile::ReadAnswers(std::string_view text, const std::string& file,
                            std::vector<WindowAnswer>& out, std::string& error) {
    // Rows are gathered here and appended at the end, so a bad line adds none of them to `out`. A
    // table without rows is valid and adds nothing.
    std::vector<WindowAnswer> rows;
    const bool read = EachLine(text, [&](int line, const std::vector<std::string>& words) {
        auto fail = [&](const std::string& problem) {
            error = fmt::format("{}:{}: {}", file, line, problem);
            return false;
        };
        const size_t n = words.size();
        WindowAnswer row;
        row.window = words[0];
        if (row.window.find('/') != std::string::npos)
            return fail(fmt::format("\"{}\" is a path, not a window name", row.window));
        // A delay of 0 is allowed here, unlike a wait step, which must be more than 0. The n < 2
        // test has to come first, as it guards words[1].
        if (n < 2 || !Number(words[1], row.delay) || row.delay < 0 || row.delay > MaxWaitSeconds)
            return fail(
                fmt::format("expects <WindowName> <delaySeconds> tap <widget path> or "
                            "<WindowName> <delaySeconds> point <x> <y>, the delay from "
                            "0 to {}",
                            MaxWaitSeconds));
        if (n < 3)
            return fail(
                "the delay needs tap <widget path>, point <x> <y> or hole <image path> after it");
        if (words[2] == "tap") {
            if (n < 4) return fail("tap needs a widget path");
            row.path = Join(words, 3, n);
        } else if (words[2] == "point") {
            row.isPoint = true;
            if (!Pair(words, 3, row.at) || row.at.x < 0 || row.at.y < 0)
                return fail(fmt::format("point expects <x> <y> in pixels, 0 or more; got \"{}\"",
                                        Join(words, 3, n)));
        } else if (words[2] == "hole") {
            if (n < 4) return fail("hole needs the path of the image that draws it");
            row.isHole = true;
            row.path = Join(words, 3, n);
        } else {
            return fail(
                fmt::format("unknown answer \"{}\"; expected tap, point or hole", words[2]));
        }
        // The answer without window and delay: "Shop 1.5 tap Shop/Close Button" gives window
        // "Shop", delay 1.5, path "Shop/Close Button" and text "tap Shop/Close Button". With both
        // flags false, the row is a tap.
        row.text = Join(words, 2, n);
        rows.push_back(std::move(row));
        return true;
    });
    if (!read) return false;
    out.insert(out.end(), rows.begin(), rows.end());
    return true;
}

}  // namespace app
