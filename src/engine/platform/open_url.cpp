#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/platform/platform.h"

namespace engine::platform {

bool open_url(const std::string& url) {
    // Only web addresses, and nothing the opener could take for an option or that could split the argument.
    if (!(url.starts_with("https://") || url.starts_with("http://"))) return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // A grandchild runs the opener, so nothing is left to reap.
        if (fork() == 0) {
            setsid();
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            execvp("xdg-open", const_cast<char* const*>(argv));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine::platform
