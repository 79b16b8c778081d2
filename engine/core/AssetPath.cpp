// The asset root and the check that keeps asset paths inside it.
#include "engine/core/AssetPath.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string& root() {
    static auto* r = new std::string("assets");
    return *r;
}

bool hasParentComponent(std::string_view path) {
    std::size_t start = 0;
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
        log("asset: refusing path '" + std::string(relative.substr(0, relative.find('\0'))) +
            "'; use a path relative to the asset root without '..'");
        return std::nullopt;
    }
    if (root().empty()) return std::string(relative);
    std::string full = root();
    if (full.back() != '/') full += '/';
    full += relative;
    return full;
}

}  // namespace engine
