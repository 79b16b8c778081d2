// Asset paths are relative to one asset root and may not leave it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void setAssetRoot(std::string root);
const std::string& assetRoot();
// The full path of an asset, or nothing (and one log line) for an empty path, an absolute path
// one with a ".." component or one holding a NUL byte.
std::optional<std::string> resolveAssetPath(std::string_view relative);
// Every regular file under the asset root whose name ends with the extension, as asset paths,
// sorted; hidden files and folders are left out.
std::vector<std::string> listAssets(std::string_view extension);

}  // namespace engine
