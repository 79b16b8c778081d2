// Asset folder search in the order users expect: explicit choice, then beside the program, then
// where it was installed.
#include "host/desktop/AssetFinder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace fs = std::filesystem;

// Tries candidate folders in turn until one holds the marker file. defaultAssetSearch() gathers
// the candidates from the process, findAssets() walks them and isAssetFolder() judges each one,
// treating a file system error as a no instead of throwing.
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
        // If the path cannot be resolved, the folder is still accepted under the name it was
        // given.
        found.root = ec ? dir : absolute.string();
        return true;
    };
    if (!search.fromOption.empty()) {
        // The result is ignored on purpose: a wrong explicit folder leaves root empty instead of
        // falling through to another.
        tryDir(search.fromOption);
        return found;
    }
    if (!search.fromEnvironment.empty()) {
        tryDir(search.fromEnvironment);
        return found;
    }
    if (!search.executableDir.empty()) {
        const fs::path exe(search.executableDir);
        if (tryDir((exe / "assets").string())) return found;
        // From /opt/game/bin, "../share/sudsbury" becomes /opt/game/share/sudsbury.
        if (!search.installedFromProgram.empty() &&
            tryDir((exe / search.installedFromProgram).lexically_normal().string()))
            return found;
    }
    tryDir(search.installedAssets);
    return found;
}

AssetSearch defaultAssetSearch(const std::string& fromOption) {
    AssetSearch s;
    s.fromOption = fromOption;
    // A variable set to nothing counts as unset, because findAssets() skips empty entries.
    if (const char* env = std::getenv("SUDSBURY_ASSETS")) s.fromEnvironment = env;
    if (char* base = SDL_GetBasePath()) {
        s.executableDir = fs::path(base).parent_path().string();  // drop the trailing slash
        SDL_free(base);
    }
    s.installedFromProgram = SUDSBURY_INSTALLED_ASSETS_FROM_PROGRAM;
    s.installedAssets = SUDSBURY_INSTALLED_ASSETS;
    return s;
}

}  // namespace desktop
