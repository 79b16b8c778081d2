// Pictures decoded ahead: they reach the cache and the renderer one a frame, as addImage would
// have made them, and a failure is still reported by addImage alone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/AssetPath.h"
#include "engine/media/TextureWarmUp.h"
#include "engine/render/Renderer.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Queues paths in the warm-up, runs frames until nothing is pending, then checks what reached the
// cache and in which order the renderer was given it. Decoding runs on a worker thread while the
// test's own thread runs the frames, so decoders used here must not touch unguarded shared state.
// The scene control holds the fixture's renderer by pointer, and TearDown detaches it before the
// fixture goes. Ordering and listing are tested on files in temporary folders, and one test loads
// the game's pictures with the default decoder.
struct PreparingRenderer : NullRenderer {
    void prepare(const Texture& texture) override { prepared.push_back(texture.sourcePath()); }
    std::vector<std::string> prepared;
};

class TextureWarmUpTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Called on the worker: touches nothing shared. A 3 x 1 picture, "broken*" fails.
        TextureCache::instance().setDecoder([](const std::string& full, std::string& why) {
            std::optional<DecodedImage> image;
            if (full.find("broken") == std::string::npos)
                image = DecodedImage{3, 1, std::vector<std::uint8_t>(12, 90)};
            else
                why = "not a picture";
            return image;
        });
        setAssetRoot("root");
        SceneControl::instance().setRenderer(&renderer);
    }
    void TearDown() override {
        // Goes first: the worker may still be decoding, and the lines below take away the decoder
        // and the asset root it works with.
        TextureWarmUp::instance().cancel();
        SceneControl::instance().setRenderer(nullptr);
        TextureCache::instance().setDecoder(nullptr);
        setAssetRoot("assets");
        EngineFixture::TearDown();
    }
    // Frames until the warm-up has nothing left (or two seconds of real time).
    int framesUntilWarm() {
        // The limit turns a stuck worker into a failed expectation instead of an endless loop.
        const auto give = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        int frames = 0;
        while (TextureWarmUp::instance().pending() > 0 && std::chrono::steady_clock::now() < give) {
            SceneControl::instance().mainLoop(frame);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
    PreparingRenderer renderer;
};

TEST_F(TextureWarmUpTest, QueuedPicturesReachTheCacheAndTheRendererOneAFrame) {
    TextureCache& cache = TextureCache::instance();
    // Loaded before the count is read, so its own decode stays out of the differences below.
    Texture* early = cache.addImage("early.png");
    const unsigned decodes = cache.decodeCount();
    TextureWarmUp::instance().add({"a.png", "early.png", "b.png", "broken.png", "a.png"});
    EXPECT_EQ(TextureWarmUp::instance().pending(), 3u) << "a, b and broken; early is cached";
    // At least three: the failure takes its turn as well, and a frame may pass while the worker is
    // still busy.
    EXPECT_GE(framesUntilWarm(), 3);
    EXPECT_EQ(renderer.prepared, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(cache.decodeCount() - decodes, 2u);
    ASSERT_TRUE(cache.contains("a.png"));
    EXPECT_EQ(cache.addImage("early.png"), early);
    Texture* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width(), 3);
    EXPECT_EQ(cache.decodeCount() - decodes, 2u) << "a is not decoded again";

    EXPECT_FALSE(cache.contains("broken.png"));
    // Taken after the warm-up, so the one new line has to come from addImage.
    const std::size_t before = logs.size();
    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    ASSERT_EQ(logs.size(), before + 1) << "reported once the game asks for it";
    EXPECT_NE(logs.back().find("broken.png"), std::string::npos);
}

// The game's own pictures with SDL_image on both threads at once: the worker warms the folder
// while the game loads some on demand, and every picture has the pixels a plain decode gives.
TEST_F(TextureWarmUpTest, PicturesWarmedWhileOthersLoadOnDemandMatchPlainDecodes) {
    TextureCache& cache = TextureCache::instance();
    cache.setDecoder(nullptr);
    setAssetRoot(SUDSBURY_SOURCE_ASSETS);
    std::vector<std::string> paths = listAssets(".png");
    ASSERT_GE(paths.size(), 20u);
    paths.resize(20);
    TextureWarmUp::instance().add(paths);
    // Asks for the last five while the queue is still being worked, so a path may be wanted that
    // the worker has not begun or is just decoding.
    for (auto it = paths.rbegin(); it != paths.rbegin() + 5; ++it) cache.addImage(*it);
    framesUntilWarm();
    for (const std::string& path : paths) {
        Texture* texture = cache.addImage(path);
        ASSERT_NE(texture, nullptr) << path;
        std::string why;
        // Calls the decoder past the cache, for a result that owes nothing to the cached texture.
        std::optional<DecodedImage> plain = cache.currentDecoder()(*resolveAssetPath(path), why);
        ASSERT_TRUE(plain) << path << ": " << why;
        EXPECT_EQ(texture->width(), plain->width) << path;
        EXPECT_TRUE(texture->pixels() == plain->rgba) << path;
    }
    cache.removeAll();
}

// An upload takes a while; the worker must not decode the next picture meanwhile, or both
// pictures' copies would be held at once.
TEST_F(TextureWarmUpTest, NoPictureIsDecodedWhileTheOneHandedOverIsUploaded) {
    struct SlowUploads : NullRenderer {
        void prepare(const Texture& texture) override {
            uploading = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(6));
            prepared.push_back(texture.sourcePath());
            uploading = false;
        }
        // Atomic because the decoder reads it on the worker while prepare sets it.
        std::atomic<bool> uploading = false;
        std::vector<std::string> prepared;
    } slow;
    std::atomic<int> overlaps = 0;
    TextureCache::instance().setDecoder([&](const std::string&, std::string&) {
        // A decode sleeps 2 ms and an upload 6, so one that overlaps an upload starts or ends
        // inside it; looking at both ends catches it.
        if (slow.uploading) ++overlaps;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (slow.uploading) ++overlaps;
        return std::optional<DecodedImage>(DecodedImage{3, 1, std::vector<std::uint8_t>(12, 90)});
    });
    SceneControl::instance().setRenderer(&slow);
    TextureWarmUp::instance().add({"a.png", "b.png", "c.png", "d.png"});
    framesUntilWarm();
    EXPECT_EQ(slow.prepared, (std::vector<std::string>{"a.png", "b.png", "c.png", "d.png"}));
    EXPECT_EQ(overlaps, 0);
    // slow is a local, so the control must let go of it before the test returns.
    SceneControl::instance().setRenderer(&renderer);
}

// A file holding only a PNG's signature and header, stating its sides.
void writePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
    // Binary, or a platform that translates line ends would alter the newline bytes in the
    // signature.
    std::ofstream out(file, std::ios::binary);
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    // PNG stores numbers high byte first: 1917 is written as 00 00 07 7d.
    for (std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) out.put(char((side >> shift) & 0xff));
}

TEST_F(TextureWarmUpTest, TheLargestPicturesAreDecodedFirstAndUnreadableOnesLast) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sudsbury-warm-up-order";
    fs::remove_all(dir);
    fs::create_directories(dir);
    writePngHeader(dir / "small.png", 10, 10);
    writePngHeader(dir / "wide.png", 1917, 652);
    writePngHeader(dir / "screen.png", 960, 640);
    writePngHeader(dir / "screen too.png", 640, 960);
    // Area decides, not the longer side: 380 x 1000 is 380,000 and comes after the two screens at
    // 614,400, although 1000 is more than 960.
    writePngHeader(dir / "tall.png", 380, 1000);
    std::ofstream(dir / "not a png.png") << "hello";
    setAssetRoot(dir.string());
    TextureWarmUp::instance().add({"small.png", "missing.png", "screen.png", "not a png.png",
                                   "wide.png", "screen too.png", "tall.png"});
    framesUntilWarm();
    // The fixture's decoder ignores file contents, so missing.png and the text file still arrive;
    // without readable sides they go last, in the order given.
    EXPECT_EQ(renderer.prepared,
              (std::vector<std::string>{"wide.png", "screen.png", "screen too.png", "tall.png",
                                        "small.png", "missing.png", "not a png.png"}))
        << "equal sides keep the order given";
    fs::remove_all(dir);
}

TEST_F(TextureWarmUpTest, ThePicturesOfTheAssetFolderAreListedInOrderWithoutHiddenOnes) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "sudsbury-list-assets";
    // Files left by a run that broke off would turn up in the listing.
    fs::remove_all(dir);
    for (const char* file : {"b/z.png", "b/a.png", "top.png", "notes.txt", ".hidden/x.png",
                             "c d/.y.png", "c d/e f.png"}) {
        fs::create_directories((dir / file).parent_path());
        std::ofstream(dir / file) << "x";
    }
    setAssetRoot(dir.string());
    // notes.txt falls out by its ending, .hidden/x.png by its folder and .y.png by its own name.
    // The order goes by the whole path, so top.png comes after the files in folders b and c d.
    EXPECT_EQ(listAssets(".png"),
              (std::vector<std::string>{"b/a.png", "b/z.png", "c d/e f.png", "top.png"}));
    fs::remove_all(dir);
}

}  // namespace
