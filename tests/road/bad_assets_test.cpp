// Every kind of asset broken on purpose in a copy of the asset folder: the road still reaches the
// stage that uses the file, the stage plays through and hands over, and the log names the file
// once, however often the stage asks for it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/AssetPath.h"
#include "engine/media/FontCache.h"
#include "engine/media/SdlAudio.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/road/road_player.h"
#include "tests/support/CraftedFiles.h"

namespace {

namespace fs = std::filesystem;

// The order matters: caseName uses the value as an index into its own list of kind names, so a new
// kind goes into both at the same place.
enum class Breakage { Missing, ZeroBytes, Truncated, WrongFormat, GiantPicture, NamedPipe, Absurd };

struct BadFile {
    const char* path;
    Breakage breakage;
    const char* stage;  // the first stage that loads it
    bool sound;         // needs the real audio backend to be read at all
    // A negative number selects the looser check in the test body, which accepts no line or one;
    // the truncated music file is the row that uses it.
    int logLines;       // lines naming the file: 1, or at most 1 where what is left still plays
    // Plist keys and values handed to crafted::particlePlist; read only for Breakage::Absurd.
    const char* absurd = "";
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would show the struct as raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) {
    *os << c.path << " for " << c.stage;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The content is read before the file is removed because Truncated writes part of it back. The
// removal comes before the switch since mkfifo fails on a path that exists. The function returns
// void, as ASSERT_EQ requires, and a failure in it ends only this function, so the caller has to
// check for it.
void breakFile(const fs::path& file, const BadFile& c) {
    const std::string whole = slurp(file);
    fs::remove(file);
    switch (c.breakage) {
        case Breakage::Missing:
            return;
        case Breakage::ZeroBytes:
            // The unnamed stream creates the file and closes it in the same statement, leaving it
            // with no bytes.
            std::ofstream(file, std::ios::binary);
            return;
        case Breakage::Truncated:
            // The division rounds down: a file of 1000 bytes keeps its first 333.
            std::ofstream(file, std::ios::binary) << whole.substr(0, whole.size() / 3);
            return;
        // The sound header is built with an explicit length of 16 because it contains zero bytes,
        // at which a plain C string would end.
        case Breakage::WrongFormat:
            // A picture that is a sound, a sound or anything else that is a picture.
            if (file.extension() == ".png")
                std::ofstream(file, std::ios::binary) << std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
            else
                std::ofstream(file, std::ios::binary) << crafted::png(4, 4);
            return;
        case Breakage::GiantPicture:
            std::ofstream(file, std::ios::binary) << crafted::png(16384, 16384);
            return;
        case Breakage::NamedPipe:
            // Opening a pipe for reading normally blocks until someone opens it for writing, and
            // nobody does here, so a loader that simply opened the path would hang the test.
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            return;
        case Breakage::Absurd:
            std::ofstream(file, std::ios::binary) << crafted::particlePlist(c.absurd);
            return;
    }
}

const BadFile badFiles[] = {
    {"main page/bg.png", Breakage::Missing, "MainScene", false, 1},
    {"main page/bg.png", Breakage::NamedPipe, "MainScene", false, 1},
    {"spa scene/sky.png", Breakage::ZeroBytes, "CarWashScene", false, 1},
    {"dryer scene/dry-scene-bg.png", Breakage::Truncated, "DrierScene", false, 1},
    {"ironing scene/bg.png", Breakage::WrongFormat, "IronScene", false, 1},
    {"washing scene/bg.png", Breakage::GiantPicture, "WashScene", false, 1},
    {"bubbleparticle.png", Breakage::WrongFormat, "MainScene", false, 1},
    {"Sounds/shower.mp3", Breakage::Missing, "CarWashScene", true, 1},
    {"Sounds/soap rub.wav", Breakage::ZeroBytes, "CarWashScene", true, 1},
    {"Sounds/machine.mp3", Breakage::WrongFormat, "CarWashScene", true, 1},
    {"Sounds/bg.mp3", Breakage::Truncated, "MainScene", true, -1},
    {"Sounds/bg.mp3", Breakage::NamedPipe, "MainScene", true, 1},
    {"shower_particle.plist", Breakage::Missing, "CarWashScene", false, 1},
    {"bubblesSoap.plist", Breakage::Truncated, "WashScene", false, 1},
    {"Sounds/fW_Red.plist", Breakage::Absurd, "CarWashScene", false, 1,
     "<key>maxParticles</key><real>1e9</real>"},
    {"bubbleparticle.plist", Breakage::Absurd, "MainScene", false, 1,
     "<key>maxParticles</key><real>5000</real><key>startParticleSize</key><real>4096</real>"
     "<key>particleLifespan</key><real>10</real>"},
    {"fonts/Marker Felt.ttf", Breakage::Missing, "WashScene", false, 1},
    {"fonts/Marker Felt.ttf", Breakage::ZeroBytes, "DrierScene", false, 1},
};

class BadAssetTest : public RoadPlayer, public ::testing::WithParamInterface<BadFile> {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        freshRun();
        // The process number keeps test processes running side by side out of each other's folder.
        // Cases within one process share the name, so whatever is left there is removed before
        // copying.
        copy = fs::temp_directory_path() / ("sudsbury-bad-assets-" + std::to_string(::getpid()));
        fs::remove_all(copy);
        fs::copy(SUDSBURY_SOURCE_ASSETS, copy, fs::copy_options::recursive);
        engine::setAssetRoot(copy.string());
        // Done once the root points at the copy, so that a picture or font cached from an earlier
        // case cannot stand in for the broken file.
        forgetLoads();
        if (GetParam().sound) {
            auto sdl = std::make_unique<engine::SdlAudio>();
            // Skipping leaves SetUp here with `recording` still null; TearDown runs all the same
            // and then leaves the audio backend alone.
            if (!sdl->isOpen()) GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
            recording = engine::Audio::install(std::move(sdl));
        }
    }
    // The copy is deleted last, after the backend is put back, the stages are torn down and the
    // asset root has left the folder.
    void TearDown() override {
        if (recording) engine::Audio::install(std::move(recording));
        freshRun();
        StageFixture::TearDown();
        forgetLoads();
        engine::setAssetRoot(SUDSBURY_SOURCE_ASSETS);
        fs::remove_all(copy);
    }
    // Loaders remember what failed for the run; each case is a run of its own.
    static void forgetLoads() {
        engine::TextureCache::instance().removeAll();
        engine::FontCache::instance().removeAll();
        engine::ParticleSystem::forgetFailedFiles();
    }
    // The quotes are part of the search, so a path counts only when the log gives it whole and
    // exactly as the table spells it, not as the tail of a longer path.
    std::vector<std::string> linesNaming(const std::string& path) const {
        std::vector<std::string> lines;
        for (const LogLine& line : logLines())
            if (line.text.find("'" + path + "'") != std::string::npos)
                lines.push_back(line.tag + ": " + line.text);
        return lines;
    }

    fs::path copy;
    std::unique_ptr<engine::Audio> recording;
};

TEST_P(BadAssetTest, TheStageStillOpensAndPlaysAndTheLogNamesTheFileOnce) {
    const BadFile& c = GetParam();
    // The file is broken before the road starts, so the first load of it already meets the damage.
    ASSERT_NO_FATAL_FAILURE(breakFile(copy / c.path, c));
    ASSERT_TRUE(playUntil(c.stage)) << "the road did not reach " << c.stage;
    ASSERT_TRUE(playStage()) << c.stage << " did not play through";
    const std::vector<std::string> lines = linesNaming(c.path);
    if (c.logLines < 0) {
        EXPECT_LE(lines.size(), 1u) << ::testing::PrintToString(lines);
    } else {
        EXPECT_EQ(lines.size(), std::size_t(c.logLines)) << ::testing::PrintToString(lines);
    }
    if (std::getenv("BAD_ASSETS_SHOW")) std::cerr << ::testing::PrintToString(lines) << "\n";
}

// GoogleTest accepts only letters, digits and underscores in a name and wants each one unique. The
// index keeps rows for the same file apart: the first row becomes 0_Missing_main_page_bg_png.
std::string caseName(const ::testing::TestParamInfo<BadFile>& info) {
    static const char* const kinds[] = {"Missing",      "ZeroBytes", "Truncated", "WrongFormat",
                                        "GiantPicture", "NamedPipe", "Absurd"};
    std::string name = std::to_string(info.index) + "_" + kinds[int(info.param.breakage)] + "_";
    for (const char ch : std::string(info.param.path)) name += std::isalnum(ch) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Assets, BadAssetTest, ::testing::ValuesIn(badFiles), caseName);

}  // namespace
