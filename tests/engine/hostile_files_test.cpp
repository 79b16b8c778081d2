// Broken and hostile asset files: each is refused before it can cost much, with one log line that
// names the file and says why, and nothing opened that is not a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/AssetPath.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/ParticlePlist.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/CraftedFiles.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class HostileFileTest : public EngineFixture {
  protected:
    // The base class sets up first and is torn down last, so the engine is in place while this
    // class changes its settings.
    void SetUp() override {
        EngineFixture::SetUp();
        root = fs::temp_directory_path() / ("sudsbury-hostile-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(root);
        fs::create_directories(root);
        setAssetRoot(root.string());
        // Failed particle files are remembered beyond a single test. Without this, a name that
        // failed in an earlier test would not log again, and the line a test expects would be
        // missing.
        ParticleSystem::forgetFailedFiles();
    }
    void TearDown() override {
        // The picture cache is shared by all tests, so a limit lowered in one must not reach the
        // next.
        TextureCache::instance().setMaxPictureSide(PictureSideDefault);
        ParticleSystem::forgetFailedFiles();
        setAssetRoot("assets");
        fs::remove_all(root);
        EngineFixture::TearDown();
    }
    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    // What one log line says about path, or the lines there are when not exactly one.
    std::string theOneLogLine() const {
        if (logs.size() == 1) return logs[0];
        std::string all = std::to_string(logs.size()) + " lines:";
        for (const std::string& line : logs) all += "\n  " + line;
        return all;
    }
    // Permission bits do not stop root from reading, so the unreadable case cannot be produced for
    // that user.
    static bool runningAsRoot() { return ::geteuid() == 0; }

    static constexpr int PictureSideDefault = 4096;
    fs::path root;
};

TEST_F(HostileFileTest, ABadPictureLeavesAnEmptySpriteAndOneLineSayingWhy) {
    const std::string smallPng = crafted::png(8, 8);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::string reason;  // the log line ends with it (or, ending in '*', starts with it)
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "missing"},
        {"zero bytes", [](const fs::path& p) { std::ofstream(p, std::ios::binary); },
         "not a PNG picture"},
        {"text", [](const fs::path& p) { std::ofstream(p) << "a picture, honestly"; },
         "not a PNG picture"},
        {"a BMP", [](const fs::path& p) { std::ofstream(p) << std::string("BM\0\0\0\0", 6); },
         "not a PNG picture"},
        {"truncated",
         [&](const fs::path& p) {
             // A PNG ends with a 12-byte IEND chunk, so cutting 20 bytes also takes 8 from the
             // chunk before it. The signature and the header stay whole, so the file gets past the
             // first check and fails as broken.
             std::ofstream(p, std::ios::binary) << smallPng.substr(0, smallPng.size() - 20);
         },
         "a broken PNG: *"},
        {"header only",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << crafted::png(8, 8, true); },
         "a broken PNG: *"},
        {"16384 px a side",
         [](const fs::path& p) {
             // At four bytes a pixel this would decode to 1 GiB, though the file itself compresses
             // to very little.
             std::ofstream(p, std::ios::binary) << crafted::png(16384, 16384);
         },
         "too large: 16384 x 16384 pixels, the limit is 4096 a side"},
        {"one pixel too wide",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << crafted::png(4097, 1); },
         "too large: 4097 x 1 pixels, the limit is 4096 a side"},
        {"one pixel too tall",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << crafted::png(2, 4097); },
         "too large: 2 x 4097 pixels, the limit is 4096 a side"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder, not a file"},
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"unreadable",
         [&](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << smallPng;
             fs::permissions(p, fs::perms::none);
         },
         runningAsRoot() ? "" : "not readable: Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.reason.empty()) continue;  // root reads whatever the permissions say
        // Every case uses the same file name, so the previous result has to leave the cache or the
        // new file would not be looked at.
        TextureCache::instance().removeAll();
        logs.clear();
        c.make(root / "bg.png");
        const auto start = std::chrono::steady_clock::now();
        Sprite* sprite = Sprite::create("bg.png");
        // The second sprite asks for the same bad file. There must still be one log line, so the
        // failure has to be remembered and not tried again.
        Sprite* again = Sprite::create("bg.png");
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(2)) << "refused before decoding";
        ASSERT_NE(sprite, nullptr);
        // A failed load still gives a sprite the game can use, only without a texture and with
        // zero size.
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(again->getContentSize(), Size());
        const std::string head = "engine: texture: cannot load 'bg.png': ";
        // Decoder messages vary, so a reason ending in '*' is compared as a prefix with the star
        // cut off. The reason is not empty here, as such cases were skipped above, so back() is
        // valid.
        if (c.reason.back() == '*')
            EXPECT_EQ(theOneLogLine().rfind(head + c.reason.substr(0, c.reason.size() - 1), 0), 0u)
                << theOneLogLine();
        else
            EXPECT_EQ(theOneLogLine(), head + c.reason);
        // remove_all copes with a file, a folder, a pipe or nothing at all, which leaves the name
        // free for the next case.
        fs::remove_all(root / "bg.png");
    }
}

TEST_F(HostileFileTest, APictureAtTheSideLimitLoadsAndTheLimitCanOnlyBeLowered) {
    // Exactly 4096 is still accepted; the 4097 cases in the test above are the first sizes
    // refused.
    write("wide.png", crafted::png(4096, 2));
    write("mid.png", crafted::png(300, 10));
    Texture* wide = TextureCache::instance().addImage("wide.png");
    ASSERT_NE(wide, nullptr) << theOneLogLine();
    EXPECT_EQ(wide->width(), 4096);

    TextureCache::instance().removeAll();
    TextureCache::instance().setMaxPictureSide(256);  // a renderer that holds no more
    EXPECT_EQ(TextureCache::instance().addImage("mid.png"), nullptr);
    EXPECT_EQ(theOneLogLine(),
              "engine: texture: cannot load 'mid.png': too large: 300 x 10 pixels, the limit is "
              "256 a side");

    TextureCache::instance().removeAll();
    // A larger request is cut down to the engine's own 4096, so a renderer can tighten the limit
    // but not widen it.
    TextureCache::instance().setMaxPictureSide(16384);  // more than the engine takes
    EXPECT_EQ(TextureCache::instance().maxPictureSide(), 4096);
}

// An embedded picture that inflates well within the byte cap but states sides far past the
// particle texture's limit is refused from its header, before a pixel is decoded.
TEST_F(HostileFileTest, AnEmbeddedGiantTextureIsRefusedFromItsHeader) {
    const std::string giant = crafted::png(16384, 16384);
    // Makes sure the byte cap is not what stops the picture. Otherwise the test could pass without
    // the check on its sides.
    ASSERT_LT(giant.size(), ParticleLimits::textureBytes);
    write("fw.plist",
          crafted::particlePlist("<key>textureImageData</key><string>" +
                                 crafted::base64(crafted::gzip(giant)) + "</string>\n"));
    const auto start = std::chrono::steady_clock::now();
    ParticleSystem* system = ParticleSystem::create("fw.plist");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Half a second of running emits nothing: a refused file still yields a system that can be
    // updated, but it stays empty.
    system->update(0.5f);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(theOneLogLine(),
              "engine: particles: 'fw.plist' is not a particle file: embedded texture is too "
              "large: 16384 x 16384 pixels, the limit is 1024 a side");
}

// Particles times the area of the largest one: each value within its own limit may still ask
// for a frame dozens of times slower than the game's own files.
TEST_F(HostileFileTest, AParticleFileMayNotAskForTooMuchDrawing) {
    struct Case {
        const char* what;
        const char* count;
        const char* size;
        const char* extra;
        bool refused;
    };
    // The cost is the count times the square of the largest size a particle can reach. 5000 x 31 x
    // 31 is 4,805,000 and passes, 5000 x 32 x 32 is 5,120,000 and does not. The fireworks need
    // only 560 x 40 x 40 = 896,000. With the variance, 20 + 15 = 35 gives 6,125,000; growing to 40
    // gives 8,000,000, although the start size is 1.
    const Case cases[] = {
        {"every value at its own limit", "5000", "4096", "", true},
        {"the fireworks", "560", "40", "", false},
        {"many small ones", "5000", "31", "", false},  // 4.8 million pixels
        {"many a little larger", "5000", "32", "", true},
        {"grown by the variance", "5000", "20",
         "<key>startParticleSizeVariance</key><real>15</real>", true},
        {"growing as they live", "5000", "1", "<key>finishParticleSize</key><real>40</real>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto file = readParticlePlist(
            crafted::particlePlist(std::string("<key>maxParticles</key><real>") + c.count +
                                   "</real><key>startParticleSize</key><real>" + c.size +
                                   "</real><key>particleLifespan</key><real>10</real>" + c.extra),
            error);
        // No result means the file was refused, and error then holds the reason, which must be the
        // drawing cost and not some other limit.
        EXPECT_EQ(!file, c.refused) << error;
        if (c.refused) {
            EXPECT_EQ(error.rfind("asks for too much drawing: ", 0), 0u) << error;
        }
    }
}

TEST_F(HostileFileTest, AMissingParticleFileIsReportedOncePerFile) {
    // The two names take turns, so remembering only the last failure would log both again in every
    // round. Six attempts must leave two lines, in the order the files were first asked for.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ParticleSystem::create("none.plist")->getParticleCount(), 0);
        ParticleSystem::create("other.plist");
    }
    EXPECT_EQ(logs, (std::vector<std::string>{
                        "engine: particles: cannot read 'none.plist': missing",
                        "engine: particles: cannot read 'other.plist': missing",
                    }));
}

TEST_F(HostileFileTest, ANamedPipeInPlaceOfAParticleFileIsNotOpened) {
    // Opening a pipe to read normally blocks until someone opens it to write, and nobody does
    // here, so a loader that opened first and checked later would hang. Mode 0600 leaves it
    // readable, so the refusal comes from the kind of file and not from its permissions.
    ASSERT_EQ(::mkfifo((root / "fw.plist").c_str(), 0600), 0);
    ParticleSystem* system = ParticleSystem::create("fw.plist");
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_EQ(theOneLogLine(), "engine: particles: cannot read 'fw.plist': not a regular file");
}

}  // namespace
