/*
 * Runs a virelle_server as a child process and tells when it is ready. The constructor only stores
 * its settings; start() spawns the program and tries the port until a connection succeeds, and
 * stop() ends the child and waits for it. Both turn on pid_, which is above zero from a successful
 * spawn until the child has been reaped.
 */
#include "server_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/program_folder.h"

extern char** environ;

namespace playtest {

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A completed connection is the whole test; no request is sent.
bool answers(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return false;
    auto a = loopback(port);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

std::string server_program() {
    return base::files::join(base::program_folder(), "virelle_server");
}

}  // namespace

// Binding to port 0 makes the system pick a port, which getsockname reads back. The socket is
// closed before returning, so that the server can bind the port itself.
int ServerProcess::free_port() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    auto a = loopback(0);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

ServerProcess::ServerProcess(int port, std::string data_dir, std::string pack)
    : port_(port), data_dir_(std::move(data_dir)), pack_(std::move(pack)) {}

ServerProcess::~ServerProcess() {
    stop();
}

std::string ServerProcess::url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string ServerProcess::start() {
    if (running()) return "the server is already running";
    base::files::make_dirs(data_dir_);
    const std::string program = server_program();
    std::vector<std::string> args{program, "--data-dir", data_dir_, "--port", std::to_string(port_)};
    if (!pack_.empty()) {
        args.push_back("--pack");
        args.push_back(pack_);
    }
    // These pointers lead into the strings of args, which must stay unchanged until the spawn. The
    // list must end with a null.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its greeting on standard output is not wanted in the playtest's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number. pid_ is set only after success, so a failed start
    // leaves running() false.
    if (rc != 0) return "cannot start " + program;
    pid_ = pid;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < give_up) {
        if (answers(port_)) return {};
        int status = 0;
        // With WNOHANG this gives 0 while the child lives. Once it returns the pid the child is
        // reaped, so pid_ is cleared. The status is the raw wait value: on Linux exit code 1 shows
        // as 256.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return "virelle_server ended at once (status " + std::to_string(status) + ")";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stop();
    return "virelle_server did not answer on port " + std::to_string(port_);
}

void ServerProcess::stop() {
    // Besides making a second stop harmless, this keeps -1 from reaching kill, where it would
    // signal every process the user may signal.
    if (!running()) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace playtest
