// Every asset path the game's sources use exists under assets/ and loads through the engine;
// the generator's manifest is complete and the packaged set stays small.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/AssetPath.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/media/FontCache.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/ParticlePlist.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TextLabel.h"
#include "tests/assets/source_scan.h"

namespace fs = std::filesystem;
using assetscan::SeriesRule;
using assetscan::Use;

namespace {

// Scans the game's sources for asset paths once, then tests that each path exists, that its file
// loads and shows or sounds like something, and that the generator's manifest lists it. The tests
// on UsedAssets go through the engine with its log captured; most of them run through checkEach,
// which picks paths by extension and empties the caches after each file. The GeneratedAssets tests
// need only the file system, the manifest and the scan. The folder path must not end in a slash,
// or parent_path would give the assets folder itself instead of the one above it.
const fs::path assetsDir = SUDSBURY_SOURCE_ASSETS;
const fs::path sourceDir = assetsDir.parent_path();
const fs::path manifestFile = sourceDir / "tools/assetgen/manifest.txt";
// Decimal megabytes, and the limit itself already fails: the total must be below 40,000,000.
constexpr std::uintmax_t assetBudgetBytes = 40'000'000;

// Only these folders are scanned, so a path used solely elsewhere is not checked. A new folder of
// game code has to be added here.
const std::vector<std::string> gameDirs = {"app", "shell", "laundry", "finishing", "errands"};

// The numbered series the stages build in code, with the numbers each can produce. A new series
// in the sources fails SourceScan.EveryBuiltPathHasASeriesRule until it is added here.
const std::vector<SeriesRule> seriesRules = {
    {"loading scene/bg/", ".png", 1, 6},                     // a random background
    {"loading scene/bar/", ".png", 1, 6},                    // a random bar fill
    {"washing scene/color dress/", ".png", 1, 12},           // the garments
    {"washing scene/white dress/", ".png", 1, 12},           //
    {"light ani/", ".png", 1, 3},                            // the machine light's frames
    {"selection scene/character ", "/character.png", 1, 2},  // the chosen character's body
    {"characterincar/", ".png", 1, 2},                       // the chosen character driving
};

// The scan runs on the first call, and every later test shares its result.
const assetscan::ScanResult& scan() {
    static const assetscan::ScanResult result =
        assetscan::scanTree(sourceDir, gameDirs, seriesRules);
    return result;
}

std::string usedBy(const std::vector<Use>& uses) {
    std::set<std::string> places;
    for (const Use& u : uses) places.insert(u.file + ":" + std::to_string(u.line));
    std::string out;
    for (const std::string& p : places) out += (out.empty() ? "" : ", ") + p;
    return "used by " + out;
}

bool hasVisiblePixel(const std::vector<std::uint8_t>& rgba) {
    // Alpha is the fourth byte of each pixel, so the loop visits bytes 3, 7, 11 and so on. An
    // empty buffer counts as having nothing visible.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0) return true;
    return false;
}

bool isFile(const fs::path& p) {
    // With an error code the query does not throw; a missing path or a folder just gives false.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::vector<std::string> manifestPaths() {
    std::vector<std::string> paths;
    // A file that cannot be opened gives an empty list, which is why the callers assert on both
    // the file and the list.
    std::ifstream in(manifestFile);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Carriage returns and spaces at the end are gone by now, so Windows line endings do not
        // spoil the comparison and blank lines drop out. Spaces at the start are kept.
        if (!line.empty()) paths.push_back(line);
    }
    return paths;
}

// Points the engine at the source tree's assets and collects its log lines, so that a failure can
// show what the engine said about the file.
class UsedAssets : public testing::Test {
  protected:
    using Check = std::function<std::string(const std::string& path)>;

    void SetUp() override {
        // With no paths the loops would have nothing to check and would pass, so an empty scan has
        // to fail here.
        ASSERT_FALSE(scan().paths.empty()) << "the scan of " << sourceDir << " found no paths";
        engine::setAssetRoot(assetsDir.string());
        // The sink holds a pointer to this fixture, so TearDown must put the previous one back
        // before the fixture is gone.
        previousSink = engine::setLogSink(
            [this](engine::LogPriority, std::string_view tag, std::string_view text) {
                // Copied into strings, as the views need not stay valid after the call.
                logs.push_back(std::string(tag) + ": " + std::string(text));
            });
    }

    void TearDown() override {
        release();
        engine::setLogSink(previousSink);
    }

    // Runs after every file as well as at the end, so each check starts with empty caches and
    // decoded files do not pile up in memory.
    static void release() {
        engine::AutoreleasePool::instance().drain();
        engine::TextureCache::instance().removeAll();
        engine::FontCache::instance().removeAll();
    }

    // Runs check on every used path with one of the extensions that exists (a missing one is
    // EveryUsedPathExists's to report); check returns what is wrong, or nothing.
    void checkEach(std::initializer_list<std::string_view> extensions, const Check& check) {
        for (const auto& [path, uses] : scan().paths) {
            const std::string_view ext = assetscan::assetExtension(path);
            if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            if (!isFile(assetsDir / path)) continue;
            // Keeps only the lines logged for the current path.
            logs.clear();
            // The fault is text of its own, so it outlives the textures dropped on the next line.
            // A check must not hand back anything that points into the caches.
            const std::string fault = check(path);
            release();
            if (!fault.empty())
                ADD_FAILURE() << "'" << path << "' " << fault << " (" << usedBy(uses) << ")"
                              << engineSaid();
        }
    }

    std::string engineSaid() const {
        std::string out;
        for (const std::string& line : logs) out += "\n  engine log: " + line;
        return out;
    }

    std::vector<std::string> logs;

  private:
    engine::LogSink previousSink;
};

// The text continues a sentence that checkEach begins with the quoted path, as in 'arrow.png' is
// fully transparent. The other checks word their faults the same way.
std::string pictureFault(const std::string& path) {
    engine::Texture* t = engine::TextureCache::instance().addImage(path);
    if (!t) return "does not decode as a picture";
    if (t->width() <= 0 || t->height() <= 0) return "decodes to an empty picture";
    if (!hasVisiblePixel(t->pixels())) return "is fully transparent";
    return {};
}

TEST(SourceScan, EveryBuiltPathHasASeriesRule) {
    // Each problem becomes a failure of its own, so one run lists them all.
    for (const std::string& problem : scan().problems) ADD_FAILURE() << problem;
}

TEST_F(UsedAssets, EveryUsedPathExists) {
    for (const auto& [path, uses] : scan().paths) {
        // Tells a path the engine refuses from one it accepts but whose file is absent.
        const std::optional<std::string> full = engine::resolveAssetPath(path);
        if (!full)
            ADD_FAILURE() << "'" << path << "' is not a path the engine accepts (" << usedBy(uses)
                          << ")";
        else if (!isFile(*full))
            ADD_FAILURE() << "'" << path << "' is missing under assets/ (" << usedBy(uses) << ")";
    }
}

TEST_F(UsedAssets, EveryNamedFolderHoldsPictures) {
    for (const auto& [folder, uses] : scan().folders) {
        std::error_code ec;
        bool picture = false;
        for (const auto& entry : fs::directory_iterator(assetsDir / folder, ec))
            picture = picture || entry.path().extension() == ".png";
        if (!picture)
            ADD_FAILURE() << "'" << folder << "' holds no picture under assets/ (" << usedBy(uses)
                          << ")";
    }
}

TEST_F(UsedAssets, PicturesDecodeWithVisiblePixels) {
    checkEach({".png"}, pictureFault);
}

// Music streams and effects are decoded by different parts of the mixer; the game uses both.
TEST_F(UsedAssets, SoundsDecodeToAudibleSamples) {
    // Lets the test run on a machine without a sound device. It must be set before the audio
    // subsystem starts, and a driver already chosen in the environment is kept.
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Reads back the format really in use, since it decides below how the decoded bytes are
    // judged.
    Mix_QuerySpec(&rate, &format, &channels);
    checkEach({".mp3", ".wav"}, [&](const std::string& path) -> std::string {
        const std::string full = (assetsDir / path).string();
        // Needs the open mixer, because the sound is converted to the mixer's format while
        // loading.
        Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
        if (!chunk) return std::string("does not decode as an effect: ") + Mix_GetError();
        bool audible = false;
        if (format == AUDIO_S16SYS) {
            // The length is in bytes and a sample takes two, hence the halving below. A sample
            // must go beyond 64 either way, about 0.2 percent of full scale, so faint noise still
            // counts as silence.
            const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
            for (Uint32 i = 0; i < chunk->alen / 2 && !audible; ++i)
                audible = samples[i] > 64 || samples[i] < -64;
        } else {
            audible =
                std::any_of(chunk->abuf, chunk->abuf + chunk->alen, [](Uint8 b) { return b != 0; });
        }
        // Read before the chunk is freed, as it is needed afterwards.
        const Uint32 length = chunk->alen;
        Mix_FreeChunk(chunk);
        // Tested before loudness, because an empty sound would otherwise be reported as silent.
        if (length == 0) return "decodes to no samples";
        if (!audible) return "is silent";
        Mix_Music* music = Mix_LoadMUS(full.c_str());
        if (!music) return std::string("does not open as a music stream: ") + Mix_GetError();
        Mix_FreeMusic(music);
        return {};
    });
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A texture file beside the plist is preferred, and image data embedded in the plist is tried only
// when there is no such file. Having neither is a fault.
std::string particleTextureFault(const std::string& plistPath) {
    std::ifstream in(assetsDir / plistPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<engine::ParticleFile> file = engine::readParticlePlist(text.str(), error);
    if (!file) return "does not read as a particle file: " + error;
    const std::string& name = file->config.textureFileName;
    const std::string folder = fs::path(plistPath).parent_path().generic_string();
    // A plist at the top level gets the bare name. A leading slash would make the path absolute,
    // and joining it to the assets folder would then discard that folder.
    const std::string beside = folder.empty() ? name : folder + "/" + name;
    if (!name.empty() && isFile(assetsDir / beside)) {
        const std::string fault = pictureFault(beside);
        // The file settles the matter either way: if it is faulty, embedded data is not tried in
        // its place.
        return fault.empty() ? fault : "has a texture '" + beside + "' that " + fault;
    }
    // Two different faults end here: a plist that names no texture at all, and one whose named
    // file is absent.
    if (file->textureImageData.empty())
        return name.empty() ? "names no texture"
                            : "names the texture '" + beside + "', which is missing";
    std::optional<engine::DecodedImage> image =
        engine::decodeEmbeddedTexture(file->textureImageData, error);
    if (!image) return "has an embedded texture that does not decode: " + error;
    if (!hasVisiblePixel(image->rgba)) return "has a fully transparent embedded texture";
    return {};
}

TEST_F(UsedAssets, ParticleFilesEmitAndHaveTheirTexture) {
    checkEach({".plist"}, [](const std::string& path) -> std::string {
        engine::ParticleSystem* system = engine::ParticleSystem::create(path);
        // A system that allows no particles would draw nothing, however good its texture.
        if (system->getTotalParticles() <= 0) return "allows no particles";
        return particleTextureFault(path);
    });
}

TEST_F(UsedAssets, FontsRenderText) {
    checkEach({".ttf"}, [](const std::string& path) -> std::string {
        // The sample mixes letters, digits and a space. It is drawn in opaque white, so any ink
        // shows up in the alpha channel that is tested below.
        engine::Texture* t = engine::FontCache::instance().renderText(
            path, 40, "Sudsbury 0123456789", {255, 255, 255, 255}, engine::TextAlignment::Center);
        if (!t) return "does not open or render as a font";
        if (!hasVisiblePixel(t->pixels())) return "renders no ink";
        return {};
    });
}

TEST(GeneratedAssets, EveryManifestPathExists) {
    ASSERT_TRUE(isFile(manifestFile)) << manifestFile << " is missing";
    const std::vector<std::string> listed = manifestPaths();
    // An empty manifest would otherwise pass, as the loop would have nothing to test.
    ASSERT_FALSE(listed.empty()) << manifestFile << " lists nothing";
    for (const std::string& path : listed)
        EXPECT_TRUE(isFile(assetsDir / path))
            << "'" << path << "' is in the manifest, not in assets/";
}

// Whatever the game loads must come from the generator, or regenerating assets/ loses it.
TEST(GeneratedAssets, EveryUsedPathIsInTheManifest) {
    ASSERT_TRUE(isFile(manifestFile)) << manifestFile << " is missing";
    const std::vector<std::string> listed = manifestPaths();
    // Paths are compared as exact text, so the manifest must spell them as the sources do,
    // relative to the assets folder.
    const std::set<std::string> generated(listed.begin(), listed.end());
    for (const auto& [path, uses] : scan().paths)
        EXPECT_TRUE(generated.count(path))
            << "'" << path << "' is not in tools/assetgen/manifest.txt (" << usedBy(uses) << ")";
}

TEST(GeneratedAssets, StayUnderTheSizeBudget) {
    std::uintmax_t total = 0;
    std::vector<std::pair<std::uintmax_t, std::string>> sizes;
    for (const auto& entry : fs::recursive_directory_iterator(assetsDir)) {
        // The walk also yields folders, which do not count towards the total.
        if (!entry.is_regular_file()) continue;
        total += entry.file_size();
        sizes.emplace_back(entry.file_size(), fs::relative(entry.path(), assetsDir).string());
    }
    // Sorting through reverse iterators puts the largest first: 5, 9, 7 becomes 9, 7, 5. Files of
    // equal size are ordered by path.
    std::sort(sizes.rbegin(), sizes.rend());
    std::string largest;
    // Names up to five of the largest files in the failure message, or fewer when the folder holds
    // fewer.
    for (std::size_t i = 0; i < std::min<std::size_t>(5, sizes.size()); ++i)
        largest += "\n  " + sizes[i].second + ": " + std::to_string(sizes[i].first) + " bytes";
    EXPECT_LT(total, assetBudgetBytes)
        << "assets/ holds " << total << " bytes; largest:" << largest;
}

}  // namespace
