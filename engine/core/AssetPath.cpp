// The asset root and the check that keeps asset paths inside it.
#include "engine/core/AssetPath.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string& root() {
    static auto* r = new std::string("assets");
    return *r;
}

// Compares whole components, so "a/../b" is caught while "a..b" passes.
bool hasParentComponent(std::string_view path) {
    std::size_t start = 0;
    // start may equal the size: after "a/" the last component is empty, and substr at the very end
    // is still valid.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}
}  // namespace

void setAssetRoot(std::string r) {
    root() = std::move(r);
}

const std::string& assetRoot() {
    return root();
}

std::optional<std::string> resolveAssetPath(std::string_view relative) {
    // A NUL byte would end the path early where the C library reads it, after the check.
    if (relative.empty() || relative.front() == '/' || hasParentComponent(relative) ||
        relative.find('\0') != std::string_view::npos) {
        // The path is cut at its first NUL for the message; when there is none, find gives npos
        // and substr keeps it all.
        log("asset: refusing path '" + std::string(relative.substr(0, relative.find('\0'))) +
            "'; use a path relative to the asset root without '..'");
        return std::nullopt;
    }
    // With an empty root the path stays relative to the working directory.
    if (root().empty()) return std::string(relative);
    std::string full = root();
    if (full.back() != '/') full += '/';
    full += relative;
    return full;
}

// A root that cannot be opened gives an empty list, and an error while advancing ends the walk
// with what was found so far.
std::vector<std::string> listAssets(std::string_view extension) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    std::error_code error;
    const fs::path base = root().empty() ? fs::path(".") : fs::path(root());
    fs::recursive_directory_iterator it(base, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name.front() == '.') {
            // Skipping the entry alone would still descend into a hidden folder and list the
            // ordinary names inside it.
            if (it->is_directory(error)) it.disable_recursion_pending();
            continue;
        }
        // The strict comparison keeps the subtraction below from wrapping and leaves out a file
        // whose whole name is the extension. For "a.png" and ".png", 5 > 4 and the comparison
        // starts at 1.
        if (it->is_regular_file(error) && name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            found.push_back(it->path().lexically_relative(base).generic_string());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine
