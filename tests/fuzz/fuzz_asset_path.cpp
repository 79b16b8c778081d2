// The asset-path check: whatever it lets through stays under the root, as the C library will
// read it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/AssetPath.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// Judged by the standard library's own reading of the path.
bool leavesRoot(std::string_view path) {
    const std::filesystem::path p{std::string(path)};
    if (path.empty() || p.is_absolute()) return true;
    for (const std::filesystem::path& part : p)
        if (part == "..") return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceEngineLog();
    static const std::string root = "/fuzz/assets";
    engine::setAssetRoot(root);
    const std::string_view relative(reinterpret_cast<const char*>(data), size);
    const auto full = engine::resolveAssetPath(relative);
    if (!full) return 0;
    // What open() sees ends at the first NUL.
    const std::string_view opened(full->c_str());
    FUZZ_CHECK(opened == *full);
    FUZZ_CHECK(opened.substr(0, root.size() + 1) == root + "/");
    FUZZ_CHECK(!leavesRoot(opened.substr(root.size() + 1)));
    return 0;
}
