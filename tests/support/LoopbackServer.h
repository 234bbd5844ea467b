/*
 * Starts a child process on a port the kernel picked and holds the test in the constructor until a
 * connection succeeds, so Url() can be used at once. The wait is bounded at 200 tries 25 ms apart,
 * about five seconds of sleeping. The pid is the state the methods share: above zero means a child
 * was started and has not been stopped yet, and the destructor ends it through Stop().
 */
#pragma once

// A small HTTP server on 127.0.0.1 serving one folder, for tests of the web layer. It runs
// python3's http.server in its own process, started and stopped by the test itself.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

extern char** environ;

namespace testsupport {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& folder) {
        port = FreePort();
        const std::string portText = std::to_string(port);
        const char* argv[] = {"/usr/bin/python3", "-m",           "http.server",
                              portText.c_str(),   "--bind",       "127.0.0.1",
                              "--directory",      folder.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // File actions run in the child, so the test's own stdout and stderr stay as they are.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // posix_spawn returns an error number instead of setting errno and may leave pid
        // unspecified on failure; zero makes the wait loop and Stop() skip it.
        if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0)
            pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        // Wait until it accepts connections.
        for (int i = 0; i < 200 && pid > 0 && !Accepts(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Stop() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            // Reaps the child so that no zombie is left; clearing pid afterwards makes a second
            // Stop(), such as the destructor's, do nothing.
            waitpid(pid, &status, 0);
            pid = 0;
        }
    }
    bool Running() const { return pid > 0; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    int Port() const { return port; }

    // A port nothing listens on (bound and closed at once).
    static int FreePort() {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the kernel to choose a free port; getsockname then reads the choice back, in
        // network byte order.
        a.sin_port = 0;
        bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        socklen_t len = sizeof(a);
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
        const int p = ntohs(a.sin_port);
        close(s);
        return p;
    }

private:
    bool Accepts() const {
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
        close(s);
        return ok;
    }
    pid_t pid = 0;
    int port = 0;
};

}  // namespace testsupport
