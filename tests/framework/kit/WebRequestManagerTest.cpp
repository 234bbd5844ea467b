/*
 * Runs the download queue against small local files and a loopback socket, and checks how many
 * requests work at once, in which order they finish and what their callbacks see. Get() just puts
 * a request in the waiting list; a stepped frame moves it among the working ones, and later frames
 * bring its callbacks until it is done. Callbacks also come before the end, so the tests look at
 * isDone() before they take a result. Transfers need real time, so most tests step frames until a
 * condition holds.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/AppPaths.h"
#include "framework/kit/WebRequestManager.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

using engine::WebRequest;
using game::WebRequestManager;
using testsupport::TestApp;

namespace {

class WebRequestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Log::ClearCaptured();
        namespace fs = std::filesystem;
        // The process id keeps test processes that run side by side out of each other's folder.
        folder = (fs::temp_directory_path() / ("game-wrm-" + std::to_string(getpid()))).string();
        fs::remove_all(folder);
        for (int i = 0; i < 6; ++i)
            TestApp::Write(folder + "/f" + std::to_string(i) + ".txt", "file " + std::to_string(i));
        manager = WebRequestManager::Instance();
    }
    void TearDown() override {
        // Goes before the removal, so the files still exist while the runtime and its requests are
        // taken down.
        engine::Runtime::Get().Reset();
        std::filesystem::remove_all(folder);
    }
    std::string Url(int i) const { return "file://" + folder + "/f" + std::to_string(i) + ".txt"; }
    void Frame() { engine::Runtime::Get().Step(1.0f / 60.0f); }
    // Frames until `done` holds, with a real-time cap for transfers.
    template <typename F>
    void FramesUntil(F done, double seconds = 10) {
        // The cap is measured on a real clock because each stepped frame counts as 1/60 s however
        // long it takes. When the cap is hit the loop just ends, and the caller's expectations
        // report the failure.
        auto start = std::chrono::steady_clock::now();
        while (!done() &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
                   seconds) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::string folder;
    WebRequestManager* manager = nullptr;
};

}  // namespace

TEST_F(WebRequestManagerTest, ThreeAtOnceInQueueOrder) {
    std::vector<int> finished;
    for (int i = 0; i < 5; ++i)
        manager->Get(Url(i), [&finished, i](WebRequest* r, const std::any&) {
            if (r->isDone()) finished.push_back(i);
        });
    // No frame has run yet, so all five still wait.
    EXPECT_EQ(manager->WaitingCount(), 5);
    Frame();
    // Three requests may work at once, which leaves two of the five waiting.
    EXPECT_EQ(manager->WorkingCount(), 3);
    EXPECT_EQ(manager->WaitingCount(), 2);
    FramesUntil([&] { return finished.size() == 5; });
    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(manager->WorkingCount(), 0);
}

TEST_F(WebRequestManagerTest, OnePerUrlAndOthersMayPass) {
    std::vector<std::string> order;
    auto record = [&order](const char* tag) {
        return [&order, tag](WebRequest* r, const std::any&) {
            if (r->isDone()) order.push_back(tag);
        };
    };
    manager->Get(Url(0), record("first"));
    manager->Get(Url(0), record("same url"));
    manager->Get(Url(1), record("other url"));
    Frame();
    EXPECT_EQ(manager->WorkingCount(), 2);  // the second request for f0 waits
    FramesUntil([&] { return order.size() == 3; });
    // Three slots would hold all three requests, but the second one for f0 has to wait for the
    // first. The request for f1 passes it in the meantime.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "other url", "same url"}));
}

TEST_F(WebRequestManagerTest, CallbackEveryFrameAndDoneOnce) {
    // The socket listens but nothing accepts or answers, so the connection opens and the request
    // hangs until it fails. That gives the callback many frames before it is done.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, so the system picks a free one; getsockname reads it back for the
    // URL.
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    listen(s, 4);
    socklen_t len = sizeof(a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/slow";

    int calls = 0, doneCalls = 0;
    std::string seenUserdata;
    manager->Get(
        url,
        [&](WebRequest* r, const std::any& data) {
            ++calls;
            if (r->isDone()) ++doneCalls;
            seenUserdata = std::any_cast<std::string>(data);
        },
        0, 1, std::string("mine"));
    FramesUntil([&] { return doneCalls > 0; });
    // Further frames after the end, to show that a finished request gets no second done call.
    for (int i = 0; i < 3; ++i) Frame();
    close(s);
    EXPECT_GT(calls, 5);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(seenUserdata, "mine");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, " : " + url));
}

TEST_F(WebRequestManagerTest, FailuresAreLoggedAndRequestsStillLeave) {
    const std::string missing = "file://" + folder + "/missing.txt";
    std::string error;
    manager->Get(missing, [&](WebRequest* r, const std::any&) {
        if (r->isDone()) error = r->error();
    });
    int throwingCalls = 0;
    manager->Get(Url(2), [&](WebRequest*, const std::any&) {
        ++throwingCalls;
        throw std::runtime_error("callback broke");
    });
    // Both counts must reach zero: neither a missing file nor a throwing callback may keep a
    // request in the queue.
    FramesUntil([&] { return manager->WorkingCount() == 0 && manager->WaitingCount() == 0; });
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, error + " : " + missing));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "callback broke"));
    EXPECT_GE(throwingCalls, 1);
}

TEST_F(WebRequestManagerTest, DisablingDropsRunningKeepsWaitingAndDownloadResultCompares) {
    for (int i = 0; i < 5; ++i) manager->Get(Url(i), nullptr);
    Frame();
    ASSERT_EQ(manager->WorkingCount(), 3);
    // The three running requests are dropped at once, while the two waiting ones stay and finish
    // after the manager is enabled again.
    manager->SetEnabled(false);
    EXPECT_EQ(manager->WorkingCount(), 0);
    EXPECT_EQ(manager->WaitingCount(), 2);
    manager->SetEnabled(true);
    FramesUntil([&] { return manager->WaitingCount() == 0 && manager->WorkingCount() == 0; });

    std::string text;
    // Starts as true so that the false expected below can come only from the comparison in the
    // callback.
    bool matched = false, emptyMatched = true;
    manager->Get(Url(3), [&](WebRequest* r, const std::any&) {
        if (!r->isDone()) return;
        text = r->text();
        matched = WebRequestManager::IsDownloadResult(r, "file 3");
        emptyMatched = WebRequestManager::IsDownloadResult(r, "");
    });
    // The text is set in the same callback as the two flags, so once it is filled they are set as
    // well.
    FramesUntil([&] { return !text.empty(); });
    EXPECT_TRUE(matched);
    EXPECT_FALSE(emptyMatched);
}
