/*
 * Runs web requests against local files and a server on the loopback address, with no need for an
 * outside network. A request is sent and then finishes while Runtime frames are stepped, so each
 * test sends, calls Run and reads the result. The fixture gives every test a fresh folder that
 * serves both as file source and as storage root. The cases cover refused schemes, proxies, HTTP
 * errors, timeouts and the bundle cache.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/AppPaths.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using engine::WebRequest;
using testsupport::LoopbackServer;
using testsupport::TestApp;

namespace {

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        namespace fs = std::filesystem;
        // The process id keeps test processes that run side by side out of each other's folder;
        // leftovers of an earlier run are removed next.
        folder = (fs::temp_directory_path() / ("game-web-" + std::to_string(getpid()))).string();
        fs::remove_all(folder);
        TestApp::Write(folder + "/hello.txt", "hello world");
        engine::AppPaths::Configure(folder, folder + "/data");
    }
    void TearDown() override {
        engine::Runtime::Get().Reset();
        std::filesystem::remove_all(folder);
    }
    // Steps frames until the request is done or the real-time limit passes; returns frames.
    static int Run(WebRequest& r, double seconds = 10) {
        // The limit is measured in real time, as the frames below only pretend that 1/60 s has
        // passed. When it runs out the request is simply not done, and the caller's checks on the
        // result have to notice.
        auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!r.isDone() &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
                   seconds) {
            engine::Runtime::Get().Step(1.0f / 60.0f);
            ++frames;
            // The pause lets real time pass for the transfer; without it the loop would spin
            // through frames at full speed.
            if (!r.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return frames;
    }
    std::string folder;
};

}  // namespace

TEST_F(WebRequestTest, FileUrlsAndRefusedSchemes) {
    auto ok = WebRequest::Get("file://" + folder + "/hello.txt");
    ok->SendWebRequest();
    EXPECT_FALSE(ok->isDone());  // never inside the call
    Run(*ok);
    EXPECT_EQ(ok->result(), WebRequest::Result::Success);
    EXPECT_EQ(ok->text(), "hello world");
    // A file has no HTTP status, so the code stays zero even on success.
    EXPECT_EQ(ok->responseCode(), 0);

    auto missing = WebRequest::Get("file://" + folder + "/nope.txt");
    missing->SendWebRequest();
    Run(*missing);
    EXPECT_EQ(missing->result(), WebRequest::Result::ConnectionError);
    EXPECT_FALSE(missing->error().empty());

    // A refused scheme must still finish the request with an error, so that a caller waiting for
    // isDone is not left hanging.
    for (const char* url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/x", "dict://127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        auto refused = WebRequest::Get(url);
        refused->SendWebRequest();
        Run(*refused);
        EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
    }
}

TEST_F(WebRequestTest, LoopbackHttpIgnoresTheEnvironmentProxy) {
    LoopbackServer server(folder);
    ASSERT_TRUE(server.Running());
    // A proxy that does not exist: going through it would fail.
    setenv("http_proxy", "http://127.0.0.1:9", 1);
    // Both spellings are set, so the check does not depend on which one is read.
    setenv("HTTP_PROXY", "http://127.0.0.1:9", 1);
    auto ok = WebRequest::Get(server.Url() + "/hello.txt");
    ok->SendWebRequest();
    Run(*ok);
    EXPECT_EQ(ok->result(), WebRequest::Result::Success) << ok->error();
    EXPECT_EQ(ok->responseCode(), 200);
    EXPECT_EQ(ok->text(), "hello world");

    auto missing = WebRequest::Get(server.Url() + "/nope.txt");
    missing->SendWebRequest();
    Run(*missing);
    // The server did answer, so this is a protocol error, unlike the missing file above, which
    // counts as a connection error.
    EXPECT_EQ(missing->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    // The environment belongs to the whole process, so later tests must not find these values.
    unsetenv("http_proxy");
    unsetenv("HTTP_PROXY");
}

TEST_F(WebRequestTest, TimeOutAgainstASilentListener) {
    // Listens but never answers.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which makes the system pick a free one; getsockname reads it back for
    // the address below.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    // The system completes connections to a listening socket by itself, although accept is not
    // called. The request therefore connects and then waits for an answer, which is the case
    // wanted here.
    listen(s, 4);
    socklen_t len = sizeof(a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x");
    r->timeout = 1;
    r->SendWebRequest();
    const auto start = std::chrono::steady_clock::now();
    const int frames = Run(*r, 10);
    const double took =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(s);
    EXPECT_EQ(r->result(), WebRequest::Result::ConnectionError);
    // The lower bound shows that the request really waited for its one second and did not fail at
    // once.
    EXPECT_GE(took, 0.9);
    EXPECT_LT(took, 5.0);
    EXPECT_GT(frames, 10);  // the frames kept running while it waited
}

TEST_F(WebRequestTest, BundleDownloadsWithAHashAreServedFromTheCacheLater) {
    // Builds an app whose bundle contains a single prefab; the server then offers the folder of
    // built bundles.
    TestApp app(
        std::map<std::string, std::string>{{"Assets/Main/A/One.prefab", R"({"name": "One"})"}});
    LoopbackServer server(app.bundles());
    ASSERT_TRUE(server.Running());
    // The second argument is the hash under which the download is cached.
    auto first = WebRequest::GetAssetBundle(server.Url() + "/assets_main_a", "abc123");
    first->SendWebRequest();
    Run(*first);
    ASSERT_EQ(first->result(), WebRequest::Result::Success) << first->error();
    engine::AssetBundle* bundle = first->assetBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->Contains("Assets/Main/A/One.prefab"));
    bundle->Unload(true);
    // From here on a success can only come from the cache, as nobody answers at this address any
    // more.
    server.Stop();

    auto again = WebRequest::GetAssetBundle(server.Url() + "/assets_main_a", "abc123");
    again->SendWebRequest();
    Run(*again);
    EXPECT_TRUE(again->fromCache());
    ASSERT_NE(again->assetBundle(), nullptr);

    // The address is the same but the hash differs, so the cached copy must not be used and the
    // request goes to the stopped server.
    auto otherHash = WebRequest::GetAssetBundle(server.Url() + "/assets_main_a", "def456");
    otherHash->SendWebRequest();
    Run(*otherHash);
    EXPECT_EQ(otherHash->result(), WebRequest::Result::ConnectionError);  // server is gone
}
