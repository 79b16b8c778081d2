// Reading asset files safely: regular files only, within a size, with the reason when not.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why the file at fullPath cannot be opened as an asset ("missing", "not a regular file",
// "not readable: Permission denied"), or nothing when it can. Loaders that open files through
// a library ask this first, so that a named pipe or a device in the asset folder never blocks.
std::optional<std::string> assetFileProblem(const std::string& fullPath);
// The full path of an asset that is a readable regular file; else nothing, with the reason in
// why (empty when the path itself was refused, which resolveAssetPath has logged).
std::optional<std::string> openableAsset(std::string_view relative, std::string& why);
// The whole file, when it is a readable regular file of at most maxBytes; else nothing and the
// reason in why.
std::optional<std::string> readAssetFile(const std::string& fullPath, std::size_t maxBytes,
                                         std::string& why);

}  // namespace engine
