// A `virelle_server` of the playtest's own, started and stopped by script lines, so that a journey can take the
// backend away and bring it back. It listens on loopback on a port chosen before the game starts.
#pragma once
#include <sys/types.h>

#include <string>

namespace playtest {

class ServerProcess {
public:
    // A free loopback port, or 0 when none can be found.
    static int free_port();

    ServerProcess(int port, std::string data_dir, std::string pack);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts the program beside this one and waits (real time, at most 10 s) until it answers on the port.
    // Returns the reason when it does not.
    std::string start();
    void stop();
    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    std::string url() const;
    const std::string& data_dir() const { return data_dir_; }

private:
    int port_;
    std::string data_dir_;
    std::string pack_;
    pid_t pid_ = -1;
};

}  // namespace playtest
