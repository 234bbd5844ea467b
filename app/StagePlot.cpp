/*
 * Turns trace events and periodic looks at the scene into one SVG per stage. Start subscribes to
 * the trace; a "level" start event opens a recording and the matching end event writes it out. In
 * between, Sample collects the path, blocks, objectives and enemies, while the event handlers add
 * pickups and tasks and count deaths. Events are placed by the samples, so marks depend on Sample
 * being called through the stage. Finish closes a recording that got no end event.
 */
#include "app/StagePlot.h"

#include "app/PilotSight.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace app {

namespace {

// Drops the height. From here on the y of a ground point holds the world's z.
glm::vec2 Flat(const glm::vec3& p) {
    return {p.x, p.z};
}

// Text inside an element or an attribute, as XML wants it.
std::string Escaped(const std::string& text) {
    // One pass over the input, so the ampersands written here are not escaped again.
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would count as
            // negative and be dropped with the control characters.
            default:
                // Control characters have no place in XML 1.0.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t') out += c;
        }
    }
    return out;
}

// A file name from a stage label ("1-1", "2001"), whatever characters it holds.
std::string FileSafe(const std::string& label) {
    // Separators become dashes too, so "a/b" gives "a-b" and cannot point into another folder. The
    // cast keeps isalnum within the range it is defined for.
    std::string out;
    for (const char c : label) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return out.empty() ? "stage" : out;
}

}  // namespace

// The handlers capture this object by pointer, so it must outlive their use by the trace and must
// not move.
void StagePlot::Start() {
    engine::Trace::Observe("level", [this](const std::string&, const std::string& details) {
        if (details.rfind("start ", 0) == 0) {
            Begin(details.substr(6));
        } else if (details.rfind("end ", 0) == 0 && open) {
            // The label begins at index 4 and the result follows the next space: "end 1-1 won"
            // gives "won", and "end 1-1" gives an empty result.
            const size_t space = details.find(' ', 4);
            Write(space == std::string::npos ? "" : details.substr(space + 1));
        }
    });
    engine::Trace::Observe("battle", [this](const std::string&, const std::string& details) {
        if (!open) return;
        // Only counted here; the next Sample that sees the hero finds the places.
        if (details.rfind("die ", 0) == 0) ++pendingDeaths;
        if (details.rfind("pickup ", 0) == 0) MarkHero(pickups, details.substr(7));
    });
    engine::Trace::Observe("notify", [this](const std::string&, const std::string& details) {
        if (open && details.rfind("MISSIONCOMPLATE", 0) == 0) MarkHero(tasks, details);
    });
}

void StagePlot::Begin(const std::string& label) {
    open = true;
    stage = label;
    startTime = engine::Time::time();
    // Due at once, so the first Sample call of the stage already looks. The file list and the
    // failure flag are left alone, as they span the whole run.
    nextSample = startTime;
    pendingDeaths = 0;
    blocks.clear();
    path.clear();
    deaths.clear();
    pickups.clear();
    objectives.clear();
    tasks.clear();
    enemies.clear();
    objectiveObjects.clear();
}

void StagePlot::MarkHero(std::vector<Mark>& into, const std::string& what) {
    // The mark takes the last sampled position, not the present one. Before the first sample there
    // is no position, and the event is dropped.
    if (path.empty()) return;
    into.push_back({path.back().at, what});
}

void StagePlot::Sample() {
    if (!open || engine::Time::time() < nextSample) return;
    // Counted from now rather than from the missed due time, so a long frame is followed by one
    // sample, not a burst.
    nextSample = engine::Time::time() + SampleSeconds;
    const PilotSight sight = PilotSight::Look();
    // Without a hero nothing is updated: pending deaths and the last enemy list wait for the next
    // look that has one.
    if (!sight.hero) return;
    path.push_back({Flat(sight.heroAt), engine::Time::time() - startTime});
    // Walls and obstacles stand still: the first look that sees them keeps them.
    for (const glm::vec4& b : sight.blocks)
        if (std::find(blocks.begin(), blocks.end(), b) == blocks.end()) blocks.push_back(b);
    std::vector<Seen> now;
    for (const PilotSight::Thing& t : sight.things) {
        if (t.kind == PilotSight::Kind::Enemy) {
            now.push_back({t.object, Flat(t.position)});
        } else if (t.kind == PilotSight::Kind::Flag || t.kind == PilotSight::Kind::Hostage) {
            // Loot on the ground is a drop, shown where it was picked up.
            if (!t.object || std::find(objectiveObjects.begin(), objectiveObjects.end(),
                                       t.object) != objectiveObjects.end())
                continue;
            // An objective is marked once, where it was first seen, even if it moves later. The
            // pointer serves as an identity and is not followed.
            objectiveObjects.push_back(t.object);
            const char* kind = t.kind == PilotSight::Kind::Flag ? "flag" : "hostage";
            objectives.push_back({Flat(t.position), kind});
        }
    }
    // The enemies gone since the last look, as many as died, where they were last seen.
    for (const Seen& before : enemies) {
        // An enemy may drop out of sight without dying, so the count caps the marks: with three
        // gone and one death, the first gone in list order gets it.
        if (pendingDeaths <= 0) break;
        const bool still = std::any_of(now.begin(), now.end(),
                                       [&](const Seen& s) { return s.object == before.object; });
        if (still) continue;
        deaths.push_back({before.at, "death"});
        --pendingDeaths;
    }
    // A death that matched no vanished enemy, such as one that appeared and died between two
    // looks, is discarded, or it would be pinned on an enemy that vanishes later.
    pendingDeaths = 0;
    enemies = std::move(now);
}

void StagePlot::Finish() {
    if (open) Write("unfinished");
}

void StagePlot::Write(const std::string& result) {
    open = false;
    namespace fs = std::filesystem;
    // The number counts files tried so far, failed ones included: the first stage "1-1" becomes
    // "01-1-1.svg", and replaying a stage gets a new name.
    const std::string name =
        fmt::format("{:02}-{}.svg", static_cast<int>(files.size()) + 1, FileSafe(stage));
    const std::string path = (fs::path(folder) / name).string();
    std::ofstream out(path, std::ios::trunc);
    out << Svg(result);
    // Flushed before the check, since a buffered write can fail as late as this. A file that could
    // not be opened is caught by the same test.
    out.flush();
    if (!out) failed = true;
    files.push_back(path);
}

std::string StagePlot::Svg(const std::string& result) const {
    // The picture's bounds: everything drawn, with a margin.
    glm::vec2 lo(1e9f), hi(-1e9f);
    auto take = [&](const glm::vec2& p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    };
    // A block holds its low x and z, then its high x and z.
    for (const glm::vec4& b : blocks) {
        take({b.x, b.y});
        take({b.z, b.w});
    }
    for (const Point& p : path) take(p.at);
    for (const auto* marks : {&deaths, &pickups, &objectives, &tasks})
        for (const Mark& m : *marks) take(m.at);
    // Nothing was taken, so the bounds are still inverted: fall back to the origin. With the
    // margin the picture is then 4 by 4 units, and the scale below never divides by zero.
    if (lo.x > hi.x) lo = hi = glm::vec2(0.0f);
    lo -= glm::vec2(2.0f);
    hi += glm::vec2(2.0f);
    const glm::vec2 size = hi - lo;
    // Seen from above with north up: z grows up the picture.
    auto X = [&](float x) { return x - lo.x; };
    // A block's top edge is therefore its high z: with hi.y at 12, a block from z 3 to 5 starts at
    // 7 and is 2 tall.
    auto Y = [&](float z) { return hi.y - z; };
    // Only the outer size is in pixels; the viewBox keeps world units, so radii and stroke widths
    // are world lengths. A 34 by 14 area comes out 800 by 329.
    const float scale = 800.0f / std::max(size.x, size.y);

    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{:.0f}\" height=\"{:.0f}\" "
        "viewBox=\"0 0 {:.2f} {:.2f}\">\n",
        size.x * scale, size.y * scale, size.x, size.y);
    svg += fmt::format("<title>{} {}</title>\n", Escaped(stage), Escaped(result));
    svg +=
        fmt::format("<rect x=\"0\" y=\"0\" width=\"{:.2f}\" height=\"{:.2f}\" fill=\"#f4f1ea\"/>\n",
                    size.x, size.y);
    svg += "<g class=\"blocks\" fill=\"#8c8c8c\">\n";
    for (const glm::vec4& b : blocks)
        svg += fmt::format("<rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" height=\"{:.2f}\"/>\n",
                           X(b.x), Y(b.w), b.z - b.x, b.w - b.y);
    svg += "</g>\n";
    // The path in pieces, each coloured by when it was walked: blue at the start, red at the end.
    const float length = path.empty() ? 1.0f : std::max(path.back().time, 1e-3f);
    svg += fmt::format(
        "<g class=\"path\" fill=\"none\" stroke-width=\"0.25\" data-points=\"{}\">\n", path.size());
    constexpr size_t Piece = 20;
    // Neighbouring pieces share an end point, so the line has no gaps: 45 points give 0-20, 20-40
    // and 40-44. A piece needs at least two points.
    for (size_t from = 0; from + 1 < path.size(); from += Piece) {
        const size_t to = std::min(from + Piece, path.size() - 1);
        const float share = path[from].time / length;
        std::string points;
        for (size_t i = from; i <= to; ++i)
            points += fmt::format("{}{:.2f},{:.2f}", i == from ? "" : " ", X(path[i].at.x),
                                  Y(path[i].at.y));
        // The hue comes from the piece's first point: halfway through the time it is 120, green.
        svg += fmt::format("<polyline stroke=\"hsl({:.0f},80%,45%)\" points=\"{}\"/>\n",
                           240 * (1 - share), points);
    }
    if (path.size() == 1)
        svg += fmt::format("<polyline stroke=\"hsl(240,80%,45%)\" points=\"{:.2f},{:.2f}\"/>\n",
                           X(path[0].at.x), Y(path[0].at.y));
    svg += "</g>\n";
    // The shape is picked at run time, hence fmt::runtime; each one must use arguments 0 and 1 for
    // the position and 2 for the escaped label.
    auto marks = [&](const char* cls, const std::vector<Mark>& list, const char* shape) {
        svg += fmt::format("<g class=\"{}\">\n", cls);
        for (const Mark& m : list)
            svg += fmt::format(fmt::runtime(shape), X(m.at.x), Y(m.at.y), Escaped(m.what));
        svg += "</g>\n";
    };
    // SVG places a rectangle by its corner, so it is shifted back by half its side to centre it on
    // the mark.
    marks("objectives", objectives,
          "<rect x=\"{0:.2f}\" y=\"{1:.2f}\" width=\"1.2\" height=\"1.2\" fill=\"#2a9d8f\" "
          "transform=\"translate(-0.6,-0.6)\"><title>{2}</title></rect>\n");
    marks("deaths", deaths,
          "<circle cx=\"{0:.2f}\" cy=\"{1:.2f}\" r=\"0.4\" fill=\"#c1121f\"><title>{2}</title>"
          "</circle>\n");
    marks("pickups", pickups,
          "<circle cx=\"{0:.2f}\" cy=\"{1:.2f}\" r=\"0.3\" fill=\"#e9c46a\"><title>{2}</title>"
          "</circle>\n");
    // Later groups paint over earlier ones; an unfilled ring leaves marks at the same spot
    // visible.
    marks("tasks", tasks,
          "<circle cx=\"{0:.2f}\" cy=\"{1:.2f}\" r=\"0.8\" fill=\"none\" stroke=\"#264653\" "
          "stroke-width=\"0.3\"><title>{2}</title></circle>\n");
    svg += "</svg>\n";
    return svg;
}

}  // namespace app
