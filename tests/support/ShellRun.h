// Running a program through the shell the way a user would, with its output caught in a file.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

struct Outcome {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// One shell word, whatever the text holds.
inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the command line, its output going to the file `output`.
inline Outcome runShell(const std::string& command, const std::filesystem::path& output) {
    const std::string line = command + " > " + quote(output.string()) + " 2>&1";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(output)};
}

}  // namespace testsupport
