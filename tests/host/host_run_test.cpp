// The host program itself, run around the test game: headless scripts, dumps, screenshots,
// the command line, and a short run of the real window under Xvfb.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/ShellRun.h"

namespace fs = std::filesystem;
using testsupport::Outcome;
using testsupport::quote;

namespace {

// Fixture that runs the host as a separate process through the shell, so a test sees what a user
// would: exit code, printed text and the files written. SetUp builds a small asset folder, the
// helpers build command lines and run them, and readJson, layerOf and pixel look at the results.
class HostRun : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name together keep tests that run at the same time in separate
        // processes out of each other's folders.
        dir = fs::temp_directory_path() /
              ("sudsbury-host-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "assets");
        // The temporary stream creates the empty marker file and closes it in the same statement.
        // The host refuses an asset folder that lacks it.
        std::ofstream(dir / "assets" / ".sudsbury-assets");
        // A plain blue background, so a screenshot shows whether the frame was drawn.
        SDL_Surface* bg = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(bg, nullptr, SDL_MapRGBA(bg->format, 0, 0, 255, 255));
        IMG_SavePNG(bg, (dir / "assets" / "bg.png").c_str());
        SDL_FreeSurface(bg);
    }
    void TearDown() override { fs::remove_all(dir); }

    // args goes to the shell as it stands, so callers quote their paths. prefix stands right
    // before the program's path and must end in a space; it can hold variable assignments or a
    // whole wrapper such as xvfb-run.
    Outcome host(const std::string& args, const std::string& prefix = "") {
        return shell(prefix + quote(SUDSBURY_TESTHOST) + " " + args);
    }
    Outcome shell(const std::string& command) {
        return testsupport::runShell(command, dir / "output.txt");
    }
    // Starts the host in the background (its pid written by the shell that becomes it), sends it
    // the signal once it has started, and returns how it ended (-1 when it had to be killed).
    Outcome signalled(const std::string& args, int signal, const std::string& prefix = "") {
        const fs::path pid = dir / "pid", out = dir / "output.txt";
        fs::remove(pid);
        fs::remove(out);  // a run before this one must not be taken for it
        // exec keeps the process id that $$ wrote, so the file names the host itself. The forked
        // child's id would not do: with a prefix that process runs the wrapper.
        const std::string inner =
            "echo $$ > " + quote(pid.string()) + "; exec " + quote(SUDSBURY_TESTHOST) + " " + args;
        // Quoting inner as a whole leaves $$ to the inner shell; unquoted, the outer one would
        // expand it to its own id. The redirection collects both output streams for the polling
        // below.
        const std::string cmd =
            prefix + "sh -c " + quote(inner) + " > " + quote(out.string()) + " 2>&1";
        const pid_t shell = ::fork();
        // If the exec fails, the child must leave through _exit, or it would carry on as a second
        // copy of the test program.
        if (shell == 0) {
            ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        using namespace std::chrono;
        // One budget of 20 seconds covers both the wait for the start and the wait for the end.
        const auto deadline = steady_clock::now() + seconds(20);
        auto read = testsupport::readFile;
        // The handlers are in place before the seed is logged.
        while (read(out).find("random: seed") == std::string::npos &&
               steady_clock::now() < deadline)
            std::this_thread::sleep_for(milliseconds(20));
        std::this_thread::sleep_for(milliseconds(200));
        ::kill(pid_t(std::stol("0" + read(pid))), signal);
        Outcome r;
        int status = 0;
        // WNOHANG gives 0 while the child still runs, which lets the loop watch the deadline. The
        // child waited for is the outer shell, so the host's code has to come back through it and
        // any wrapper.
        while (::waitpid(shell, &status, WNOHANG) == 0) {
            if (steady_clock::now() > deadline) {
                ::kill(pid_t(std::stol("0" + read(pid))), SIGKILL);
                ::waitpid(shell, &status, 0);
                r.output = read(out);
                return r;
            }
            std::this_thread::sleep_for(milliseconds(20));
        }
        // A child that was itself ended by a signal has no exit code and counts as -1, so a test
        // that expects 130 needs an ordinary exit with that number.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.output = read(out);
        return r;
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    std::string assets() const { return "--assets " + quote(path("assets")); }
    // Each call overwrites the same script.txt, so a test has one script at a time. The temporary
    // stream is closed before the path is returned, so the host reads the whole text.
    fs::path script(const std::string& text) {
        std::ofstream(dir / "script.txt") << text;
        return dir / "script.txt";
    }
    static nlohmann::json readJson(const std::string& file) {
        std::ifstream in(file);
        // With exceptions off, a missing or broken file gives a discarded value instead of a throw
        // here.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The colour of the screenshot at a design point of a 960 × 640 design.
    static SDL_Color pixel(const std::string& png, float x, float y) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        // A picture that cannot be loaded reads as 0, 0, 0, 0. A check that a channel is 0
        // therefore needs another check that the file exists.
        if (!loaded) return {};
        // RGBA32 fixes the byte order in memory as red, green, blue, alpha on every platform,
        // which the indexing below relies on.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Design y runs upwards and picture rows run down, so y is flipped, and both are scaled to
        // the real picture size. In a 480 × 400 shot the point (480, 320) is column 240, row 200.
        // x must be from 0 to below 960 and y above 0 up to 640, or the read leaves the picture.
        int px = int(x / 960 * s->w), py = int((640 - y) / 640 * s->h);
        // pitch is the length of a row in bytes and may include padding, so it is used rather than
        // width times 4.
        auto* p = static_cast<std::uint8_t*>(s->pixels) + py * s->pitch + px * 4;
        SDL_Color c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(s);
        SDL_FreeSurface(loaded);
        return c;
    }

    fs::path dir;
};

// Finds the game's layer among the scene's children, or gives null. The pointer leads into dump,
// so it is valid only as long as that value lives; a temporary lasts to the end of the full
// expression.
const nlohmann::json* layerOf(const nlohmann::json& dump) {
    for (const auto& child : dump["scene"]["children"])
        if (child["class"] == "TapLayer") return &child;
    return nullptr;
}

TEST_F(HostRun, HeadlessScriptTapsDragsAndDumps) {
    // The dump line captures the state after the drag has ended, while --dump writes the state at
    // the end of the run. The last down has no up, so that finger is still on the screen then.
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
    // One marker per finger put down: the drag moves its marker along instead of leaving more
    // behind.
    ASSERT_EQ(kids.size(), 3u) << "the background and two markers";
    EXPECT_EQ(kids[0]["picture"], "bg.png");
    EXPECT_EQ(kids[0]["z"], -1);
    const auto& tap = kids[1];
    EXPECT_FLOAT_EQ(tap["position"]["x"].get<float>(), 300);
    EXPECT_FLOAT_EQ(tap["position"]["y"].get<float>(), 200);
    // The marker is centred on the touch, so its left edge is 300 - 20 / 2 = 290.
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

    // (50, 600) is far from the three markers and shows bare background. At (300, 200) a red
    // marker of opacity 128 lies over blue, giving a red of about 128; the limit of 100 leaves
    // room for rounding in the blend.
    SDL_Color blue = pixel(path("end.png"), 50, 600), red = pixel(path("end.png"), 300, 200);
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(blue.r, 0);
    EXPECT_GT(red.r, 100) << "the half-faded marker over the blue";
}

// The bad line is the third in each script: a missing number, an unknown command, an unknown key.
// The second and third scripts also show that blank and comment lines count towards the number.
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
    // This folder exists, unlike the one above, so only the missing marker file can be the reason
    // for the refusal.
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
    // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
    EXPECT_EQ(version.output.rfind("sudsbury ", 0), 0u) << version.output;
    // A command line that cannot be used is exit 2, whatever is wrong with it.
    for (const std::string& bad : std::vector<std::string>{
             "--window 12", "--window axb", "--interstitial sometimes", "--frames 3 --seconds 1",
             "--frames -1", "--no-such-option", "--seconds nan", "--seed -5",
             "--interstitial after:" + std::string(400, '9'),
             "--interstitial after:" + std::string(21000, '1')}) {
        // The values of 400 and 21000 digits are too large for any built-in integer, so they must
        // be refused rather than wrapped or clamped. The messages below are cut short because one
        // of these arguments would fill the log.
        Outcome r = host(bad + " --headless " + assets());
        EXPECT_EQ(r.exitCode, 2) << bad.substr(0, 40) << "\n" << r.output.substr(0, 300);
        EXPECT_NE(r.output.find("--help"), std::string::npos) << r.output.substr(0, 300);
    }
    // A run that cannot do what it was asked is exit 1.
    for (const std::string& failed : std::vector<std::string>{
             "--script /no/such/file", "--dump /no/such/dir/d.json", "--screenshot /no/such/s.png"})
        EXPECT_EQ(host(failed + " --headless " + assets()).exitCode, 1) << failed;
}

TEST_F(HostRun, EveryRunLogsItsSeedOnceAndAGivenSeedIsTheOneUsed) {
    // Returns the text from the key to the end of its line, or an empty string when there is none.
    auto seedLine = [](const std::string& output) {
        const std::string key = "random: seed ";
        const std::size_t at = output.find(key);
        // When the key is absent, at + 1 wraps round to 0 and the second search finds nothing
        // either, so a missing line passes here and has to be caught by the caller.
        EXPECT_EQ(output.find(key, at + 1), std::string::npos) << "logged once";
        return at == std::string::npos ? std::string()
                                       : output.substr(at, output.find('\n', at) - at);
    };
    const std::string first = seedLine(host("--headless " + assets()).output);
    const std::string second = seedLine(host("--headless " + assets()).output);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, second) << "runs without --seed differ";
    EXPECT_EQ(seedLine(host("--headless --seed 77 " + assets()).output),
              "random: seed 77 (repeat with --seed 77)");
}

// The dump on the next line sees the game as the screenshot shows it, and every screenshot asked
// for in a frame is written.
TEST_F(HostRun, AScreenshotShowsTheMomentItIsAskedForAndEachOneIsWritten) {
    // No wait stands between the first screenshot and the last, so the dump, the touch and the
    // lift fall in one frame. The three pictures differ only if each is taken at its own place in
    // the script.
    auto s = script("wait 0.1\nscreenshot " + path("before.png") + "\ndump " + path("before.json") +
                    "\ndown 300 200\nscreenshot " + path("after.png") + "\nup 300 200\n" +
                    "screenshot " + path("lifted.png") + "\nwait 0.05\n");
    Outcome r = host("--headless " + assets() + " --script " + quote(s.string()));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* shot : {"before.png", "after.png", "lifted.png"})
        EXPECT_TRUE(fs::exists(path(shot))) << shot << ": three in one frame, each written";
    // Only the background: the finger comes down after the dump.
    EXPECT_EQ((*layerOf(readJson(path("before.json"))))["children"].size(), 1u);
    EXPECT_EQ(pixel(path("before.png"), 300, 200).r, 0) << "the finger came after the picture";
    EXPECT_EQ(pixel(path("after.png"), 300, 200).r, 255) << "the marker under the finger";
    SDL_Color lifted = pixel(path("lifted.png"), 300, 200);
    EXPECT_GT(lifted.r, 100);
    EXPECT_LT(lifted.r, 255) << "half faded once lifted, in the same frame";
}

TEST_F(HostRun, WithoutADisplayAWindowedRunSaysSoInOneLineAndFails) {
    // The first case leaves SDL no display to find; the second names a driver that works but shows
    // no window, and is refused as well.
    for (const char* environment :
         {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ",
          "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "}) {
        // The frame limit ends the run by itself should the game start after all, so a failure
        // here does not hang.
        Outcome r = host(assets() + " --frames 5", environment);
        EXPECT_EQ(r.exitCode, 1) << environment << r.output;
        EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
        // Display libraries may add lines of their own; the program says one and starts nothing.
        std::istringstream lines(r.output);
        int ours = 0;
        // Adds 1 for each line that begins with the program's own prefix.
        for (std::string line; std::getline(lines, line);) ours += line.rfind("sudsbury:", 0) == 0;
        EXPECT_EQ(ours, 1) << r.output;
        EXPECT_EQ(r.output.find("random: seed"), std::string::npos) << "the game did not start";
    }
}

TEST_F(HostRun, BackKeyAsksForTheExitDialogueAndHeadlessRunsPlayOn) {
    Outcome r = host("--headless " + assets() + " --script " +
                     quote(script("key back\nwait 0.1\ntap 10 10\n").string()) + " --dump " +
                     quote(path("d.json")));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("exit dialogue"), std::string::npos) << r.output;
    // The background and the marker of the tap made after the back key: input still reaches the
    // game.
    EXPECT_EQ((*layerOf(readJson(path("d.json"))))["children"].size(), 2u) << "still playing";
}

bool haveXvfb() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

// The display's GL and D-Bus libraries keep allocations past exit, which is theirs to keep; the
// headless runs check our own leaks.
const char* const kUnderXvfb =
    "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
    "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1024x768x24' ";

TEST_F(HostRun, InterruptAndTerminateEndAHeadlessRunAtOnceWithTheShellsCodes) {
    // The script must still be waiting when the signal arrives, or the run would end with its
    // ordinary code.
    const std::string endless =
        "--headless " + assets() + " --script " + quote(script("wait 100000\n").string());
    Outcome interrupted = signalled(endless, SIGINT);
    // Shells report a signal as 128 plus its number: SIGINT is 2, giving 130, and SIGTERM is 15,
    // giving 143.
    EXPECT_EQ(interrupted.exitCode, 130) << interrupted.output;
    // The code alone could also come from a shell whose child was killed by SIGINT; the message
    // shows that the host handled the signal itself.
    EXPECT_NE(interrupted.output.find("stopped by SIGINT"), std::string::npos);
    Outcome terminated = signalled(endless, SIGTERM);
    EXPECT_EQ(terminated.exitCode, 143) << terminated.output;
}

// Windowed runs under Xvfb with SDL's dummy audio driver: a real window and mixer, nothing heard.
TEST_F(HostRun, WindowMuteOpensNoAudioDevice) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // The run with sound comes first to show that a device does open here, so the 0 below is due
    // to --mute.
    Outcome sound = host(assets() + " --frames 2", kUnderXvfb);
    ASSERT_EQ(sound.exitCode, 0) << sound.output;
    EXPECT_NE(sound.output.find("audio devices open: 1"), std::string::npos) << sound.output;
    Outcome mute = host(assets() + " --frames 2 --mute", kUnderXvfb);
    ASSERT_EQ(mute.exitCode, 0) << mute.output;
    EXPECT_NE(mute.output.find("audio devices open: 0"), std::string::npos) << mute.output;
    EXPECT_NE(host("--help").output.find("--mute"), std::string::npos);
}

TEST_F(HostRun, WindowSmallerThanTheGameCanUseOpensAt480By320) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // The first size is too small both ways, the second only in height, so each side is held to
    // its minimum separately.
    for (const char* size : {"200x100", "480x200"}) {
        Outcome r = host(
            assets() + " --frames 2 --window " + size + " --screenshot " + quote(path("small.png")),
            kUnderXvfb);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        SDL_Surface* shot = IMG_Load(path("small.png").c_str());
        ASSERT_TRUE(shot) << r.output;
        EXPECT_EQ(shot->w, 480) << size;
        EXPECT_EQ(shot->h, 320) << size;
        SDL_FreeSurface(shot);
    }
}

TEST_F(HostRun, WindowEndsOnInterruptAndTerminateToo) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // Neither a frame limit nor a script is given, so the window stays open until the signal.
    const std::string endless = assets() + " --window 320x240";
    Outcome interrupted = signalled(endless, SIGINT, kUnderXvfb);
    EXPECT_EQ(interrupted.exitCode, 130) << interrupted.output;
    Outcome terminated = signalled(endless, SIGTERM, kUnderXvfb);
    EXPECT_EQ(terminated.exitCode, 143) << terminated.output;
}

// SDL shows the exit confirm from a process of its own; once the game has gone, no process of
// this run may be left (the marker file's path is on every one's command line).
TEST_F(HostRun, WindowsExitConfirmGoesWithTheGame) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // The marker is put together at run time, so only the game's own command line holds it,
    // and checked while the display still runs: without it an orphaned box would die anyway.
    const std::string check =
        "m=" + quote(path("confirm-")) + "; m=${m}marker; " + quote(SUDSBURY_TESTHOST) + " " +
        assets() + " --frames 60 --dump \"$m\" --script " +
        quote(script("wait 0.1\nkey back\nwait 100\n").string()) +
        "; rc=$?; sleep 1; for p in /proc/[0-9]*; do tr '\\0' ' ' < $p/cmdline 2>/dev/null | "
        "grep -qF \"$m\" && echo \"left behind: $p\"; done; exit $rc";
    // The game ends after 60 frames with the confirm still open, as the script waits much longer.
    // /proc separates arguments with NUL bytes, which tr turns into spaces for grep. Each grep has
    // the marker on its own command line too, but the list of processes is expanded once, before
    // the first grep starts.
    Outcome r = shell(std::string(kUnderXvfb) + "sh -c " + quote(check));
    // This is the game's own code, kept in rc before the search could replace it.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("left behind"), std::string::npos) << r.output;
}

TEST_F(HostRun, WindowUnderXvfbDrawsStretchedAndQuitsCleanly) {
    if (!haveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    Outcome r =
        host(assets() + " --window 480x400 --frames 40 --script " +
                 quote(script("wait 0.1\ntap 480 320\nwait 0.1\n").string()) + " --screenshot " +
                 quote(path("window.png")) + " --dump " + quote(path("w.json")),
             kUnderXvfb);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    SDL_Surface* shot = IMG_Load(path("window.png").c_str());
    ASSERT_TRUE(shot) << r.output;
    EXPECT_EQ(shot->w, 480);
    EXPECT_EQ(shot->h, 400);
    SDL_FreeSurface(shot);
    // Design (20, 20) is column 10, row 387 of 400. A picture that kept the 3:2 shape would be 320
    // rows high with bars of 40 above and below, and this point would lie in the lower bar; blue
    // there proves the stretch.
    SDL_Color corner = pixel(path("window.png"), 20, 20),
              middle = pixel(path("window.png"), 480, 320);
    EXPECT_EQ(corner.b, 255) << "the background stretched to the corner";
    // The tap is given in design units, so it must land at the middle of the window whatever the
    // window's size.
    EXPECT_GT(middle.r, 100) << "the marker at the tapped design point";
    nlohmann::json dump = readJson(path("w.json"));
    EXPECT_EQ(dump["stage"], "TapLayer");
}

}  // namespace
