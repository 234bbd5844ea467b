/*
 * Runs the game as a child process for the end-to-end tests and turns its output into trace lines
 * they can search. RunGame captures the output in a file, waits for the exit and parses the text,
 * after which GameRun's methods and ExpectInOrder work on the parsed trace. The profile helpers
 * read and write the encrypted player.dat with the key from the content folder, so a test can set
 * up a player before a run and inspect it afterwards. The pack helpers copy the content, let the
 * caller change the copy and build an app folder from it.
 */
#include "tests/e2e/GameProcess.h"

#include "framework/app/settings/AesEncrypt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the game
// inherits the test's environment.
extern char** environ;

namespace e2e {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, and the folder's real
    // name is known only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "game-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

std::vector<TraceLine> GameRun::Category(const std::string& category) const {
    std::vector<TraceLine> out;
    for (const TraceLine& l : trace)
        if (l.category == category) out.push_back(l);
    return out;
}

// Gives the index in the whole trace, not within the category, so results from different
// categories can be compared and passed back as from. The search includes from itself, and a
// negative from means the beginning.
int GameRun::Find(const std::string& category, const std::string& fragment, int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(trace.size()); ++i)
        if (trace[i].category == category && trace[i].details.find(fragment) != std::string::npos)
            return i;
    return -1;
}

// Matches substrings, so "box 2" would also count a line reading "box 20 20x500". A trailing space
// in the fragment tells such names apart.
int GameRun::Count(const std::string& category, const std::string& fragment) const {
    return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const TraceLine& l) {
        return l.category == category && l.details.find(fragment) != std::string::npos;
    }));
}

// Other lines may come between the steps. The ASSERT leaves only this function: the calling test
// is marked failed but carries on.
void ExpectInOrder(const GameRun& run,
                   const std::vector<std::pair<std::string, std::string>>& steps) {
    int from = 0;
    for (const auto& [category, fragment] : steps) {
        const int at = run.Find(category, fragment, from);
        ASSERT_GE(at, 0) << category << " " << fragment << " after line " << from << "\n"
                         << run.output;
        // Starts past the match, so one line can't satisfy two steps: a match at 4 sends the next
        // search to 5.
        from = at + 1;
    }
}

namespace {

// Splits "t=1.5 level start 1-1" into time 1.5, category "level" and details "start 1-1". Lines of
// any other form are skipped here but stay in GameRun's output.
std::vector<TraceLine> ParseTrace(const std::string& text) {
    std::vector<TraceLine> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("t=", 0) != 0) continue;
        std::istringstream fields(line.substr(2));
        TraceLine l;
        if (!(fields >> l.time >> l.category)) continue;
        // Takes the rest of the line with its inner spaces. A line that ends after its category is
        // kept with empty details.
        std::getline(fields >> std::ws, l.details);
        out.push_back(std::move(l));
    }
    return out;
}

}  // namespace

GameRun RunGame(std::vector<std::string> args) {
    // Deleted on return, together with the output file and the default data folder. A test that
    // wants to look at the saved profile must pass its own --data-dir.
    TempFolder scratch;
    const bool hasDataDir = std::find(args.begin(), args.end(), "--data-dir") != args.end();
    if (!hasDataDir) {
        std::filesystem::create_directories(scratch.path() / "data");
        args.push_back("--data-dir");
        args.push_back((scratch.path() / "data").string());
    }
    const std::string outputPath = (scratch.path() / "output.txt").string();

    std::vector<std::string> argvText{GAME_EXE};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argvText, which must not change from here until the spawn. The null
    // entry marks the end of the list.
    for (std::string& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Output goes to a file, not a pipe, so the game can't block on a full pipe while this process
    // only waits. The dup2 has to follow the open: it points stderr at the same file, which keeps
    // both streams in the order they were written.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    GameRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, GAME_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.output = "posix_spawn failed";
        return run;
    }
    int status = 0;
    // A signal can interrupt the wait before the game has ended, so that case is tried again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A death by signal becomes 128 plus its number, as in shells: signal 11 gives 139, so a crash
    // never looks like exit code 0.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    std::ifstream in(outputPath);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    run.trace = ParseTrace(run.output);
    return run;
}

// A file that can't be opened reads as an empty string, leaving the caller's parse or decryption
// to deal with it.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

// Reads the key from the original content folder, so a change made to a copy through PackChanged
// has no effect here. Without a readable constants file or a "saveKey" entry the result is empty.
std::string SaveKey() {
    const auto constants = engine::JsonUtil::Parse(
        ReadFile(std::filesystem::path(GAME_CONTENT_DIR) / "Resources/ConstantData.json"));
    return constants ? constants->value("saveKey", "") : std::string();
}

}  // namespace

engine::Json SavedProfile(const std::filesystem::path& data) {
    std::ifstream in(data / "player.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto plain = game::AesEncrypt(SaveKey()).Decrypt(game::AesEncrypt::ToBytes(bytes));
    // A failed decryption and unparsable text both give an empty object, so a test's value()
    // lookups fall back to their defaults.
    if (!plain) return engine::Json::object();
    return engine::JsonUtil::Parse(game::AesEncrypt::ToString(*plain))
        .value_or(engine::Json::object());
}

// Writes the given profile as it stands, with nothing filled in. The folder must already exist,
// since ofstream doesn't create it; the overload taking a callback does.
void WriteProfile(const std::filesystem::path& data, const engine::Json& profile) {
    auto sealed = game::AesEncrypt(SaveKey()).Encrypt(game::AesEncrypt::ToBytes(profile.dump()));
    std::ofstream(data / "player.dat", std::ios::binary | std::ios::trunc)
        << game::AesEncrypt::ToString(sealed.value());
}

// The result is raw encrypted bytes in a string and may contain zeros, so use its size and never
// treat it as a C string.
std::string Sealed(const std::string& json) {
    auto bytes = game::AesEncrypt(SaveKey()).Encrypt(game::AesEncrypt::ToBytes(json));
    return game::AesEncrypt::ToString(bytes.value());
}

std::filesystem::path PackChanged(const std::filesystem::path& scratch,
                                  const std::function<void(const std::filesystem::path&)>& change) {
    namespace fs = std::filesystem;
    const fs::path content = scratch / "content";
    // Without an overwrite option the copy throws on files that already exist, so each call needs
    // a fresh scratch folder.
    fs::copy(GAME_CONTENT_DIR, content, fs::copy_options::recursive);
    change(content);
    const fs::path app = scratch / "app";
    // Leak detection is off so that leaks reported at the packer's exit don't turn into a failing
    // exit code. Only standard output is dropped; error messages still show.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + PACK_EXE +
                                " --content " + content.string() + " --out " + app.string() +
                                " > /dev/null";
    // ASSERT can't be used in a function that returns a value, so the path is returned even when
    // packing failed.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return app;
}

std::filesystem::path PackWithFirstStage(const std::filesystem::path& scratch, int stage) {
    namespace fs = std::filesystem;
    auto read = [](const fs::path& path) {
        std::ifstream in(path);
        return nlohmann::ordered_json::parse(in);
    };
    return PackChanged(scratch, [&](const fs::path& content) {
        const fs::path missions = content / "Assets/Main/Tables/MissionConfig_C.json";
        nlohmann::ordered_json rows = read(missions);
        // A copy, not a reference: adding a key to an ordered object can move its rows in memory.
        // The stage also keeps its own row, and only the copy gets missionID 1 to agree with its
        // new key.
        nlohmann::ordered_json row = rows[std::to_string(stage)];
        row["missionID"] = 1;
        rows["1"] = row;
        std::ofstream(missions, std::ios::trunc) << rows.dump(1);
        if (row["levelType"].get<int>() != 1) return;  // a challenge reads its difficulty rows
        // Five stages a chapter: stage 7 is chapter 2's second, under "2" as "22".
        const fs::path chapters = content / "Assets/Main/Tables/Chapter_C.json";
        nlohmann::ordered_json book = read(chapters);
        // Subtracting 1 first keeps a chapter's last stage in its chapter: stage 5 gives chapter
        // 1, place 5, "15", and stage 6 gives chapter 2, place 1, "21".
        const int chapter = (stage - 1) / 5 + 1, inChapter = (stage - 1) % 5 + 1;
        nlohmann::ordered_json level =
            book[std::to_string(chapter)][std::to_string(chapter) + std::to_string(inChapter)];
        level["Level_Num"] = 1;
        level["Check_level"] = 1;
        book["1"]["11"] = level;
        std::ofstream(chapters, std::ios::trunc) << book.dump(1);
    });
}

// Works like SavedProfile but takes the file's own path, so it can open a sealed file of any name.
engine::Json ReadSaved(const std::filesystem::path& file) {
    const auto plain =
        game::AesEncrypt(SaveKey()).Decrypt(game::AesEncrypt::ToBytes(ReadFile(file)));
    if (!plain) return engine::Json::object();
    return engine::JsonUtil::Parse(game::AesEncrypt::ToString(*plain))
        .value_or(engine::Json::object());
}

// Starts from the content's default player and hands its "data" object to the callback, so a test
// sets only the fields it cares about.
void WriteProfile(const std::filesystem::path& data,
                  const std::function<void(engine::Json& profile)>& change) {
    namespace fs = std::filesystem;
    engine::Json player =
        engine::JsonUtil::Parse(ReadFile(fs::path(GAME_CONTENT_DIR) / "Resources/PlayerData.json"))
            .value_or(engine::Json::object());
    const std::string key = SaveKey();
    // Checked before the callback, because indexing a missing "data" would create a null profile.
    // A failure returns without writing a file, and the caller goes on.
    ASSERT_TRUE(!key.empty() && player.contains("data"));
    change(player["data"]);
    const std::string json = player["data"].dump();
    const auto sealed = game::AesEncrypt(key).Encrypt(game::AesEncrypt::ToBytes(json));
    ASSERT_TRUE(sealed);
    fs::create_directories(data);
    std::ofstream(data / "player.dat", std::ios::binary | std::ios::trunc)
        << game::AesEncrypt::ToString(*sealed);
}

}  // namespace e2e
