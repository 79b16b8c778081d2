// Asset folder search in the order users expect: explicit choice, then beside the program.
#include "host/desktop/AssetFinder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace fs = std::filesystem;

bool isAssetFolder(const std::string& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_regular_file(fs::path(dir) / kAssetMarker, ec);
}

AssetLocation findAssets(const AssetSearch& search) {
    AssetLocation found;
    auto tryDir = [&](const std::string& dir) {
        if (dir.empty()) return false;
        found.looked.push_back(dir);
        if (!isAssetFolder(dir)) return false;
        std::error_code ec;
        fs::path absolute = fs::weakly_canonical(dir, ec);
        found.root = ec ? dir : absolute.string();
        return true;
    };
    if (!search.fromOption.empty()) {
        tryDir(search.fromOption);
        return found;
    }
    if (!search.fromEnvironment.empty()) {
        tryDir(search.fromEnvironment);
        return found;
    }
    if (!search.executableDir.empty() &&
        tryDir((fs::path(search.executableDir) / "assets").string()))
        return found;
    if (tryDir(search.sourceAssets)) return found;
    if (!search.executableDir.empty() &&
        tryDir((fs::path(search.executableDir).parent_path() / "share" / "sudsbury").string()))
        return found;
    tryDir(search.installedAssets);
    return found;
}

AssetSearch defaultAssetSearch(const std::string& fromOption) {
    AssetSearch s;
    s.fromOption = fromOption;
    if (const char* env = std::getenv("SUDSBURY_ASSETS")) s.fromEnvironment = env;
    if (char* base = SDL_GetBasePath()) {
        s.executableDir = fs::path(base).parent_path().string();  // drop the trailing slash
        SDL_free(base);
    }
    s.sourceAssets = SUDSBURY_SOURCE_ASSETS;
    s.installedAssets = SUDSBURY_INSTALLED_ASSETS;
    return s;
}

}  // namespace desktop
