// The visits folders: file names, the order of `all`, the choice of --visits and its errors, and
// the shipped folder against the real templates.

#include "app/VisitCatalog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using app::Visit;
using app::VisitCatalog;
using app::VisitStep;
using app::WindowAnswer;

namespace {

// Runs the visit catalog against small folders written to a temporary place, then against the
// folder that ships with the game. The fixture gives each test its own empty main and extra
// folders; a test writes files into them, calls Load, and then reads Visits and Answers or asks
// Select for a choice. The last test loads the shipped folder and looks up its widget paths and
// windows in a map of parsed .prefab files. Load has to come before Select, since the choice is
// made among the visits already loaded.
class Folders : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep two tests, or two runs at once, out of each
        // other's folder.
        root = fs::temp_directory_path() /
               ("visit-catalog-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "main");
        fs::create_directories(root / "extra");
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& file, const std::string& text) {
        std::ofstream(root / file) << text;
    }
    std::string Folder(const char* name) const { return (root / name).string(); }
    static std::vector<std::string> Names(const std::vector<Visit>& visits) {
        std::vector<std::string> out;
        for (const Visit& v : visits) out.push_back(v.name);
        return out;
    }

    fs::path root;
};

}  // namespace

TEST_F(Folders, AllIsInNumberOrderAcrossFoldersAndAListInTheOrderGiven) {
    // The files are written out of order and the two folders' numbers interleave, 10 and 20 around
    // 15, so neither writing order nor folder order could give home, never, weapons.
    Write("main/20-weapons.visit", "tap MainDocker/Docker/Weapon\n");
    Write("main/10-home.visit", "tap MainDocker/Docker/Shop\n");
    Write("main/answers.table", "OpenPack 0 tap OpenPack/Panel/Button\n");
    Write("main/README.md", "not a visit\n");
    Write("extra/15-never.visit", "open Nowhere\n");
    Write("extra/answers.table", "Nowhere 1 point 5 5\n");
    VisitCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.Load(Folder("main"), true, error)) << error;
    // A second Load adds to what the first one read: the visits are merged by number, and the
    // answer rows follow in load order, so Nowhere is row 1.
    ASSERT_TRUE(catalog.Load(Folder("extra"), false, error)) << error;
    EXPECT_EQ(Names(catalog.Visits()), (std::vector<std::string>{"home", "never", "weapons"}));
    EXPECT_EQ(catalog.Visits()[0].order, 10);
    EXPECT_EQ(catalog.Visits()[0].file, Folder("main") + "/10-home.visit");
    ASSERT_EQ(catalog.Answers().size(), 2u);
    EXPECT_EQ(catalog.Answers()[1].window, "Nowhere");

    struct Case {
        const char* choice;
        std::vector<std::string> names;
    };
    // An empty result is a success for the word none. A list keeps the order it was typed in, and
    // an empty entry or a repeat is dropped: home,,home gives one home.
    const Case cases[] = {
        {"none", {}},
        {"all", {"home", "never", "weapons"}},
        {"weapons,home", {"weapons", "home"}},
        {"home,,home", {"home"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        std::vector<Visit> chosen;
        ASSERT_TRUE(catalog.Select(c.choice, chosen, error)) << error;
        EXPECT_EQ(Names(chosen), c.names);
    }
}

TEST_F(Folders, AnUnknownVisitNameListsTheKnownOnes) {
    Write("main/10-home.visit", "tap A\n");
    Write("main/20-weapons.visit", "tap B\n");
    Write("main/answers.table", "");
    VisitCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.Load(Folder("main"), true, error)) << error;
    struct Case {
        const char* choice;
        const char* error;
    };
    // One unknown name refuses the whole choice, so home,shop,bag selects nothing, and the message
    // lists shop and bag as unknown but not home. Case matters, and a lone comma is an error
    // rather than another way to say none.
    const Case cases[] = {
        {"shop", "--visits: unknown visit shop; known: home, weapons (or none, all)"},
        {"home,shop,bag", "--visits: unknown visit shop, bag; known: home, weapons"},
        {"Home", "unknown visit Home"},
        {",", "--visits: no visit named; expects none, all or a comma list of: home, weapons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        std::vector<Visit> chosen;
        EXPECT_FALSE(catalog.Select(c.choice, chosen, error));
        EXPECT_TRUE(chosen.empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(Folders, ABadFolderOrFileFailsTheLoadNamingIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;  // under main/
        bool answersRequired;
        const char* error;
    };
    // The file name cases pass false for the table, so a missing answers.table cannot be what
    // fails them. With one name twice the error names the later file, 20-home.visit.
    const Case cases[] = {
        {"a bad step names its file and line",
         {{"10-home.visit", "tap A\nclick B\n"}, {"answers.table", ""}},
         true,
         "10-home.visit:2: unknown step \"click\""},
        {"a bad answer row names its line",
         {{"10-home.visit", "tap A\n"}, {"answers.table", "# rows\nOpenPack soon tap A\n"}},
         true,
         "answers.table:2: expects <WindowName> <delaySeconds>"},
        {"no number", {{"home.visit", "tap A\n"}}, false, "home.visit: a visit file is named"},
        {"capitals", {{"10-Home.visit", "tap A\n"}}, false, "10-Home.visit: a visit file is named"},
        {"no name", {{"10-.visit", "tap A\n"}}, false, "a visit file is named NN-name.visit"},
        {"a word of the flag",
         {{"10-all.visit", "tap A\n"}},
         false,
         "10-all.visit: \"all\" is a word of --visits"},
        {"one name twice",
         {{"10-home.visit", "tap A\n"}, {"20-home.visit", "tap B\n"}},
         false,
         "20-home.visit: the visit \"home\" is also"},
        {"the table missing", {{"10-home.visit", "tap A\n"}}, true, "visits: no answers.table in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "main");
        fs::create_directories(root / "main");
        for (const auto& [file, text] : c.files) Write(std::string("main/") + file, text);
        VisitCatalog catalog;
        std::string error;
        EXPECT_FALSE(catalog.Load(Folder("main"), c.answersRequired, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // No visit is left behind, even where the first file was good, as with 10-home.visit
        // before 20-home.visit.
        EXPECT_TRUE(catalog.Visits().empty());
    }
    VisitCatalog catalog;
    std::string error;
    EXPECT_FALSE(catalog.Load(Folder("gone"), false, error));
    EXPECT_NE(error.find("visits: no folder"), std::string::npos) << error;
}

namespace {

using Json = nlohmann::json;

// Every template of the game by its file name: a copy on screen bears that name, so it is the
// first name of a widget path and the name a visit waits for.
class Templates {
public:
    Templates() {
        for (const auto& e : fs::recursive_directory_iterator(GAME_CONTENT_DIR "/Assets"))
            if (e.path().extension() == ".prefab") {
                std::ifstream in(e.path());
                // With exceptions off, a file that is not JSON parses to a discarded value, which
                // is no object, so it is left out of the map and a path that starts with its name
                // is reported as missing.
                Json tree = Json::parse(in, nullptr, false);
                if (tree.is_object()) byName[e.path().stem().string()] = std::move(tree);
            }
    }

    // A template counts as a window when its root carries a Canvas component; one that is unknown,
    // or has a Canvas only on a child, does not.
    bool IsWindow(const std::string& name) const {
        const auto it = byName.find(name);
        if (it == byName.end()) return false;
        for (const Json& c : it->second.value("components", Json::array()))
            if (c.value("type", "") == "Canvas") return true;
        return false;
    }

    // Each name a child of the one before; a part made from its own template (a list's cell)
    // counts by that template's name, and a cell cut from a hidden part of its window and named
    // after it with an id ("WeaponItem_1001") by that part.
    bool HasPath(const std::string& path) const {
        std::vector<std::string> names;
        // The bound is <= so that even an empty path gives one name and names[0] exists. For "A/B"
        // the names start at 0 and 2; the missing second slash becomes 3, the size, and at moves
        // to 4, which ends the loop.
        for (size_t at = 0; at <= path.size();) {
            const size_t slash = std::min(path.find('/', at), path.size());
            names.push_back(path.substr(at, slash - at));
            at = slash + 1;
        }
        const auto first = byName.find(names[0]);
        if (first == byName.end()) return false;
        const Json* node = &first->second;
        for (size_t i = 1; i < names.size(); ++i) {
            // The lookups go from the strictest to the loosest, each only if those before it found
            // nothing: a direct child, a template, a part of the window, a hidden child. A looser
            // one placed earlier could hide a real child.
            const Json* next = nullptr;
            if (node->contains("children"))
                for (const Json& child : node->at("children"))
                    if (child.value("name", "") == names[i]) next = &child;
            if (!next)
                if (const auto part = byName.find(names[i]); part != byName.end())
                    next = &part->second;
            // The search starts at the first template and not at the current node, as the hidden
            // part may stand in another branch of the window.
            if (!next) next = CellPart(first->second, names[i]);
            if (!next && IsRunTimeName(names[i])) next = HiddenChild(*node);
            if (!next) return false;
            node = next;
        }
        return true;
    }

private:
    // The part of the window named like the cell without its "_<id>", anywhere in the tree.
    static const Json* CellPart(const Json& window, const std::string& cell) {
        // For "WeaponItem_1001" the cut is at 10 and the rest is all digits, so the part looked
        // for is WeaponItem. "Item_" and "Item_a1" give null.
        const size_t cut = cell.rfind('_');
        if (cut == std::string::npos || cut + 1 == cell.size() ||
            cell.find_first_not_of("0123456789", cut + 1) != std::string::npos)
            return nullptr;
        return Descendant(window, cell.substr(0, cut));
    }
    static const Json* Descendant(const Json& node, const std::string& name) {
        if (!node.contains("children")) return nullptr;
        for (const Json& child : node.at("children")) {
            if (child.value("name", "") == name) return &child;
            if (const Json* deeper = Descendant(child, name)) return deeper;
        }
        return nullptr;
    }
    // Copies a list names as it makes them: the shop's cells by their commodity id, its common
    // sections by their type.
    static bool IsRunTimeName(const std::string& name) {
        static const std::set<std::string> types = {"Diamond", "Stamina", "Gold", "Stuff"};
        // The empty check is needed because all_of is true for an empty range, and an empty name
        // would pass as an id.
        const bool id = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        });
        return id || types.count(name);
    }
    // Such a copy is made from the node's hidden child, its template.
    static const Json* HiddenChild(const Json& node) {
        if (!node.contains("children")) return nullptr;
        for (const Json& child : node.at("children"))
            if (!child.value("active", true)) return &child;
        return nullptr;
    }

    std::map<std::string, Json> byName;
};

}  // namespace

// The shipped visits and answers read, and every widget and window they name is in the
// templates, so a renamed widget fails here rather than as a stuck visit.
TEST(ShippedVisits, EveryPathAndWindowTheyNameExists) {
    VisitCatalog catalog;
    std::string error;
    ASSERT_TRUE(catalog.Load(GAME_SOURCE_VISITS_DIR, true, error)) << error;
    std::vector<Visit> all;
    ASSERT_TRUE(catalog.Select("all", all, error)) << error;
    std::set<std::string> names;
    for (const Visit& v : all) names.insert(v.name);
    EXPECT_TRUE(names.count("home"));
    EXPECT_FALSE(catalog.Answers().empty());
    // The reward screens come after the shop, in their numbers' order.
    std::vector<std::string> order;
    for (const Visit& v : all) order.push_back(v.name);
    auto place = [&order](const char* name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    EXPECT_LT(place("shop"), place("vip"));
    EXPECT_LT(place("vip"), place("gift"));
    EXPECT_LT(place("gift"), place("floatingbox"));
    // A name that is absent gets the size of the list as its place. So this line proves
    // floatingbox is there, and with the chain above that the other three are too, since each lies
    // before it.
    EXPECT_LT(place("floatingbox"), static_cast<long>(order.size()));

    const Templates templates;
    for (const Visit& v : all) {
        SCOPED_TRACE(v.file);
        for (const std::string& path : v.lockedIf) EXPECT_TRUE(templates.HasPath(path)) << path;
        for (const VisitStep& s : v.steps) {
            SCOPED_TRACE(s.line);
            switch (s.verb) {
                case VisitStep::Verb::Tap:
                case VisitStep::Verb::Drag:
                case VisitStep::Verb::Swipe:
                    EXPECT_TRUE(templates.HasPath(s.target)) << s.target;
                    // Without a slash, find gives npos and the whole target is taken, so a bare
                    // name must itself be a window.
                    EXPECT_TRUE(templates.IsWindow(s.target.substr(0, s.target.find('/'))))
                        << s.target;
                    break;
                case VisitStep::Verb::Open:
                case VisitStep::Verb::Closed:
                    EXPECT_TRUE(templates.IsWindow(s.target)) << s.target;
                    break;
                default:
                    break;
            }
        }
    }
    for (const WindowAnswer& row : catalog.Answers()) {
        SCOPED_TRACE(row.text);
        EXPECT_TRUE(templates.IsWindow(row.window)) << row.window;
        // A hole row also has a path and is checked here; a point row has only pixels.
        if (!row.isPoint) {
            EXPECT_TRUE(templates.HasPath(row.path)) << row.path;
            // The first name of the path must be the row's own window: OpenPack/Panel/ButtonClose
            // fits a row for OpenPack and no other.
            EXPECT_EQ(row.path.substr(0, row.path.find('/')), row.window);
        }
    }
}
