// Where the assets are: the first candidate folder that holds the marker file.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace desktop {

inline constexpr const char* kAssetMarker = ".sudsbury-assets";

struct AssetSearch {
    std::string fromOption;       // --assets; when given, the only place
    std::string fromEnvironment;  // SUDSBURY_ASSETS; when given (and no option), the only place
    std::string executableDir;
    std::string sourceAssets;     // the source tree's assets/
    std::string installedAssets;  // the install prefix's share/sudsbury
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
