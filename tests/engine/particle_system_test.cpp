// Particle files: what the reader takes from valid files, what it refuses, and how a system
// emits, stops, restarts and finishes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/AssetPath.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/media/TextureCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ParticlePlist.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/support/CraftedFiles.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using Keys = std::map<std::string, std::string>;

// A firework-like gravity emitter; cases change single keys.
Keys fireworkKeys() {
    // Values are complete XML elements, tag included, so a case can change the type as well as the
    // number. 40 particles with a lifespan of 1 second make a rate of 40 a second, and the
    // duration of 0.5 seconds ends the emission at about 20 particles.
    return {{"emitterType", "<real>0</real>"},
            {"maxParticles", "<real>40</real>"},
            {"duration", "<real>0.5</real>"},
            {"angle", "<real>90</real>"},
            {"angleVariance", "<real>360</real>"},
            {"speed", "<real>150</real>"},
            {"gravityx", "<real>0</real>"},
            {"gravityy", "<real>-100</real>"},
            {"particleLifespan", "<real>1</real>"},
            {"startParticleSize", "<real>16</real>"},
            {"finishParticleSize", "<real>-1</real>"},
            {"startColorRed", "<real>1</real>"},
            {"startColorAlpha", "<real>1</real>"},
            {"finishColorAlpha", "<real>0</real>"},
            {"blendFuncSource", "<integer>770</integer>"},
            {"blendFuncDestination", "<integer>1</integer>"},
            {"textureFileName", "<string>spark.png</string>"}};
}

// Writes the values as they stand, without escaping, which is what lets cases put in broken
// content. The map is sorted, so the same keys give the same file.
std::string plist(const Keys& keys) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : keys) xml += "  <key>" + k + "</key>" + v + "\n";
    return xml + "</dict>\n</plist>\n";
}

// Makes a white PNG in memory, so no picture files have to be kept for the tests.
std::string pngBytes(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    // A memory stream can't grow, so the buffer gets the raw pixel size plus 4096 bytes for the
    // PNG's own overhead: 4352 bytes for 8 x 8.
    std::string out(std::size_t(w) * h * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
    // The 0 leaves the stream open, because the position read next is the number of bytes written.
    // The string is cut to that length before it is returned.
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(std::size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

using crafted::base64;
using crafted::gzip;

// Runs without the engine: each test writes its files under a temporary asset root, creates
// systems from them and steps these by hand with run(). Log lines are collected, as a refused file
// shows itself only as an empty system and a message. Because no frame loop drains the autorelease
// pool, a created system stays alive until TearDown.
class ParticleFileTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        root = fs::temp_directory_path() / ("sudsbury-particles-" + std::to_string(::getpid()));
        fs::create_directories(root / "Sounds");
        setAssetRoot(root.string());
        write("Sounds/spark.png", pngBytes(8, 8));
        // The sink holds a pointer to this fixture, so TearDown has to put the old one back before
        // the fixture goes away.
        oldSink = setLogSink([this](LogPriority, std::string_view, std::string_view text) {
            logLines.emplace_back(text);
        });
        TextureCache::instance().removeAll();
        // Tests reuse the same file name, so a failure remembered from one test would spoil a
        // valid file in the next.
        ParticleSystem::forgetFailedFiles();
    }
    // The sink is restored first, then the cached textures are dropped and the pool is drained,
    // which lets go of the systems the test created. The files are removed last.
    void TearDown() override {
        setLogSink(oldSink);
        TextureCache::instance().removeAll();
        AutoreleasePool::instance().drain();
        fs::remove_all(root);
    }
    // Binary mode keeps pictures and zero bytes unchanged. The stream is a temporary, so the file
    // is closed and complete when the call returns.
    void write(const std::string& path, const std::string& content) {
        std::ofstream(root / path, std::ios::binary) << content;
    }
    // Overwrites the file when called again under the same name; what was cached or refused under
    // that name is not cleared here.
    ParticleSystem* load(const std::string& content, const std::string& name = "Sounds/fw.plist") {
        write(name, content);
        return ParticleSystem::create(name);
    }
    // Steps at 60 updates a second until the time is used up, so 0.25 seconds is about 15 updates.
    // Rounding in the sum can add a step, which is why the tests on counts leave some room.
    static void run(ParticleSystem* s, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) s->update(1.0f / 60);
    }

    fs::path root;
    LogSink oldSink;
    std::vector<std::string> logLines;
};

TEST_F(ParticleFileTest, ReadsAGravityEmitterAndTheTextureBesideIt) {
    ParticleSystem* s = load(plist(fireworkKeys()));
    ASSERT_NE(s, nullptr);
    const ParticleConfig& c = s->getConfig();
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_EQ(s->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.gravity.y, -100);
    EXPECT_FLOAT_EQ(c.finishSize, -1);
    EXPECT_EQ(c.blend, BlendFunc::additive());
    EXPECT_FLOAT_EQ(c.finishColor[3], 0);
    // The plist names just "spark.png"; the texture is looked up in the plist's own folder and
    // cached under the path from the asset root.
    EXPECT_TRUE(TextureCache::instance().contains("Sounds/spark.png"));
    EXPECT_TRUE(logLines.empty()) << logLines.front();

    // Emits at max / lifespan per second, never more than the total, then finishes.
    run(s, 0.25f);
    // 40 a second for 0.25 seconds is 10.
    EXPECT_NEAR(s->getParticleCount(), 10, 2);
    // At 0.75 seconds the emission has been over for about 0.25, but particles born near the end
    // live on until about 1.5. The last run goes to 1.85 and so past all of them.
    run(s, 0.5f);
    EXPECT_FALSE(s->isActive());
    EXPECT_LE(s->getParticleCount(), 40);
    EXPECT_GT(s->getParticleCount(), 0) << "live particles finish their lives";
    run(s, 1.1f);
    EXPECT_EQ(s->getParticleCount(), 0);
}

// Emitter type 1 switches to radius mode, where the file's maxRadius is read as the start radius.
TEST_F(ParticleFileTest, ReadsARadiusEmitter) {
    Keys k = fireworkKeys();
    k["emitterType"] = "<real>1</real>";
    k["maxRadius"] = "<real>100</real>";
    k["minRadius"] = "<real>0</real>";
    k["rotatePerSecond"] = "<real>90</real>";
    ParticleSystem* s = load(plist(k));
    EXPECT_EQ(s->getConfig().mode, ParticleConfig::Mode::Radius);
    EXPECT_FLOAT_EQ(s->getConfig().startRadius, 100);
    run(s, 0.1f);
    EXPECT_GT(s->getParticleCount(), 0);
}

// The named picture doesn't exist, so the embedded one, a PNG packed with gzip and then base64,
// has to be used. Two systems are made from the same file, and the empty log shows that neither
// complained about the missing picture.
TEST_F(ParticleFileTest, EmbeddedTextureIsDecodedOncePerFile) {
    Keys k = fireworkKeys();
    k["textureFileName"] = "<string>not-there.png</string>";
    k["textureImageData"] = "<string>" + base64(gzip(pngBytes(12, 6))) + "</string>";
    write("Sounds/embedded.plist", plist(k));
    ParticleSystem* a = ParticleSystem::create("Sounds/embedded.plist");
    ParticleSystem* b = ParticleSystem::create("Sounds/embedded.plist");
    NullRenderer r;
    // Only a is advanced, because a system without live particles draws no batch.
    run(a, 0.1f);
    a->draw(r, AffineTransform::identity(), 255);
    EXPECT_EQ(r.batches, 1u);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    // The key is the plist's path with "#textureImageData" added. There is no file of that name,
    // so this returns a picture only if the decoded one is in the cache. 12 x 6 is not square, so
    // swapped sides would show.
    Texture* t = TextureCache::instance().addImage("Sounds/embedded.plist#textureImageData");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 12);
    EXPECT_EQ(t->height(), 6);
    EXPECT_EQ(a->getTotalParticles(), b->getTotalParticles());
}

// Puts the given number of dicts inside each other as the value of one key, closing each of them.
// The XML is well formed, so only the depth can be the reason for refusing it.
std::string nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) open += "<dict>", close += "</dict>";
    return "<plist><dict><key>x</key>" + open + close + "</dict></plist>";
}

// Whatever is wrong with the file, create() returns a system that never emits and logs one line
// naming the file, so callers need no null check for these cases.
TEST_F(ParticleFileTest, MalformedFilesGiveAnEmptySystemAndOneLogLine) {
    const std::string valid = plist(fireworkKeys());
    // Starts from fresh valid keys each time, so a case is wrong in one key only.
    auto with = [](const std::string& key, const std::string& value) {
        Keys k = fireworkKeys();
        k[key] = value;
        return plist(k);
    };
    struct Case {
        const char* what;
        std::string content;
    };
    // Cases range from broken XML through values out of range to bad embedded pictures. The "not
    // XML" text is built with an explicit length because it contains zero bytes, where a plain C
    // string would end.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16)},
        {"no dict", "<plist><array/></plist>"},
        {"negative count", with("maxParticles", "<real>-5</real>")},
        {"absurd count", with("maxParticles", "<real>1e9</real>")},
        {"negative lifespan", with("particleLifespan", "<real>-1</real>")},
        {"negative duration", with("duration", "<real>-5</real>")},
        {"not a number", with("speed", "<real>fast</real>")},
        {"infinite", with("speed", "<real>inf</real>")},
        {"unknown emitter", with("emitterType", "<real>3</real>")},
        {"unknown blend", with("blendFuncSource", "<integer>12345</integer>")},
        {"huge size", with("startParticleSize", "<real>100000</real>")},
        {"deep nesting", nested(200)},
        {"embedded not base64", with("textureImageData", "<string>%%%%</string>")},
        {"embedded not gzip", with("textureImageData", "<string>" + base64("plain") + "</string>")},
        {"embedded not a picture",
         with("textureImageData", "<string>" + base64(gzip("no picture")) + "</string>")},
        {"embedded too large",
         with("textureImageData", "<string>" + base64(gzip(pngBytes(2048, 4))) + "</string>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logLines.clear();
        ParticleSystem::forgetFailedFiles();  // the same file, changed
        // Embedded pictures are only tried when no picture file is beside the plist.
        std::string content = c.content;
        // Matches the cases whose name starts with "embedded". The 9 is the length of "spark.png",
        // which these contents contain because they come from the valid keys.
        if (std::string(c.what).rfind("embedded", 0) == 0)
            content.replace(content.find("spark.png"), 9, "absent.png");
        ParticleSystem* s = load(content);
        ASSERT_NE(s, nullptr);
        run(s, 0.5f);
        EXPECT_EQ(s->getParticleCount(), 0);
        EXPECT_FALSE(s->isActive());
        // An ASSERT, since the next line reads logLines[0] and must not run on an empty vector.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("Sounds/fw.plist"), std::string::npos) << logLines[0];
    }
}

// A missing file, a path that climbs out of the asset root and an absolute path all give an empty
// system instead of null.
TEST_F(ParticleFileTest, MissingOrUnsafePathsGiveAnEmptySystem) {
    for (const char* path : {"Sounds/none.plist", "../outside.plist", "/etc/passwd"}) {
        ParticleSystem* s = ParticleSystem::create(path);
        ASSERT_NE(s, nullptr);
        run(s, 0.2f);
        EXPECT_EQ(s->getParticleCount(), 0) << path;
    }
}

TEST_F(ParticleFileTest, StopLetsLiveParticlesFinishAndResetStartsAgain) {
    Keys k = fireworkKeys();
    // With no end to the emission, only stopSystem() can make the system inactive in this test.
    k["duration"] = "<real>-1</real>";  // for ever
    ParticleSystem* s = load(plist(k));
    run(s, 0.5f);
    int live = s->getParticleCount();
    ASSERT_GT(live, 0);
    s->stopSystem();
    run(s, 0.1f);
    EXPECT_FALSE(s->isActive());
    EXPECT_GT(s->getParticleCount(), 0);
    EXPECT_LE(s->getParticleCount(), live);
    // 1.1 seconds is longer than the lifespan of 1, so the particles alive at the stop must all be
    // gone.
    run(s, 1.1f);
    EXPECT_EQ(s->getParticleCount(), 0);

    s->resetSystem();
    EXPECT_TRUE(s->isActive());
    run(s, 0.2f);
    EXPECT_GT(s->getParticleCount(), 0);
}

TEST_F(ParticleFileTest, TotalAndPositionVarianceShapeTheEmission) {
    Keys k = fireworkKeys();
    k["duration"] = "<real>-1</real>";
    // Without speed and gravity the particles stay where they are born, so their spread comes from
    // the position variance alone.
    k["speed"] = "<real>0</real>";
    k["gravityy"] = "<real>0</real>";
    ParticleSystem* s = load(plist(k));
    // The new total replaces the file's 40 as the limit: after one second exactly 5 are alive.
    s->setTotalParticles(5);
    s->setPosVar(Vec2(200, 0));
    run(s, 1);
    EXPECT_EQ(s->getParticleCount(), 5);
    EXPECT_EQ(s->getPosVar(), Vec2(200, 0));

    // Widens minX and maxX over the vertices drawn and passes the call on, so the base class still
    // does its own part. The limits start the wrong way round, so the first vertex sets both.
    struct Spread : NullRenderer {
        float minX = 1e9, maxX = -1e9;
        void drawTriangles(const Texture* t, std::span<const Vertex> v, std::span<const int> i,
                           BlendFunc b) override {
            NullRenderer::drawTriangles(t, v, i, b);
            for (const Vertex& x : v)
                minX = std::min(minX, x.position.x), maxX = std::max(maxX, x.position.x);
        }
    } r;
    // The transform puts the emitter at x = 480. Births reach at most 200 to each side, and the 20
    // added in the last check leaves room for a particle's own half size of 8, turned or not.
    s->draw(r, AffineTransform::translation(480, 320), 255);
    EXPECT_GT(r.maxX - r.minX, 60) << "particles spread along x";
    EXPECT_LT(r.maxX, 480 + 200 + 20);
}

// Two seconds go past the 0.5 of emission plus the lifespan of 1, so there is nothing left to draw
// and no empty batch may be sent.
TEST_F(ParticleFileTest, AFinishedSystemDrawsNothing) {
    ParticleSystem* s = load(plist(fireworkKeys()));
    run(s, 2);
    NullRenderer r;
    s->draw(r, AffineTransform::identity(), 255);
    EXPECT_EQ(r.batches, 0u);
}

#ifndef SUDSBURY_SOURCE_ASSETS
// The build can define the folder itself; the fallback is relative to the directory the tests are
// started from.
#define SUDSBURY_SOURCE_ASSETS "assets"
#endif

// Tries each .plist file found below the assets folder, so a plist of another kind put there would
// fail this test. Paths are made relative because create() resolves them against the asset root.
TEST_F(ParticleFileTest, TheGamesOwnParticleFilesLoadAndBurn) {
    std::vector<std::string> files;
    if (fs::exists(SUDSBURY_SOURCE_ASSETS))
        for (const auto& e : fs::recursive_directory_iterator(SUDSBURY_SOURCE_ASSETS))
            if (e.path().extension() == ".plist")
                files.push_back(fs::relative(e.path(), SUDSBURY_SOURCE_ASSETS).string());
    // The folder may be absent where the tests run, and this counts as skipped rather than passed.
    if (files.empty()) GTEST_SKIP() << "the game's particle files are not there";
    // Leaves the temporary root for the real assets; SetUp sets the root again for the next test.
    setAssetRoot(SUDSBURY_SOURCE_ASSETS);
    for (const std::string& file : files) {
        // Cleared for each file, so a message is blamed on the file that caused it.
        logLines.clear();
        ParticleSystem* s = ParticleSystem::create(file);
        run(s, 0.3f);
        EXPECT_GT(s->getParticleCount(), 0) << file;
        EXPECT_TRUE(logLines.empty()) << file << ": " << logLines.front();
    }
}

// Calls the reader directly on text, with no files, textures or fixture. A refusal returns nothing
// and puts the name of the offending key in error.
TEST(ParticlePlistReader, ReportsWhyAFileIsRefused) {
    std::string error;
    EXPECT_FALSE(readParticlePlist(
        "<plist><dict><key>maxParticles</key><real>-1</real></dict></plist>", error));
    EXPECT_NE(error.find("maxParticles"), std::string::npos) << error;
    // The message of the refused file is still in the string and would be mistaken for one from
    // the next call.
    error.clear();
    auto file = readParticlePlist(
        "<plist><dict><key>maxParticles</key><integer>7</integer><key>textureFileName</key>"
        "<string>a b.png</string><key>unknownKey</key><true/></dict></plist>",
        error);
    // Unknown keys are passed over, a count may be an integer as well as a real, and keys that are
    // left out don't make the file invalid.
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->config.maxParticles, 7);
    EXPECT_EQ(file->config.textureFileName, "a b.png");
}

}  // namespace
