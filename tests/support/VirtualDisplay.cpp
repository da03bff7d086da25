#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace nc::test {

namespace {

// The number, its claim's lock kept open for the life of the process; -1 when none was free.
int ClaimDisplay() {
    const std::string dir = "/tmp/nightcafe-displays";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Start at a number of our own so processes started together seldom try the same ones first.
    const int first = 100 + static_cast<int>(getpid() % 800);
    for (int k = 0; k < 800; ++k) {
        const int n = 100 + (first - 100 + k) % 800;
        const std::string claim = dir + "/" + std::to_string(n) + ".lock";
        const int fd = open(claim.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            continue;
        }
        // Someone else's server (or one left behind) on it: not ours to take.
        const std::string n_s = std::to_string(n);
        if (std::filesystem::exists("/tmp/.X" + n_s + "-lock", ec) ||
            std::filesystem::exists("/tmp/.X11-unix/X" + n_s, ec)) {
            close(fd);
            continue;
        }
        return n;  // fd stays open: the claim holds until the process ends
    }
    return -1;
}

}  // namespace

std::string XvfbRun(const std::string& serverArgs, const std::string& errorFile) {
    const int display = ClaimDisplay();
    if (display < 0) return "false && ";
    return "xvfb-run -n " + std::to_string(display) + " -e '" + errorFile + "' -s '" + serverArgs + "' ";
}

std::string RunOutput(const std::string& log, const std::string& errorFile) {
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::string out = read(log);
    if (const std::string server = read(errorFile); !server.empty()) out += "\n(the display server said)\n" + server;
    return out;
}

}  // namespace nc::test
