// Start-up to the home screen beside the raw work beneath it. A returning player's start: the
// runner, as a library, from its construction to the home screen's StandByView opening. The raw
// work: a bare function reading the same files the start-up reads (the settings, the bundle
// index decrypted and parsed, the manifest and tables bundles opened, every entry read and
// parsed). Each is timed in a fresh child process, as a phone starts the app fresh;
// startup_ratio is their ratio (medians).

#include "app/CommandLine.h"
#include "app/RunOptions.h"
#include "app/Runner.h"
#include "engine/core/Trace.h"
#include "framework/app/settings/AesEncrypt.h"

#include <benchmark/benchmark.h>
#include <zip.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry of a bundle read; the JSON ones parsed. Returns the entries read.
int ReadBundle(const fs::path& path) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!zip) return -1;
    int read = 0;
    std::string bytes;
    const zip_int64_t n = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, i, 0, &st) != 0) continue;
        zip_file_t* f = zip_fopen_index(zip, i, 0);
        if (!f) continue;
        bytes.resize(st.size);
        const zip_int64_t got = zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        if (got != static_cast<zip_int64_t>(st.size)) continue;
        const auto json = nlohmann::json::parse(bytes, nullptr, false);
        if (!json.is_discarded() || bytes.empty() || bytes[0] != '{') ++read;
    }
    zip_close(zip);
    return read;
}

// The start-up's file work done by hand.
int RawStartUpWork(const fs::path& app) {
    const auto settings =
        nlohmann::json::parse(ReadFile(app / "Resources/ResourceEnvironmentData.json"));
    const game::AesEncrypt cipher(settings.at("encryptKey").get<std::string>());
    const std::string sealed = ReadFile(app / "StreamingAssets/AssetBundleInfo.json");
    const auto open = cipher.Decrypt(game::AesEncrypt::Bytes(sealed.begin(), sealed.end()));
    if (!open) return -1;
    const auto index = nlohmann::json::parse(game::AesEncrypt::StripZeros(*open), nullptr, false);
    if (index.is_discarded()) return -1;
    const int manifest = ReadBundle(app / "StreamingAssets/Android/Android");
    const int tables = ReadBundle(app / "StreamingAssets/Android/assets_main_tables");
    return manifest < 0 || tables < 0 ? -1 : manifest + tables;
}

// Runs `work` in a child process, which writes its seconds to the pipe it is given (negative
// for a failure) and exits; the parent reads them.
double InChild(const std::function<void(int out)>& work) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        close(fds[0]);
        work(fds[1]);
        const double failed = -1;
        [[maybe_unused]] auto n = write(fds[1], &failed, sizeof failed);
        _exit(1);
    }
    close(fds[1]);
    double seconds = -1;
    if (read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

void Report(int out, double seconds) {
    [[maybe_unused]] auto n = write(out, &seconds, sizeof seconds);
    _exit(0);
}

// Plays the runner with these flags in this process.
int RunRunner(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    app::RunOptions options;
    if (app::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options) >= 0)
        return -1;
    return app::Runner(options).Run();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartUpToHome(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("game-startup-" + std::to_string(getpid()));
    const fs::path profile = root / "profile";
    const fs::path app = GAME_PACKAGED_APP_DIR;
    fs::remove_all(root);
    // A returning player: one stage played, so the next start goes home.
    const double made = InChild([&](int out) {
        const int code = RunRunner({"game", "--data-dir", profile.string(), "--trace", "none",
                                    "--seed", "1", "--stages", "1"});
        Report(out, code == 0 ? 0 : -1);
    });
    if (made < 0) {
        state.SkipWithError("the returning player's profile could not be made");
        return;
    }
    std::vector<double> startUps, raws;
    for (auto _ : state) {
        const fs::path data = root / "run";
        fs::remove_all(data);
        fs::copy(profile, data, fs::copy_options::recursive);
        const double home = InChild([&](int out) {
            const auto began = Clock::now();
            engine::Trace::Observe("window", [&](const std::string&, const std::string& d) {
                if (d == "open StandByView")
                    Report(out, std::chrono::duration<double>(Clock::now() - began).count());
            });
            RunRunner({"game", "--data-dir", data.string(), "--trace", "none", "--seed", "1",
                       "--frames", "600"});
        });
        const double raw = InChild([&](int out) {
            const auto began = Clock::now();
            const int entries = RawStartUpWork(app);
            Report(out,
                   entries > 0 ? std::chrono::duration<double>(Clock::now() - began).count() : -1);
        });
        if (home < 0 || raw < 0) {
            state.SkipWithError(home < 0 ? "the start-up never reached the home screen"
                                         : "the raw work could not read the packaged app");
            break;
        }
        startUps.push_back(home);
        raws.push_back(raw);
        state.SetIterationTime(home);
    }
    fs::remove_all(root);
    if (startUps.empty()) return;
    state.counters["startup_ms"] = Median(startUps) * 1e3;
    state.counters["raw_ms"] = Median(raws) * 1e3;
    state.counters["startup_ratio"] = Median(startUps) / std::max(Median(raws), 1e-12);
}

}  // namespace

BENCHMARK(BM_StartUpToHome)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
