/*
 * Turns a visits folder into checked lists in memory and picks visits out of them by the
 * `--visits` choice. Loading goes from file name to text to parsed steps, the parsing left to
 * VisitFile, and gathers its results in locals. They join the catalog's two lists after the whole
 * folder has passed, so a failed load leaves what earlier folders gave untouched. Selecting copies
 * from the sorted list, so it knows just the folders loaded before it. Both report a failure as
 * false with one error text.
 */
#include "app/VisitCatalog.h"

#include "app/VisitFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

// Visit files are small; anything this big is not one.
constexpr std::uintmax_t MaxFileBytes = 1 << 20;

bool ReadText(const fs::path& path, std::string& text, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    // `ec` comes first because the size means nothing once it is set. The size is checked before
    // the file is opened, so an oversized file is never pulled into memory.
    if (ec || size > MaxFileBytes) {
        error = ec ? fmt::format("{}: cannot read", path.string())
                   : fmt::format("{}: larger than {} bytes", path.string(), MaxFileBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // Tells a failed open or read. An empty file gets past: inserting nothing marks `s` as failed,
    // not `in`, and the text is then empty.
    if (!in) {
        error = fmt::format("{}: cannot read", path.string());
        return false;
    }
    text = s.str();
    return true;
}

// "10-home.visit" -> order 10, name "home".
bool SplitName(const std::string& file, int& order, std::string& name) {
    const std::string stem = fs::path(file).stem().string();
    // The first dash splits, so later ones stay in the name: "10-home-v2" gives order 10 and name
    // "home-v2". "-home" and "10-" are refused, as one half is missing.
    const size_t dash = stem.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == stem.size()) return false;
    // The number must fill everything before the dash: "10x-home" stops at the x and is refused,
    // and a number too large for an int comes back as an error.
    const auto [end, ec] = std::from_chars(stem.data(), stem.data() + dash, order);
    if (ec != std::errc() || end != stem.data() + dash || order < 0) return false;
    name = stem.substr(dash + 1);
    // With no commas or spaces in a name, Select can split its list at commas and compare the
    // pieces as they are.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

}  // namespace

bool VisitCatalog::Load(const std::string& folder, bool answersRequired, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = fmt::format("visits: no folder {}", folder);
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".visit") files.push_back(entry.path());
    if (ec) {
        error = fmt::format("visits: cannot list {}", folder);
        return false;
    }
    // Read in name order, so the first bad file named is the same on every machine.
    std::sort(files.begin(), files.end());
    std::vector<Visit> read;
    for (const fs::path& path : files) {
        Visit visit;
        visit.file = path.string();
        if (!SplitName(path.filename().string(), visit.order, visit.name)) {
            error = fmt::format(
                "{}: a visit file is named NN-name.visit (NN a number, the name in lower-case "
                "letters, digits, - and _)",
                visit.file);
            return false;
        }
        if (visit.name == "all" || visit.name == "none") {
            error = fmt::format("{}: \"{}\" is a word of --visits, not a visit name", visit.file,
                                visit.name);
            return false;
        }
        const auto known = [&](const Visit& v) { return v.name == visit.name; };
        const auto same = std::find_if(visits.begin(), visits.end(), known);
        const auto again = std::find_if(read.begin(), read.end(), known);
        // Names are unique over all folders loaded so far, whatever their numbers: "10-home" and
        // "20-home" clash. Select looks visits up by name alone and would otherwise reach just the
        // first.
        if (same != visits.end() || again != read.end()) {
            error = fmt::format("{}: the visit \"{}\" is also {}", visit.file, visit.name,
                                (same != visits.end() ? *same : *again).file);
            return false;
        }
        std::string text;
        if (!ReadText(path, text, error) || !VisitFile::ReadVisit(text, visit, error)) return false;
        read.push_back(std::move(visit));
    }
    const fs::path table = fs::path(folder) / AnswersFile;
    std::vector<WindowAnswer> rows;
    if (fs::exists(table, ec)) {
        std::string text;
        if (!ReadText(table, text, error) ||
            !VisitFile::ReadAnswers(text, table.string(), rows, error))
            return false;
    } else if (answersRequired) {
        error = fmt::format("visits: no {} in {}", AnswersFile, folder);
        return false;
    }
    visits.insert(visits.end(), read.begin(), read.end());
    // The files were read in text order, where "100-a" comes before "20-b"; here the numbers
    // decide, so 20 runs before 100. Visits sharing a number go by name, which settles the order
    // fully since names are unique.
    std::stable_sort(visits.begin(), visits.end(), [](const Visit& a, const Visit& b) {
        return a.order != b.order ? a.order < b.order : a.name < b.name;
    });
    answers.insert(answers.end(), rows.begin(), rows.end());
    return true;
}

bool VisitCatalog::Select(const std::string& choice, std::vector<Visit>& out,
                          std::string& error) const {
    out.clear();
    if (choice == "none") return true;
    if (choice == "all") {
        out = visits;
        return true;
    }
    std::vector<std::string> unknown;
    std::stringstream list(choice);
    for (std::string name; std::getline(list, name, ',');) {
        // Stray commas are harmless, and a repeated name counts once: "home,,shop,home" gives
        // home, then shop.
        if (name.empty()) continue;
        const auto it = std::find_if(visits.begin(), visits.end(),
                                     [&](const Visit& v) { return v.name == name; });
        if (it == visits.end())
            unknown.push_back(name);
        else if (std::none_of(out.begin(), out.end(),
                              [&](const Visit& v) { return v.name == name; }))
            out.push_back(*it);
    }
    // One unknown name fails the whole choice, and so does a list of nothing but commas. `all` has
    // returned earlier, so it succeeds even with an empty catalog.
    if (unknown.empty() && !out.empty()) return true;
    std::vector<std::string> names;
    for (const Visit& v : visits) names.push_back(v.name);
    const std::string known =
        names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", "));
    error = unknown.empty()
                ? fmt::format("--visits: no visit named; expects none, all or a comma list of: {}",
                              known)
                : fmt::format("--visits: unknown visit {}; known: {} (or none, all)",
                              fmt::join(unknown, ", "), known);
    out.clear();
    return false;
}

}  // namespace app
