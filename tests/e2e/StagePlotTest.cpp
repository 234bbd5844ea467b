// The pictures of --plot: one SVG per stage played, well-formed, holding the hero's path.

// GCC 12 at -O1 with the sanitizers warns of a maybe-uninitialized member inside <regex>'s own
// automaton (std_function.h, reached through the JSON header first): a false positive of the
// library's code, so the warning is off for this file, before any header is read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "engine/json/JsonUtil.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using e2e::GameRun;
using e2e::RunGame;
namespace fs = std::filesystem;

namespace {

// Whether the text is well-formed XML as far as an SVG needs: one root, every element closed in
// order, attribute values quoted, '<' and '&' only where they belong. Empty when it is, else what
// is wrong.
std::string XmlFault(const std::string& text) {
    std::vector<std::string> open;
    int roots = 0;
    size_t i = 0;
    if (text.rfind("<?xml", 0) == 0) i = text.find("?>") + 2;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        const std::string between = text.substr(i, lt == std::string::npos ? lt : lt - i);
        for (size_t amp = between.find('&'); amp != std::string::npos;
             amp = between.find('&', amp + 1))
            if (!std::regex_search(between.substr(amp), std::regex("^&(amp|lt|gt|quot|apos);")))
                return "a bare & in text";
        if (lt == std::string::npos) break;
        if (open.empty() && roots > 0 && between.find_first_not_of(" \n\t") != std::string::npos)
            return "text after the root";
        const size_t gt = text.find('>', lt);
        if (gt == std::string::npos) return "an unclosed tag";
        const std::string tag = text.substr(lt + 1, gt - lt - 1);
        if (tag.find('<') != std::string::npos) return "a '<' inside a tag";
        i = gt + 1;
        if (tag[0] == '/') {
            if (open.empty() || open.back() != tag.substr(1))
                return "</" + tag.substr(1) + "> out of order";
            open.pop_back();
            continue;
        }
        const bool selfClosed = tag.back() == '/';
        const std::string body = selfClosed ? tag.substr(0, tag.size() - 1) : tag;
        std::istringstream words(body);
        std::string name;
        words >> name;
        // Attributes: name="value", nothing else.
        const std::string attributes = body.substr(name.size());
        if (!std::regex_match(attributes, std::regex(R"((\s+[\w:-]+="[^"<]*")*\s*)")))
            return "bad attributes in <" + name + ">";
        if (open.empty()) ++roots;
        if (roots > 1) return "two roots";
        if (!selfClosed) open.push_back(name);
    }
    if (!open.empty()) return "<" + open.back() + "> never closed";
    return roots == 1 ? "" : "no root";
}

}  // namespace

TEST(StagePlot, TheCheckerKnowsBrokenXml) {
    EXPECT_EQ(XmlFault("<svg><g a=\"1\"/></svg>"), "");
    EXPECT_NE(XmlFault("<svg><g></svg>"), "");
    EXPECT_NE(XmlFault("<svg a=1></svg>"), "");
    EXPECT_NE(XmlFault("<svg>&</svg>"), "");
    EXPECT_NE(XmlFault("<svg></svg><svg></svg>"), "");
}

// A stage played with --plot leaves one picture: well-formed, titled with the stage and its
// result, the hero's path sampled through the whole stage, its walls and where enemies died.
TEST(StagePlot, OnePicturePerStageHoldsThePathItsWallsAndTheDeaths) {
    e2e::TempFolder scratch;
    const fs::path plots = scratch.path() / "plots" / "made";
    const std::string summaryPath = (scratch.path() / "summary.json").string();
    GameRun run = RunGame({"--stages", "1", "--clock", "2026-12-29 10:00:00", "--plot",
                           plots.string(), "--summary-json", summaryPath});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(summaryPath);
    const auto summary = engine::Json::parse(in, nullptr, false);
    ASSERT_FALSE(summary.is_discarded());
    ASSERT_EQ(summary["plots"].size(), 1u) << summary.dump();
    const fs::path file = summary["plots"][0].get<std::string>();
    EXPECT_EQ(file.filename(), "01-1-1.svg");
    const std::string svg = e2e::ReadFile(file);
    ASSERT_FALSE(svg.empty()) << file;
    EXPECT_EQ(XmlFault(svg), "") << svg.substr(0, 2000);
    EXPECT_NE(svg.find("<title>1-1 win</title>"), std::string::npos);

    // Every point of the path, as many as the stage's seconds give at four a second.
    std::smatch declared;
    ASSERT_TRUE(std::regex_search(svg, declared, std::regex("data-points=\"(\\d+)\"")));
    size_t points = 0;
    const std::regex line("<polyline [^>]*points=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
         ++it) {
        std::istringstream pairs((*it)[1].str());
        for (std::string pair; pairs >> pair;) {
            EXPECT_TRUE(std::regex_match(pair, std::regex(R"(-?\d+\.\d\d,-?\d+\.\d\d)"))) << pair;
            ++points;
        }
    }
    const size_t pieces =
        std::distance(std::sregex_iterator(svg.begin(), svg.end(), line), std::sregex_iterator());
    // Pieces share their end points.
    EXPECT_EQ(points - (pieces - 1), std::stoul(declared[1].str()));
    const double seconds = summary["report"]["stages"][0]["seconds"].get<double>();
    EXPECT_GE(static_cast<double>(points), seconds * 4 * 0.9) << "sampled through the stage";
    EXPECT_NE(svg.find("<g class=\"blocks\" fill=\"#8c8c8c\">\n<rect"), std::string::npos)
        << "the level's walls";
    EXPECT_NE(svg.find("<g class=\"deaths\">\n<circle"), std::string::npos) << "enemies died";
}

TEST(StagePlot, AFolderThatCannotBeMadeIsRefusedAtStart) {
    e2e::TempFolder scratch;
    std::ofstream(scratch.path() / "file") << "x";
    GameRun run = RunGame({"--frames", "10", "--plot", (scratch.path() / "file").string()});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--plot: "), std::string::npos) << run.output;
}
