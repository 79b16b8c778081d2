// Asset files are opened without blocking and checked to be regular before a byte is read.
#include "engine/core/AssetFile.h"

#include "engine/core/AssetPath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// ENOTDIR means a parent in the path is a plain file, as in "a.png/b", so nothing can exist there
// and it counts as missing too.
std::string openProblem(int error) {
    if (error == ENOENT || error == ENOTDIR) return "missing";
    return std::string("not readable: ") + std::strerror(error);
}

// An open descriptor of a regular file, or -1 with the reason. O_NONBLOCK keeps the open of a
// named pipe from waiting for a writer.
int openRegular(const std::string& fullPath, struct stat& info, std::string& why) {
    // The file is opened first and examined through its descriptor, so the file that was checked
    // is the one that gets read, even if the name is replaced in between.
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = openProblem(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Callers zero info beforehand, so the mode tested here is not indeterminate when fstat
        // itself failed.
        why = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<std::string> assetFileProblem(const std::string& fullPath) {
    struct stat info {};
    std::string why;
    const int fd = openRegular(fullPath, info, why);
    if (fd < 0) return why;
    ::close(fd);
    return std::nullopt;
}

// why is written only when the file check fails. A refused path leaves it as the caller passed it,
// so pass an empty string to tell the two cases apart.
std::optional<std::string> openableAsset(std::string_view relative, std::string& why) {
    std::optional<std::string> full = resolveAssetPath(relative);
    if (!full) return std::nullopt;
    if (std::optional<std::string> problem = assetFileProblem(*full)) {
        why = *problem;
        return std::nullopt;
    }
    return full;
}

std::optional<std::string> readAssetFile(const std::string& fullPath, std::size_t maxBytes,
                                         std::string& why) {
    struct stat info {};
    const int fd = openRegular(fullPath, info, why);
    if (fd < 0) return std::nullopt;
    // Checked before the buffer is allocated, so an oversized file costs no memory. The limit is
    // inclusive: with maxBytes 100, a file of 100 bytes passes and one of 101 is refused.
    if (std::size_t(info.st_size) > maxBytes) {
        why = "too large: " + std::to_string(info.st_size) + " bytes, the limit is " +
              std::to_string(maxBytes);
        ::close(fd);
        return std::nullopt;
    }
    // An empty file skips the loop and returns an empty string, which is distinct from the nullopt
    // of a failure.
    std::string bytes(std::size_t(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A read may deliver less than asked, so done tracks the position: 10 bytes may arrive as
        // 6 and then 4. Bytes appended after fstat are not read.
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Zero means the end came before the recorded size; without this exit the loop would
            // never finish. The reason is built before close, which could overwrite errno.
            why = n < 0 ? openProblem(errno) : "shorter than its size; it changed while read";
            ::close(fd);
            return std::nullopt;
        }
        done += std::size_t(n);
    }
    ::close(fd);
    return bytes;
}

}  // namespace engine
