/*
 * Checks the store that keeps records by key, either encrypted in a file key.dat or, with
 * encryption off, in the preferences. A write goes through key.dat.tmp, so a failure leaves the
 * old save in place. A file whose contents are damaged is moved aside under a "bad-" name and the
 * store goes on working, whereas an unusable key or a file that cannot be opened turns the whole
 * store off. The typed read comes back empty either way; isAvailable tells the two apart. The
 * tests bring about each state by changing files in a folder of their own.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/storage/Preferences.h"
#include "game/data/profile/GlobalDataVO.h"
#include "game/data/save/PersistentDataProxy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace game;
namespace fs = std::filesystem;

namespace {

// Sixteen bytes, the length the store accepts; keys of 3 and 17 bytes are refused further down.
constexpr const char* kKey = "0123456789abcdef";

class PersistentDataProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run side by side out of each other's
        // folder.
        folder = fs::temp_directory_path() /
                 ("save_store_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are used again, so a run that broke off may have left a folder of this name.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The path belongs to the class, not to one store. It is set before a test makes its
        // store, because the constructor already looks through the folder for stale temporary
        // files.
        PersistentDataProxy::SetPersistentDataPath(folder.string());
        engine::Log::ClearCaptured();
    }
    void TearDown() override { fs::remove_all(folder); }

    // Matches by prefix, because the end of the name differs from file to file. The order is that
    // of the directory walk, which is unspecified, so a caller that expects several files has to
    // sort.
    std::vector<fs::path> SetAsideFiles(const std::string& key) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind(key + ".dat.bad-", 0) == 0)
                found.push_back(entry.path());
        return found;
    }

    fs::path folder;
};

}  // namespace

TEST_F(PersistentDataProxyTest, FileLengthIsTheJsonPaddedToWholeBlocks) {
    PersistentDataProxy store(kKey, true);
    const std::string json32 = R"({"a":"012345678901234567890123"})";
    const std::string json33 = R"({"a":"0123456789012345678901234"})";
    ASSERT_EQ(json32.size(), 32u);
    ASSERT_EQ(json33.size(), 33u);
    ASSERT_TRUE(store.WriteText("k32", json32));
    ASSERT_TRUE(store.WriteText("k33", json33));
    // 32 bytes are exactly two blocks of 16, and no further block is added.
    EXPECT_EQ(fs::file_size(folder / "k32.dat"), 32u);
    // 33 bytes need a third block: 48 in the file, of which 15 are zero padding.
    EXPECT_EQ(fs::file_size(folder / "k33.dat"), 48u);
    EXPECT_EQ(*store.ReadFile("k32"), json32);
    EXPECT_EQ(*store.ReadFile("k33"), json33 + std::string(15, '\0'));  // the padding stays
}

TEST_F(PersistentDataProxyTest, RecordsRoundTripAndTheLogNeverShowsTheContents) {
    PersistentDataProxy store(kKey, true);
    // A music volume of 0.25 and a localization of 10 differ from the defaults 1 and 40, so a read
    // that merely gave defaults could not pass.
    GlobalDataVO saved{0.25f, 0.5f, 10};
    EXPECT_FALSE(store.ExistFile("global"));
    ASSERT_TRUE(store.WriteFile("global", saved));
    EXPECT_TRUE(store.ExistFile("global"));
    EXPECT_EQ(store.ReadFile<GlobalDataVO>("global"), saved);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Write: global"));
    // A field name from the JSON stands for the contents here: the log may name the key "global",
    // but none of its entries may quote the record.
    for (const auto& entry : engine::Log::Captured())
        EXPECT_EQ(entry.text.find("musicVolume"), std::string::npos) << entry.text;
}

TEST_F(PersistentDataProxyTest, MissingFieldsKeepDefaultsAndUnknownKeysAreIgnored) {
    PersistentDataProxy store(kKey, true);
    // Written as text, because a record written whole would have all its fields and no strange
    // key.
    ASSERT_TRUE(store.WriteText("global", R"({"soundVolume":0.5,"extra":[1,2]})"));
    auto read = store.ReadFile<GlobalDataVO>("global");
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->soundVolume, 0.5f);
    EXPECT_FLOAT_EQ(read->musicVolume, 1.0f);
    EXPECT_EQ(read->localization, 40);
}

// A damaged save is never overwritten: it is kept beside the defaults the caller writes next.
TEST_F(PersistentDataProxyTest, UnreadableSavesAreReportedAndKeptAside) {
    // A plain function pointer, so the lambdas capture nothing; they get the file as an argument
    // or reach it through the shared folder path.
    struct Case {
        const char* name;
        void (*damage)(const fs::path& file);
    };
    // The cases fail at different depths: 20 bytes are not whole blocks, the wrong key yields
    // bytes that are no JSON, and the last one decrypts and parses but has a word where a number
    // belongs.
    const Case cases[] = {
        {"truncated to 20 bytes", [](const fs::path& f) { fs::resize_file(f, 20); }},
        {"written under another key",
         [](const fs::path& f) {
             // This store writes to the same global.dat, since the folder is shared by all stores;
             // the file argument is not needed.
             PersistentDataProxy other("fedcba9876543210", true);
             other.WriteText("global", R"({"musicVolume":0.1})");
             (void)f;
         }},
        {"not the record's JSON",
         [](const fs::path& f) {
             PersistentDataProxy same(kKey, true);
             same.WriteText("global", R"({"musicVolume":"loud"})");
             (void)f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the case before set aside, so that the count of one below belongs to this
        // case.
        for (const auto& p : SetAsideFiles("global")) fs::remove(p);
        PersistentDataProxy store(kKey, true);
        ASSERT_TRUE(store.WriteFile("global", GlobalDataVO{0.3f, 0.3f, 10}));
        c.damage(folder / "global.dat");
        // Taken before the read, because the read moves the file away.
        const auto damagedSize = fs::file_size(folder / "global.dat");
        engine::Log::ClearCaptured();

        EXPECT_FALSE(store.ReadFile<GlobalDataVO>("global"));
        EXPECT_GT(engine::Log::Count(engine::LogLevel::Error, ""), 0);
        // "loud" is the bad value of the third case; even the error about it must not quote it.
        for (const auto& entry : engine::Log::Captured())
            EXPECT_EQ(entry.text.find("loud"), std::string::npos) << entry.text;
        auto aside = SetAsideFiles("global");
        ASSERT_EQ(aside.size(), 1u);
        // The same size shows that the damaged file was kept whole.
        EXPECT_EQ(fs::file_size(aside[0]), damagedSize);
        EXPECT_FALSE(store.ExistFile("global"));  // the caller's defaults go to a fresh file
        ASSERT_TRUE(store.WriteFile("global", GlobalDataVO{}));
        EXPECT_TRUE(fs::exists(aside[0]));
    }
}

TEST_F(PersistentDataProxyTest, AnInterruptedWriteLeavesThePreviousSave) {
    PersistentDataProxy store(kKey, true);
    GlobalDataVO saved{0.7f, 0.2f, 10};
    ASSERT_TRUE(store.WriteFile("global", saved));

    // A crash after the temporary file was started: its leftover changes nothing.
    std::ofstream(folder / "global.dat.tmp", std::ios::binary) << "half a bl";
    // The read goes to global.dat alone and takes no notice of the leftover.
    EXPECT_EQ(store.ReadFile<GlobalDataVO>("global"), saved);

    // A write that cannot finish (here the temporary file cannot be made) fails, loudly,
    // and the old save stays.
    fs::remove(folder / "global.dat.tmp");
    // A folder under the temporary file's name makes opening it fail even for root, which missing
    // permissions would not.
    fs::create_directory(folder / "global.dat.tmp");
    EXPECT_FALSE(store.WriteFile("global", GlobalDataVO{}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "global not written"));
    EXPECT_EQ(store.ReadFile<GlobalDataVO>("global"), saved);
}

TEST_F(PersistentDataProxyTest, KeysWithPathsAreRefused) {
    PersistentDataProxy store(kKey, true);
    // Both kinds of slash are refused, and so are two dots in a row even without a slash, as in
    // "x..y".
    for (const char* key : {"../evil", "a/b", "a\\b", "..", "", "x..y"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.WriteText(key, "{}"));
        EXPECT_FALSE(store.ExistFile(key));
        EXPECT_FALSE(store.ReadFile(key));
    }
    // This is where "../evil" would have ended up, beside the test's folder.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "evil.dat"));
    EXPECT_TRUE(store.WriteText("player", "{}"));
}

TEST_F(PersistentDataProxyTest, WithoutEncryptionTheStoreUsesThePreferences) {
    // Preferences outlast a single store, so they are emptied both before and after the test.
    engine::Preferences::DeleteAll();
    PersistentDataProxy store(kKey, false);
    EXPECT_FALSE(store.ExistFile("global"));
    std::ofstream(folder / "global.dat") << "file";  // the folder is not asked
    EXPECT_FALSE(store.ExistFile("global"));
    ASSERT_TRUE(store.WriteFile("global", GlobalDataVO{0.5f, 1, 40}));
    EXPECT_TRUE(store.ExistFile("global"));
    // The stored text is plain JSON with no padding, its fields in a fixed order and whole floats
    // written as 1.0.
    EXPECT_EQ(engine::Preferences::GetString("global"),
              R"({"musicVolume":0.5,"soundVolume":1.0,"localization":40})");
    EXPECT_FLOAT_EQ(store.ReadFile<GlobalDataVO>("global")->musicVolume, 0.5f);
    engine::Preferences::DeleteAll();
}

TEST_F(PersistentDataProxyTest, DeleteFileRemovesOnlyThatKeysFile) {
    PersistentDataProxy store(kKey, true);
    store.WriteText("a", "{}");
    store.WriteText("b", "{}");
    // Called on the class: it needs no store and no key, only the folder path.
    PersistentDataProxy::DeleteFile("a");
    EXPECT_FALSE(store.ExistFile("a"));
    EXPECT_TRUE(store.ExistFile("b"));
}

namespace {

// Reads the raw file, still encrypted, so that two states of it can be compared byte for byte.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Collects the "profile" trace for the test's lifetime.
struct ProfileTrace {
    ProfileTrace() {
        engine::Trace::Enable("profile");
        // The sink holds this object's address, so the object must stay where it is while tracing.
        // A second one alive at the same time would take the sink over.
        engine::Trace::SetSink([this](const std::string& category, const std::string& details) {
            if (category == "profile") lines.push_back(details);
        });
    }
    // The sink must not outlive the lines it writes to. The category itself stays enabled.
    ~ProfileTrace() { engine::Trace::SetSink(nullptr); }
    int Count(const std::string& fragment) const {
        int n = 0;
        // The comparison adds 1 for a line that contains the fragment and 0 otherwise.
        for (const std::string& l : lines) n += l.find(fragment) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

}  // namespace

// "Cannot read" is not "damaged": the good saves wait, byte for byte, for a fixed build.
TEST_F(PersistentDataProxyTest, AStoreWithoutAUsableKeyTouchesNoSavedFile) {
    {
        PersistentDataProxy good(kKey, true);
        ASSERT_TRUE(good.WriteFile("global", GlobalDataVO{0.3f, 0.4f, 10}));
        ASSERT_TRUE(good.WriteText("player", R"({"uid":"me","level":30})"));
    }
    // Taken while both files are known to be good, to compare with after each case.
    const std::string global = Bytes(folder / "global.dat");
    const std::string player = Bytes(folder / "player.dat");
    struct Case {
        const char* name;
        std::string key;
        const char* reason;
    };
    const Case cases[] = {
        {"no key", "", "there is no save key"},
        {"too short", "abc", "the save key is 3 bytes, not 16"},
        {"too long", std::string(kKey) + "0", "the save key is 17 bytes, not 16"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearCaptured();
        // Made before the store, so that whatever the constructor reports is caught too.
        ProfileTrace trace;
        PersistentDataProxy store(c.key, true);
        EXPECT_FALSE(store.isAvailable());
        // Existence needs no key, so the store still says that a save is there. A caller can then
        // tell this state from that of a new player.
        EXPECT_TRUE(store.ExistFile("player"));
        EXPECT_FALSE(store.ReadFile<GlobalDataVO>("global"));
        EXPECT_FALSE(store.WriteFile("global", GlobalDataVO{}));
        EXPECT_FALSE(store.WriteText("player", "{}"));
        EXPECT_FALSE(store.WriteText("player", "{}"));
        EXPECT_TRUE(store.lastWriteFailed());
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 1);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.reason));
        // One read and three writes were refused, yet there is a single line: the reason is
        // reported once for the store, not once for each call.
        ASSERT_EQ(trace.lines.size(), 1u);
        EXPECT_EQ(trace.lines[0].rfind("error saves are off: ", 0), 0u) << trace.lines[0];
        EXPECT_EQ(Bytes(folder / "global.dat"), global);
        EXPECT_EQ(Bytes(folder / "player.dat"), player);
        // The files are unreadable with this key but not damaged, so they keep their names.
        EXPECT_TRUE(SetAsideFiles("global").empty());
        EXPECT_TRUE(SetAsideFiles("player").empty());
    }
}

TEST_F(PersistentDataProxyTest, ASaveThatCannotBeOpenedIsLeftAndTheStoreWritesNothing) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
        bool needsNonRoot;
    };
    // A link to itself never resolves and a folder cannot be read as a file, whoever the user is.
    // Only the permission case depends on the user.
    const Case cases[] = {
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, false},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false},
        {"no read permission",
         [](const fs::path& f) {
             std::ofstream(f, std::ios::binary) << std::string(32, 'x');
             fs::permissions(f, fs::perms::none);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::getuid() == 0) continue;  // root opens anything
        PersistentDataProxy good(kKey, true);
        // The good save is written first, while player.dat does not exist yet and nothing has
        // turned a store off.
        ASSERT_TRUE(good.WriteFile("global", GlobalDataVO{0.3f, 0.4f, 10}));
        const std::string global = Bytes(folder / "global.dat");
        c.make(folder / "player.dat");
        engine::Log::ClearCaptured();

        PersistentDataProxy store(kKey, true);
        // Even the link to itself has to count as existing, though following it fails. With a "no"
        // here a caller would take the player for a new one.
        ASSERT_TRUE(store.ExistFile("player"));
        EXPECT_FALSE(store.ReadFile<GlobalDataVO>("player"));
        EXPECT_FALSE(store.isAvailable());
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "cannot open"));
        EXPECT_FALSE(store.WriteText("player", "{}"));
        // The file for "global" is fine, but after the failed open the store writes under no key
        // at all.
        EXPECT_FALSE(store.WriteFile("global", GlobalDataVO{}));
        EXPECT_EQ(Bytes(folder / "global.dat"), global);
        EXPECT_TRUE(SetAsideFiles("player").empty());
        // symlink_status looks at the link itself; a check that follows links could not find the
        // self-link.
        EXPECT_TRUE(fs::symlink_status(folder / "player.dat").type() != fs::file_type::not_found);
        std::error_code ec;
        // Gives back the rights taken by the permission case. The error code is there because the
        // call fails on the link to itself and would otherwise throw.
        fs::permissions(folder / "player.dat", fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(folder / "player.dat");
    }
}

TEST_F(PersistentDataProxyTest, TwoDamagedSavesUnderTheSameClockAreBothKept) {
    // The clock stands still, so a time in the file name cannot keep the three set-aside files
    // apart.
    engine::Clock::SetLocalTicks(638'000'000'000'000'000LL);
    PersistentDataProxy store(kKey, true);
    // 20, 33 and 1 bytes: none is a whole number of blocks, so each is damaged whatever it holds.
    // They are listed in sorted order for the comparison below.
    const std::string damaged[] = {std::string(20, 'a'), std::string(33, 'b'), "c"};
    for (const std::string& bytes : damaged) {
        std::ofstream(folder / "player.dat", std::ios::binary) << bytes;
        EXPECT_FALSE(store.ReadFile<GlobalDataVO>("player"));
    }
    std::vector<std::string> kept;
    for (const fs::path& p : SetAsideFiles("player")) kept.push_back(Bytes(p));
    // Sorted because the directory walk may return the files in any order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, std::vector<std::string>(std::begin(damaged), std::end(damaged)));
    // Damaged contents do not turn the store off, unlike a file that cannot be opened.
    EXPECT_TRUE(store.isAvailable());
}

TEST_F(PersistentDataProxyTest, ASaveNested100000DeepIsSetAsideNotACrash) {
    PersistentDataProxy store(kKey, true);
    std::string deep;
    // 100,000 objects are opened and none closed, 500,000 bytes in all. A parser that recursed
    // without a limit could run out of stack; the reader gives up beyond depth 256.
    for (int i = 0; i < 100'000; ++i) deep += R"({"a":)";
    // WriteText does not parse what it is given, so even this text is written.
    ASSERT_TRUE(store.WriteText("player", deep));
    EXPECT_FALSE(store.ReadFile<GlobalDataVO>("player"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "nested deeper than 256"));
    EXPECT_EQ(SetAsideFiles("player").size(), 1u);
}

TEST_F(PersistentDataProxyTest, AStaleTemporaryFileIsRemovedAtStart) {
    std::ofstream(folder / "player.dat.tmp") << "half";
    std::ofstream(folder / "notes.tmp") << "not ours";
    // The constructor does the clearing. It takes player.dat.tmp, leaves notes.tmp, which lacks
    // the ".dat" part, and names what it removed in a warning.
    PersistentDataProxy store(kKey, true);
    EXPECT_FALSE(fs::exists(folder / "player.dat.tmp"));
    EXPECT_TRUE(fs::exists(folder / "notes.tmp"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "player.dat.tmp"));
}

TEST_F(PersistentDataProxyTest, NumbersThatDoNotFitTheirFieldReadAsTheDefault) {
    PersistentDataProxy store(kKey, true);
    // 1099511627776 is 2 to the 40th, which a plain cut to 32 bits would turn into 0. The sound
    // volume between the two bad numbers must still be read.
    ASSERT_TRUE(store.WriteText(
        "global", R"({"musicVolume":1e300,"soundVolume":0.5,"localization":1099511627776})"));
    std::optional<GlobalDataVO> read = store.ReadFile<GlobalDataVO>("global");
    ASSERT_TRUE(read);
    EXPECT_FLOAT_EQ(read->musicVolume, GlobalDataVO{}.musicVolume);
    EXPECT_FLOAT_EQ(read->soundVolume, 0.5f);
    EXPECT_EQ(read->localization, GlobalDataVO{}.localization);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "musicVolume: value 1e+300"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "localization"));
    // A number out of range is not damage: the record loads and its file stays in place.
    EXPECT_TRUE(SetAsideFiles("global").empty());
}

TEST_F(PersistentDataProxyTest, AFailingWriteIsReportedOncePerReason) {
    ProfileTrace trace;
    PersistentDataProxy store(kKey, true);
    // Blocks the temporary file until the folder is removed, so that the five writes fail for the
    // same reason.
    fs::create_directory(folder / "global.dat.tmp");
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(store.WriteFile("global", GlobalDataVO{}));
    EXPECT_TRUE(store.lastWriteFailed());
    EXPECT_EQ(trace.Count("error global not written"), 1);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "global not written"), 1);
    fs::remove(folder / "global.dat.tmp");
    // The same store recovers as soon as the cause is gone, and one good write clears the failure
    // flag.
    EXPECT_TRUE(store.WriteFile("global", GlobalDataVO{}));
    EXPECT_FALSE(store.lastWriteFailed());
}
