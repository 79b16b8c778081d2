// Where the assets are: the first candidate folder that holds the marker file.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace desktop {

inline constexpr const char* kAssetMarker = ".sudsbury-assets";

// Without a choice: assets/ beside the program (where a build tree links the source tree's, so
// no binary carries a source path), then the installed share/sudsbury found from the program's
// own folder, then the one of the prefix the build was configured for.
struct AssetSearch {
    std::string fromOption;       // --assets; when given, the only place
    std::string fromEnvironment;  // SUDSBURY_ASSETS; when given (and no option), the only place
    std::string executableDir;
    std::string installedFromProgram = "../share/sudsbury";  // relative to executableDir
    std::string installedAssets;  // the configured prefix's share/sudsbury
};

struct AssetLocation {
    std::optional<std::string> root;
    std::vector<std::string> looked;  // every folder tried, in order
};

bool isAssetFolder(const std::string& dir);
AssetLocation findAssets(const AssetSearch& search);
// The search for this process: its options, its environment and its executable's place.
AssetSearch defaultAssetSearch(const std::string& fromOption);

}  // namespace desktop
