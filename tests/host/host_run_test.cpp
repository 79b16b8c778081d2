// The host program itself, run around the test game: headless scripts, dumps, screenshots,
// the command line, and a short run of the real window under Xvfb.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;
};

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class HostRun : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sudsbury-host-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "assets");
        std::ofstream(dir / "assets" / ".sudsbury-assets");
        // A plain blue background, so a screenshot shows whether the frame was drawn.
        SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(bg, nullptr, SDL_MapRGBA(bg->format, 0, 0, 255, 255));
        IMG_SavePNG(bg, (dir / "assets" / "bg.png").c_str());
        SDL_FreeSurface(bg);
    }
    void TearDown() override { fs::remove_all(dir); }

    Outcome host(const std::string& args, const std::string& prefix = "") {
        fs::path out = dir / "output.txt";
        std::string cmd =
            prefix + quote(SUDSBURY_TESTHOST) + " " + args + " > " + quote(out.string()) + " 2>&1";
        int status = std::system(cmd.c_str());
        Outcome r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(out);
        std::ostringstream text;
        text << in.rdbuf();
        r.output = text.str();
        return r;
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string assets() const { return "--assets " + quote(path("assets")); }
    fs::path script(const std::string& text) {
        std::ofstream(dir / "script.txt") << text;
        return dir / "script.txt";
    }
    static nlohmann::json readJson(const std::string& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The colour of the screenshot at a design point of a 960 × 640 design.
    static SDL_Color pixel(const std::string& png, float x, float y) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded) return {};
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        int px = int(x / 960 * s->w), py = int((640 - y) / 640 * s->h);
        auto* p = static_cast<std::uint8_t*>(s->pixels) + py * s->pitch + px * 4;
        SDL_Color c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(s);
        SDL_FreeSurface(loaded);
        return c;
    }

    fs::path dir;
};

const nlohmann::json* layerOf(const nlohmann::json& dump) {
    for (const auto& child : dump["scene"]["children"])
        if (child["class"] == "TapLayer") return &child;
    return nullptr;
}

TEST_F(HostRun, HeadlessScriptTapsDragsAndDumps) {
    auto s = script(
        "# a tap, then a drag with a second finger\n"
        "tap 300 200\n"
        "wait 0.1\n"
        "drag 100 100 500 400 0.25 3   # ends at the far corner\n"
        "dump " +
        path("during.json") +
        "\n"
        "down 700 500 4\n"
        "wait 0.05\n");
    Outcome r = host("--headless " + assets() + " --script " + quote(s.string()) + " --dump " +
                     quote(path("end.json")) + " --screenshot " + quote(path("end.png")));
    ASSERT_EQ(r.exitCode, 0) << r.output;

    nlohmann::json during = readJson(path("during.json"));
    EXPECT_EQ(during["stage"], "TapLayer");
    const nlohmann::json* layer = layerOf(during);
    ASSERT_TRUE(layer) << during.dump(2);
    const auto& kids = (*layer)["children"];
    ASSERT_EQ(kids.size(), 3u) << "the background and two markers";
    EXPECT_EQ(kids[0]["picture"], "bg.png");
    EXPECT_EQ(kids[0]["z"], -1);
    const auto& tap = kids[1];
    EXPECT_FLOAT_EQ(tap["position"]["x"].get<float>(), 300);
    EXPECT_FLOAT_EQ(tap["position"]["y"].get<float>(), 200);
    EXPECT_FLOAT_EQ(tap["box"]["x"].get<float>(), 290) << "world box of the 20 × 20 marker";
    EXPECT_EQ(tap["opacity"], 128) << "the tap ended";
    const auto& drag = kids[2];
    EXPECT_FLOAT_EQ(drag["position"]["x"].get<float>(), 500);
    EXPECT_FLOAT_EQ(drag["position"]["y"].get<float>(), 400);
    EXPECT_EQ(drag["opacity"], 128);

    nlohmann::json end = readJson(path("end.json"));
    const auto& endKids = (*layerOf(end))["children"];
    ASSERT_EQ(endKids.size(), 4u);
    EXPECT_EQ(endKids[3]["opacity"], 255) << "a finger still down";

    SDL_Color blue = pixel(path("end.png"), 50, 600), red = pixel(path("end.png"), 300, 200);
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(blue.r, 0);
    EXPECT_GT(red.r, 100) << "the half-faded marker over the blue";
}

TEST_F(HostRun, AScriptLineThatCannotBeReadStopsTheRunWithItsNumber) {
    for (const char* bad :
         {"tap 1 2\nwait 1\ntap 3\n", "wait 1\n\nfly 3 4\n", "# one\n# two\nkey front\n"}) {
        Outcome r = host("--headless " + assets() + " --script " + quote(script(bad).string()));
        EXPECT_NE(r.exitCode, 0) << bad;
        EXPECT_NE(r.output.find("line 3"), std::string::npos) << r.output;
    }
}

TEST_F(HostRun, WithoutAnAssetFolderItSaysWhereItLookedAndFails) {
    Outcome r = host("--headless --assets " + quote(path("nowhere")));
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find(path("nowhere")), std::string::npos) << r.output;
    // A folder without the marker is not an asset folder.
    fs::create_directories(dir / "plain");
    r = host("--headless --assets " + quote(path("plain")));
    EXPECT_NE(r.exitCode, 0);
    // The environment variable is the next choice.
    r = host("--headless --frames 2", "SUDSBURY_ASSETS=" + quote(path("assets")) + " ");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(HostRun, CommandLineAsUsersExpect) {
    Outcome help = host("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--script", "--dump", "--interstitial", "--window"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    Outcome version = host("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("sudsbury ", 0), 0u) << version.output;
    for (const char* bad :
         {"--window 12", "--window axb", "--interstitial sometimes", "--frames 3 --seconds 1",
          "--frames -1", "--no-such-option", "--script /no/such/file"})
        EXPECT_NE(host(std::string(bad) + " --headless " + assets()).exitCode, 0) << bad;
}

TEST_F(HostRun, AHeadlessRunStopsOnCtrlC) {
    const auto start = std::chrono::steady_clock::now();
    // Interrupted after 1 s; killed 10 s later if it did not listen.
    const Outcome r =
        host("--headless " + assets() + " --seconds 1000000", "timeout -k 10 -s INT 1 ");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << r.output;
    EXPECT_EQ(r.exitCode, 124) << "timeout's code for a command that ended on the interrupt";
}

TEST_F(HostRun, BackKeyAsksForTheExitDialogueAndHeadlessRunsPlayOn) {
    Outcome r = host("--headless " + assets() + " --script " +
                     quote(script("key back\nwait 0.1\ntap 10 10\n").string()) + " --dump " +
                     quote(path("d.json")));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("exit dialogue"), std::string::npos) << r.output;
    EXPECT_EQ((*layerOf(readJson(path("d.json"))))["children"].size(), 2u) << "still playing";
}

bool haveXvfb() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

TEST_F(HostRun, WindowUnderXvfbDrawsStretchedAndQuitsCleanly) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    Outcome r =
        host(assets() + " --window 480x400 --frames 40 --script " +
                 quote(script("wait 0.1\ntap 480 320\nwait 0.1\n").string()) + " --screenshot " +
                 quote(path("window.png")) + " --dump " + quote(path("w.json")),
             // The display's GL and D-Bus libraries keep allocations past exit, which is
             // theirs to keep; the headless runs check our own leaks.
             "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
             "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1024x768x24' ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    SDL_Surface* shot = IMG_Load(path("window.png").c_str());
    ASSERT_TRUE(shot) << r.output;
    EXPECT_EQ(shot->w, 480);
    EXPECT_EQ(shot->h, 400);
    SDL_FreeSurface(shot);
    SDL_Color corner = pixel(path("window.png"), 20, 20),
              middle = pixel(path("window.png"), 480, 320);
    EXPECT_EQ(corner.b, 255) << "the background stretched to the corner";
    EXPECT_GT(middle.r, 100) << "the marker at the tapped design point";
    nlohmann::json dump = readJson(path("w.json"));
    EXPECT_EQ(dump["stage"], "TapLayer");
}

}  // namespace
