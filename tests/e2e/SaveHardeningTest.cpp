// The runner over bad persistent folders, a broken packaged app and bad simulated answers: it
// ends cleanly with a line that says what went wrong, and every good or kept file is still
// there byte for byte.
#include "engine/core/Clock.h"
#include "engine/json/JsonUtil.h"
#include "framework/app/settings/AesEncrypt.h"
#include "tests/e2e/GameProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

using e2e::GameRun;
using e2e::RunGame;
using e2e::Sealed;
namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened reads as an empty string. A FIFO would block here, so
// Snapshot checks the type first.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file of the folder (links and folders too) with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // Goes one level deep: what lies inside a subfolder is not compared.
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        std::error_code ec;
        // The check follows links, and a link to itself is an error; with ec it comes back as
        // false and does not throw. Such a link, a FIFO and a folder are noted by the placeholder
        // and never opened.
        files[name] =
            fs::is_regular_file(entry.path(), ec) ? ReadBytes(entry.path()) : "(not a file)";
    }
    return files;
}

// A summary that is missing or does not parse becomes an empty object.
engine::Json Summary(const fs::path& file) {
    return engine::JsonUtil::Parse(ReadBytes(file)).value_or(engine::Json::object());
}

}  // namespace

TEST(SaveHardening, BadPersistentFoldersEndCleanlyAndKeepEveryFile) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture and get all they
        // need from the folder passed in.
        void (*prepare)(const fs::path& data);
        int exitCode;
        const char* line;  // a "profile" trace fragment
        bool keptAside;    // the damaged player.dat was kept under a new name
    };
    // Two outcomes are told apart. Content that is damaged or of the wrong kind is moved aside, a
    // new profile is created and the run ends with 0. A path that cannot be opened, such as the
    // link to itself, turns saving off and the run ends with 4, with the entry left where it was.
    // The nested save is sealed properly, so it gets as far as the JSON parser, where 100,000 open
    // brackets would be a deep recursion.
    const Case cases[] = {
        {"a save nested 100,000 deep",
         [](const fs::path& d) { WriteBytes(d / "player.dat", Sealed(std::string(100'000, '['))); },
         0, "created", true},
        {"a save that cannot be opened",
         [](const fs::path& d) { fs::create_symlink("player.dat", d / "player.dat"); }, 4,
         "error saves are off: cannot open", false},
        // A FIFO would hang the read for ever, and no save is 17 MB: both are kept aside.
        {"a FIFO as the save",
         [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "player.dat").c_str(), 0600), 0); }, 0,
         "created", true},
        {"a save of 17 MB",
         [](const fs::path& d) { WriteBytes(d / "player.dat", std::string(17 << 20, 'x')); }, 0,
         "created", true},
        {"a save folder that is a folder of the save's name",
         [](const fs::path& d) { fs::create_directory(d / "player.dat"); }, 4,
         "error saves are off: cannot open", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::TempFolder data;
        // An intact neighbour of the damaged save; the comparison after the run shows whether it
        // was left alone.
        WriteBytes(data.path() / "global.dat",
                   Sealed(R"({"musicVolume":0.25,"soundVolume":0.5,"localization":40})"));
        c.prepare(data.path());
        const auto before = Snapshot(data.path());
        // Next to the data folder and not in it, so the summary does not turn up in the second
        // snapshot. The temporary folder does not cover it, which is why the loop removes it at
        // the end.
        const fs::path summary =
            data.path().parent_path() / (data.path().filename().string() + ".json");
        GameRun run = RunGame({"--frames", "150", "--data-dir", data.path().string(),
                               "--summary-json", summary.string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_GE(run.Find("profile", c.line), 0) << run.output;
        const auto after = Snapshot(data.path());
        // Compares in one direction: the run may add files, but those that were there have to keep
        // their bytes. A player.dat that was moved aside is left out, because the new profile
        // takes its name.
        for (const auto& [name, bytes] : before) {
            if (c.keptAside && name == "player.dat") continue;
            ASSERT_TRUE(after.count(name)) << name;
            EXPECT_EQ(after.at(name), bytes) << name;
        }
        int kept = 0;
        for (const auto& [name, bytes] : after)
            if (name.rfind("player.dat.bad-", 0) == 0) {
                ++kept;
                // For the FIFO both sides hold the placeholder, so this shows that the kept entry
                // is still not a regular file, without opening it.
                EXPECT_EQ(bytes, before.at("player.dat"));
            }
        EXPECT_EQ(kept, c.keptAside ? 1 : 0);
        const engine::Json s = Summary(summary);
        if (c.exitCode == 4) {
            EXPECT_GT(s["game"]["saves"]["failed"].get<int>(), 0) << s.dump();
            EXPECT_FALSE(s["firstErrors"].empty()) << s.dump();
        }
        fs::remove(summary);
    }
}

TEST(SaveHardening, AWrongLengthKeyLeavesTheSavesUntouchedAndTheRunFails) {
    e2e::TempFolder scratch;
    const fs::path app = scratch.path() / "app";
    fs::copy(GAME_APP_DIR, app, fs::copy_options::recursive);
    const fs::path constants = app / "Resources/ConstantData.json";
    std::string text = ReadBytes(constants);
    const std::string key =
        engine::JsonUtil::Parse(ReadBytes(constants)).value()["saveKey"].get<std::string>();
    // Changes the key in the raw text, so the rest of the file keeps its bytes. The new key has 5
    // characters, the 5 in the message below.
    text.replace(text.find(key), key.size(), "short");
    WriteBytes(constants, text);
    const fs::path data = scratch.path() / "data";
    fs::create_directories(data);
    WriteBytes(data / "player.dat", Sealed(R"({"uid":"me","level":30})"));
    WriteBytes(data / "global.dat", Sealed(R"({"musicVolume":0.25})"));
    const auto before = Snapshot(data);
    GameRun run =
        RunGame({"--frames", "150", "--app-dir", app.string(), "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_EQ(run.Count("profile", "error saves are off: the save key is 5 bytes, not 16"), 1)
        << run.output;
    // Equal in both directions, unlike the check in the test above: no file may change, vanish or
    // appear, so the good saves must not be moved aside as damaged either.
    EXPECT_EQ(Snapshot(data), before);
}

TEST(SaveHardening, TwoDamagedSavesUnderTheSameClockAreBothKept) {
    e2e::TempFolder data;
    // Two kinds of damage: 20 bytes that are not a whole number of 16-byte AES blocks, and a
    // proper seal around text that is not JSON.
    const std::string damaged[] = {std::string(20, 'a'), Sealed("{\"uid\": broken")};
    for (const std::string& bytes : damaged) {
        // In the second round this replaces the profile that the first run created; the copy kept
        // from that run stays beside it. The clock is the same, so a name made from the time alone
        // would collide and leave one copy.
        WriteBytes(data.path() / "player.dat", bytes);
        GameRun run = RunGame({"--frames", "60", "--clock", "2026-12-01 12:00:00", "--data-dir",
                               data.path().string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    std::vector<std::string> kept;
    for (const auto& [name, bytes] : Snapshot(data.path()))
        if (name.rfind("player.dat.bad-", 0) == 0) kept.push_back(bytes);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NE(kept[0], kept[1]);
    // The snapshot is sorted by name and not by age, so either copy may come first.
    for (const std::string& bytes : damaged) EXPECT_TRUE(kept[0] == bytes || kept[1] == bytes);
}

TEST(SaveHardening, AStoreThatCannotWriteIsReportedOnceAndTheRunFails) {
    e2e::TempFolder scratch;
    const fs::path blocked = scratch.path() / "file";
    WriteBytes(blocked, "x");
    GameRun run = RunGame({"--frames", "200", "--data-dir", (blocked / "data").string()});
    EXPECT_EQ(run.exitCode, 4) << run.output;
    EXPECT_EQ(run.Count("profile", "error player not written"), 1) << run.output;
    EXPECT_EQ(run.Count("profile", "saved"), 0);
}

TEST(SaveHardening, SimulatedAnswersOutOfRangeAreRefusedNamingTheField) {
    e2e::TempFolder scratch;
    const fs::path sim = scratch.path() / "sim.json";
    // 1e300 is valid JSON and fits in a double, so it has to be refused by the range check and not
    // by the parser.
    WriteBytes(
        sim,
        R"({"publisher": {"replyDelay": 1e300, "pendingOrders": [{"sku": "p", "orderId": "o"}]}})");
    GameRun run = RunGame({"--frames", "10", "--platform-sim", sim.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("publisher.replyDelay: 1e+300 is out of range"), std::string::npos)
        << run.output;
}

TEST(SaveHardening, ABundleEntryLyingAboutItsSizeFailsWithAClearError) {
    e2e::TempFolder scratch;
    const fs::path app = scratch.path() / "app";
    fs::copy(GAME_APP_DIR, app, fs::copy_options::recursive);
    // Every entry of the tables bundle declares 4 GB in its zip headers, local and central.
    const fs::path bundle = app / "StreamingAssets/Android/assets_main_tables";
    std::string zip = ReadBytes(bundle);
    // Overwrites the uncompressed size, at byte 24 of a central header and byte 22 of a local one.
    // Four bytes replace four, so no offset in the archive moves. Read from the low byte up they
    // are 0xfffffffe, or 4294967294, the number in the expected error; 0xffffffff would be the
    // ZIP64 marker.
    auto patch = [&zip](const std::string& signature, size_t sizeOffset) {
        for (size_t at = zip.find(signature); at != std::string::npos;
             at = zip.find(signature, at + 4))
            zip.replace(at + sizeOffset, 4, "\xfe\xff\xff\xff", 4);  // 4 GB - 2
    };
    // The length is given because the signature is binary data and not text.
    patch(std::string("PK\x01\x02", 4), 24);
    patch(std::string("PK\x03\x04", 4), 22);
    WriteBytes(bundle, zip);
    const fs::path summary = scratch.path() / "summary.json";
    GameRun run =
        RunGame({"--frames", "90", "--app-dir", app.string(), "--summary-json", summary.string()});
    EXPECT_EQ(run.exitCode, 3) << "no tables, nothing to play\n" << run.output;
    // The error is looked for in the summary and has to name both the declared size and the
    // bundle.
    const std::string errors = Summary(summary)["firstErrors"].dump();
    EXPECT_NE(errors.find("declares 4294967294 bytes"), std::string::npos) << errors;
    EXPECT_NE(errors.find("assets_main_tables"), std::string::npos) << errors;
}
