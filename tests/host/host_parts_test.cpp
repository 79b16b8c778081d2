// The host's parts in-process: script reading and playing, options, asset search, the Java
// side and the scene dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/AutoreleasePool.h"
#include "engine/java/JavaBridge.h"
#include "engine/media/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/desktop/AssetFinder.h"
#include "host/desktop/JavaSide.h"
#include "host/desktop/Options.h"
#include "host/desktop/SceneDump.h"
#include "host/desktop/Script.h"

using namespace desktop;
using engine::TouchPhase;
using engine::Vec2;
namespace fs = std::filesystem;

namespace {

// Tests the host's parts one by one, without starting the game. Scripts are parsed from text and
// played frame by frame against a recorder, options are parsed from argument lists, and the asset
// search runs over a folder tree made for each test. The Java side is called through the shared
// bridge as the game would call it, with a clock that the tests set by hand. The scene dump is
// checked on a small tree whose world box can be worked out on paper.
TEST(ScriptReading, EveryCommandAndItsArguments) {
    Script s = parseScript(
        "# setting out\n"
        "\n"
        "wait 0.5\n"
        "down 1 2\n"
        "move 3.5 4 2   # second finger\n"
        "up 5 6 2\n"
        "tap 480 320\n"
        "drag 10 20 30 40 1.5 7\n"
        "key back\n"
        "screenshot shots/first frame.png\n"
        "dump out.json\n");
    ASSERT_TRUE(s.ok()) << s.error;
    using K = ScriptCommand::Kind;
    ASSERT_EQ(s.commands.size(), 9u);
    EXPECT_EQ(s.commands[0].kind, K::Wait);
    EXPECT_FLOAT_EQ(s.commands[0].seconds, 0.5f);
    EXPECT_EQ(s.commands[0].line, 3);
    // A touch id left out is 0.
    EXPECT_EQ(s.commands[1].touchId, 0);
    EXPECT_EQ(s.commands[2].from, Vec2(3.5f, 4));
    EXPECT_EQ(s.commands[2].touchId, 2);
    EXPECT_EQ(s.commands[5].kind, K::Drag);
    EXPECT_EQ(s.commands[5].to, Vec2(30, 40));
    EXPECT_FLOAT_EQ(s.commands[5].seconds, 1.5f);
    EXPECT_EQ(s.commands[5].touchId, 7);
    EXPECT_EQ(s.commands[6].kind, K::KeyBack);
    // The file name runs to the end of the line, so it may hold spaces.
    EXPECT_EQ(s.commands[7].file, "shots/first frame.png");
    EXPECT_EQ(s.commands[8].file, "out.json");
}

TEST(ScriptReading, BadLinesAreReportedWithTheirNumber) {
    // Among the refusals are one argument too few or too many, a number with letters after it, a
    // negative wait or touch id, a fractional id, and values that are not finite: 1e39 is beyond
    // the largest float, about 3.4e38.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "unknown command"}, {"tap 1", "tap X Y"},
        {"tap 1 2 3 4", "tap X Y"},      {"tap one 2", "tap X Y"},
        {"wait", "wait SECONDS"},        {"wait -1", "wait SECONDS"},
        {"wait 1s", "wait SECONDS"},     {"drag 1 2 3 4", "drag X1 Y1"},
        {"key home", "key back"},        {"screenshot", "screenshot FILE"},
        {"down 1 2 -1", "down X Y"},     {"move 1 2 1.5", "move X Y"},
        {"tap nan 2", "tap X Y"},        {"tap 1e39 2", "tap X Y"},
    };
    for (auto [line, expected] : cases) {
        // The bad line sits third, between good ones, so the number in the error must count the
        // comment line and must not come from the last line read.
        Script s = parseScript("wait 0\n# fine so far\n" + std::string(line) + "\ntap 1 1\n");
        EXPECT_FALSE(s.ok()) << line;
        EXPECT_EQ(s.error.rfind("line 3: ", 0), 0u) << s.error;
        EXPECT_NE(s.error.find(expected), std::string::npos) << s.error;
    }
}

// Writes down each call from the player, stamped with the frame in which it came.
struct Recorder : ScriptTarget {
    struct Call {
        std::string what;
        TouchPhase phase{};
        std::intptr_t id = 0;
        Vec2 at;
        int frame = 0;
    };
    // This is the loop counter of playFrames as well as the stamp. It has to be a member so that
    // the callbacks, which run inside advance, can see it.
    int frame = 0;
    std::vector<Call> calls;
    void touch(TouchPhase p, std::intptr_t id, Vec2 at) override {
        calls.push_back({"touch", p, id, at, frame});
    }
    void backKey() override { calls.push_back({"back", {}, 0, {}, frame}); }
    void screenshot(const std::string& f) override {
        calls.push_back({"shot " + f, {}, 0, {}, frame});
    }
    void dump(const std::string& f) override { calls.push_back({"dump " + f, {}, 0, {}, frame}); }

    void play(const std::string& text, int frames) {
        playFrames(text, frames, [](int) { return 1.0f / 60; });
    }
    // dt(frame) is the game time of each frame after the first.
    template <class Dt>
    void playFrames(const std::string& text, int frames, Dt dt) {
        Script s = parseScript(text);
        // A failed ASSERT leaves only this function. The calling test goes on with an empty list,
        // which is why the tests check its size before they index it.
        ASSERT_TRUE(s.ok()) << s.error;
        ScriptPlayer player(s.commands, *this);
        // The first frame takes no game time, so commands that need none are stamped 0 and frame n
        // stands at the sum of n steps. The loop stops early once the script is done.
        for (frame = 0; frame < frames && !player.finished(); ++frame)
            player.advance(frame == 0 ? 0 : dt(frame));
    }
};

TEST(ScriptPlaying, WaitsCountFramesAndTapsLastOneFrame) {
    Recorder r;
    // The wait of 0.5 s ends on frame 30, where the tap goes down. It comes up on frame 31, and
    // the back key, the empty wait and the screenshot follow in that same frame.
    r.play("dump a\nwait 0.5\ntap 10 20\nkey back\nwait 0\nscreenshot b\n", 100);
    ASSERT_EQ(r.calls.size(), 5u);
    EXPECT_EQ(r.calls[0].what, "dump a");
    EXPECT_EQ(r.calls[0].frame, 0);
    EXPECT_EQ(r.calls[1].phase, TouchPhase::Began);
    EXPECT_EQ(r.calls[1].frame, 30) << "half a second of 1/60 s frames";
    EXPECT_EQ(r.calls[2].phase, TouchPhase::Ended);
    EXPECT_EQ(r.calls[2].frame, 31);
    EXPECT_EQ(r.calls[2].at, Vec2(10, 20));
    EXPECT_EQ(r.calls[3].what, "back");
    EXPECT_EQ(r.calls[4].what, "shot b");
    EXPECT_EQ(r.calls[4].frame, 31) << "commands that take no time run in the same frame";
}

// A touch that comes a frame before the time it waits for can miss what it waits for.
TEST(ScriptPlaying, WaitsEndOnTheFirstFrameThatReachesTheirTime) {
    // Three steps of 0.01665 make 0.04995, which is short of 0.05 and needs a fourth. The long
    // wait is 1774 / 60 rounded up in the sixth decimal, and frame 1774 must still reach it, so
    // rounding is forgiven but 50 us is not. Two waits of 0.1 s take 6 + 6 frames, with none lost
    // between them.
    const struct {
        const char* script;
        float dt;
        int frame;
    } cases[] = {
        {"wait 0.05\ntap 1 1\n", 0.01665f, 4},           // three frames fall 50 us short
        {"wait 0.05\ntap 1 1\n", 0.0167f, 3},            // three frames are enough
        {"wait 29.566667\ntap 1 1\n", 1.0f / 60, 1774},  // as the test recorder writes it
        {"wait 0.1\nwait 0.1\ntap 1 1\n", 1.0f / 60, 12},
    };
    for (const auto& c : cases) {
        Recorder r;
        // The limit of 4000 frames lies well above the longest case, so a tap that comes late is
        // reported with its frame and not cut off.
        r.playFrames(c.script, 4000, [&](int) { return c.dt; });
        ASSERT_FALSE(r.calls.empty()) << c.script;
        EXPECT_EQ(r.calls.front().frame, c.frame) << c.script << " at frames of " << c.dt << " s";
    }
}

TEST(ScriptPlaying, DragsMoveEveryFrameAndEndWhereAsked) {
    Recorder r;
    r.play("drag 0 0 60 30 0.5 2\n", 100);
    ASSERT_GE(r.calls.size(), 4u);
    EXPECT_EQ(r.calls.front().phase, TouchPhase::Began);
    EXPECT_EQ(r.calls.front().at, Vec2(0, 0));
    EXPECT_EQ(r.calls.back().phase, TouchPhase::Ended);
    EXPECT_EQ(r.calls.back().at, Vec2(60, 30));
    // Half a second at 60 frames a second: the touch goes down on frame 0 and comes up on frame
    // 30, exactly at the end point.
    EXPECT_EQ(r.calls.back().frame, 30);
    // Starts below the first x, which is 0, so the first comparison passes.
    float lastX = -1;
    for (const auto& c : r.calls) {
        EXPECT_EQ(c.id, 2);
        // Equal positions are allowed, since the end may come where the last move already was.
        EXPECT_GE(c.at.x, lastX);
        EXPECT_FLOAT_EQ(c.at.y, c.at.x / 2) << "along the straight line";
        lastX = c.at.x;
    }
    EXPECT_GT(r.calls.size(), 25u) << "a move in every frame";
}

TEST(Options, ValuesArriveAsGiven) {
    // A value may follow its option as the next argument or after an equals sign; both forms are
    // used here.
    ParsedOptions p = parseOptions({"--window", "1280x720", "--headless", "--seed", "7", "--frames",
                                    "90", "--interstitial=after:2.5", "--dump", "d.json"});
    ASSERT_TRUE(p.runs()) << p.message;
    EXPECT_EQ(p.options.windowWidth, 1280);
    EXPECT_EQ(p.options.windowHeight, 720);
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.seed, 7u);
    EXPECT_EQ(p.options.frames, 90);
    EXPECT_FALSE(p.options.seconds);
    EXPECT_EQ(p.options.interstitial.kind, InterstitialPolicy::Kind::After);
    EXPECT_FLOAT_EQ(p.options.interstitial.seconds, 2.5f);
    EXPECT_EQ(p.options.dump, "d.json");
    // The seed is the largest value that 32 unsigned bits hold, one below the 4294967296 that is
    // refused.
    ParsedOptions limits = parseOptions({"--seed", "4294967295", "--seconds", "0.25"});
    ASSERT_TRUE(limits.runs()) << limits.message;
    EXPECT_EQ(limits.options.seed, 4294967295u);
    EXPECT_DOUBLE_EQ(*limits.options.seconds, 0.25);
    ParsedOptions defaults = parseOptions({});
    ASSERT_TRUE(defaults.runs());
    EXPECT_EQ(defaults.options.windowWidth, 960);
    // The seed is optional, so a run without one can be told from a run with seed 0.
    EXPECT_FALSE(defaults.options.seed);
    EXPECT_FALSE(defaults.options.drawEveryFrame);
}

// Every refusal is the usage error, with a message that names what is wanted and its limits.
TEST(Options, BadValuesAreUsageErrorsThatSayWhatIsWanted) {
    // As a number this is too large for any integer type and for a double, whose largest value is
    // about 1.8e308, so the parser has to treat overflow as out of range.
    const std::string nines(400, '9');
    // An argument such as -5 is taken as the option's value and refused for its range, while
    // --headless after --dump is not taken as a file name. Options that exclude each other and
    // options given twice are errors as well.
    const struct {
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {{"--frames", "0"}, "from 1 to 100000000"},
        {{"--frames", nines}, "from 1 to 100000000"},
        {{"--frames", "-1"}, "--frames wants"},
        {{"--frames", "2.5"}, "--frames wants"},
        {{"--seed", "-5"}, "--seed wants a whole number from 0 to 4294967295, not '-5'"},
        {{"--seed", "4294967296"}, "from 0 to 4294967295"},
        {{"--seconds", "nan"}, "--seconds wants"},
        {{"--seconds", "inf"}, "--seconds wants"},
        {{"--seconds", "0"}, "above 0 and at most 1000000"},
        {{"--seconds", "1e7"}, "at most 1000000"},
        {{"--interstitial", "after:3601"}, "from 0 to 3600"},
        {{"--interstitial", "after:" + nines}, "from 0 to 3600"},
        {{"--interstitial", "after:" + std::string(21000, '1')}, "from 0 to 3600"},
        {{"--interstitial", "after:" + std::string(21000, '1') + ".5"}, "from 0 to 3600"},
        {{"--interstitial", "sometimes"}, "never, now or after:N"},
        {{"--window", "12"}, "sides of 16 to 16384"},
        {{"--window", "8x600"}, "sides of 16 to 16384"},
        {{"--window", nines + "x" + nines}, "sides of 16 to 16384"},
        {{"--window", "-20x-20"}, "--window wants"},
        {{"--frames", "3", "--seconds", "1"}, "cannot be used together"},
        {{"--frames"}, "--frames needs a value (N)"},
        {{"--dump", "--headless"}, "--dump needs a value"},
        {{"--seed="}, "--seed needs a value"},
        {{"--headless=yes"}, "takes no value"},
        {{"--headless", "--headless"}, "given twice"},
        {{"--no-such-option"}, "unknown option '--no-such-option'"},
        {{"-x"}, "unknown option"},
        {{"play.txt"}, "unexpected argument 'play.txt'"},
        {{std::string("--\x01\xff") + nines}, "unknown option"},
    };
    for (const auto& c : cases) {
        ParsedOptions p = parseOptions(c.args);
        // Used only to label a failure, and cut to 60 characters below because some values run to
        // thousands.
        const std::string shown = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(p.outcome, ParsedOptions::Outcome::UsageError) << shown.substr(0, 60);
        EXPECT_EQ(p.exitCode(), 2);
        EXPECT_NE(p.message.find(c.expected), std::string::npos) << p.message;
        EXPECT_LT(p.message.size(), 160u) << "a long value is cut short in the message";
    }
}

TEST(Options, HelpFitsEightyColumnsAndNamesKeysEnvironmentAndExitCodes) {
    // Help wins even when another option comes before it.
    ParsedOptions p = parseOptions({"--headless", "--help"});
    ASSERT_EQ(p.outcome, ParsedOptions::Outcome::Help);
    EXPECT_EQ(p.exitCode(), 0);
    std::istringstream lines(p.message);
    std::string line;
    while (std::getline(lines, line)) EXPECT_LE(line.size(), 80u) << line;
    // The leading newline and spaces tie the digits 1 and 2 to the start of a row of their own, so
    // a digit elsewhere in the text does not count.
    for (const char* needed : {"Escape", "SUDSBURY_ASSETS", "in a window too", "130", "143",
                               "\n  2 ", "\n  1 ", "--draw-every-frame"})
        EXPECT_NE(p.message.find(needed), std::string::npos) << needed;
    // Each option's description starts on the option's own line.
    for (const char* option : {"--window WxH ", "--interstitial WHEN ", "--seconds S "})
        EXPECT_NE(p.message.find(std::string("\n  ") + option), std::string::npos) << option;
    EXPECT_EQ(parseOptions({"--version"}).message.rfind("sudsbury ", 0), 0u);
}

TEST(Options, InterstitialPolicies) {
    EXPECT_EQ(parseInterstitial("never")->kind, InterstitialPolicy::Kind::Never);
    EXPECT_EQ(parseInterstitial("now")->kind, InterstitialPolicy::Kind::Now);
    EXPECT_FLOAT_EQ(parseInterstitial("after:4")->seconds, 4);
    EXPECT_FLOAT_EQ(parseInterstitial("after:3600")->seconds, 3600);
    EXPECT_FLOAT_EQ(parseInterstitial("after:0.5")->seconds, 0.5f);
    // The words are case-sensitive, and the delay must be plain digits with a digit before any
    // point, no spaces and one point at most. The upper limit itself is allowed, but 3600.01 is
    // not.
    for (const char* bad : {"", "later", "after:", "after:-1", "after:x", "after:1e9", "NOW",
                            "after:.5", "after:1.2.3", "after:3600.01", "after: 4", "after:nan"})
        EXPECT_FALSE(parseInterstitial(bad)) << bad;
}

// Builds a tree of possible asset folders. All but "plain" hold the marker file, and its being
// there is enough, as the file has no content.
class AssetSearchTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("sudsbury-find-" + std::to_string(::getpid()));
        for (const char* d : {"opt", "env", "prefix/bin/assets", "prefix/share/sudsbury",
                              "prefix/share/games/sudsbury", "usr/share/sudsbury", "plain"})
            fs::create_directories(root / d);
        for (const char* d : {"opt", "env", "prefix/bin/assets", "prefix/share/sudsbury",
                              "prefix/share/games/sudsbury", "usr/share/sudsbury"})
            std::ofstream(root / d / kAssetMarker);
    }
    void TearDown() override { fs::remove_all(root); }
    std::string at(const char* d) const { return (root / d).string(); }
    fs::path root;
};

TEST_F(AssetSearchTest, FirstPlaceWithTheMarkerWins) {
    // The fields stand in the order of the search: the option, the environment, the program's
    // folder, the data folder relative to the program, and the configured install folder. The test
    // takes away one winner after another to uncover the next.
    AssetSearch s{at("opt"), at("env"), at("prefix/bin"), "../share/sudsbury",
                  at("usr/share/sudsbury")};
    EXPECT_EQ(findAssets(s).root, at("opt"));
    s.fromOption.clear();
    EXPECT_EQ(findAssets(s).root, at("env"));
    s.fromEnvironment.clear();
    EXPECT_EQ(findAssets(s).root, at("prefix/bin/assets")) << "beside the program";
    fs::remove(root / "prefix/bin/assets" / kAssetMarker);
    EXPECT_EQ(findAssets(s).root, at("prefix/share/sudsbury"))
        << "an installed program prefers its own prefix to the one it was configured for";
    s.installedFromProgram = "../share/games/sudsbury";  // a packager's data folder
    EXPECT_EQ(findAssets(s).root, at("prefix/share/games/sudsbury"));
    // From here neither plain/assets nor plain/../share/games/sudsbury exists, so only the
    // configured folder is left.
    s.executableDir = at("plain");
    EXPECT_EQ(findAssets(s).root, at("usr/share/sudsbury"));
}

TEST_F(AssetSearchTest, AnExplicitChoiceIsTheOnlyPlaceAndTheSearchSaysWhereItLooked) {
    // The environment's folder does hold the marker, so finding nothing proves that a wrong option
    // is not passed over.
    AssetSearch s{at("plain"), at("env"), at("prefix/bin"), "../share/sudsbury", {}};
    AssetLocation found = findAssets(s);
    EXPECT_FALSE(found.root) << "a folder without the marker is refused, not replaced";
    EXPECT_EQ(found.looked, std::vector<std::string>{at("plain")});
    // None of these folders exist. The list shows the paths tidied up: plain/bin with
    // ../share/sudsbury is reported as plain/share/sudsbury.
    s = AssetSearch{{}, {}, at("plain/bin"), "../share/sudsbury", at("nowhere")};
    found = findAssets(s);
    EXPECT_FALSE(found.root);
    EXPECT_EQ(found.looked, (std::vector<std::string>{at("plain/bin/assets"),
                                                      at("plain/share/sudsbury"), at("nowhere")}))
        << "in this order, and no source tree";
}

class JavaSideTest : public testing::Test {
  protected:
    // The bridge outlives the test and the hooks point into this fixture, so the registrations are
    // dropped here.
    void TearDown() override { engine::JavaBridge::instance().unregisterAll(); }
    // The hooks count and record in the fixture, and the clock returns whatever the test last put
    // in now, so no test has to wait. The object is built directly in the caller's variable,
    // without a move.
    JavaSide make(InterstitialPolicy policy) {
        JavaSide::Hooks hooks;
        hooks.exitDialogue = [this] { ++dialogues; };
        hooks.openLink = [this](const std::string& u) {
            opened.push_back(u);
            return true;
        };
        hooks.clock = [this] { return now; };
        return JavaSide(policy, hooks);
    }
    // Looks the method up by class, name and signature as native code does with JNI. False means a
    // boolean answer of false, a void method, or a method that was not found, which also fails the
    // test.
    bool call(const char* cls, const char* name, const char* sig,
              std::vector<engine::JavaArg> args = {}) {
        auto& bridge = engine::JavaBridge::instance();
        engine::JavaMethodInfo info;
        if (!bridge.getStaticMethodInfo(info, cls, name, sig)) {
            ADD_FAILURE() << name << " not registered on " << cls;
            return false;
        }
        // The last letter of a JNI signature is the return type: "()Z" gives a boolean and "()V"
        // nothing. The comma makes the void call yield false.
        bool result = std::string(sig).back() == 'Z'
                          ? bridge.callStaticBooleanMethod(info, args)
                          : (bridge.callStaticVoidMethod(info, args), false);
        // The lookup hands out a local reference to the class. It is given back after every call,
        // or the tests that expect no live references would fail.
        bridge.deleteLocalRef(info.classID);
        return result;
    }
    void openURL(const std::string& url) {
        auto& bridge = engine::JavaBridge::instance();
        engine::JavaRef s = bridge.newStringUTF(url);
        call(SUDSBURY_ENGINE_ACTIVITY_CLASS, "openURL", "(Ljava/lang/String;)V", {s});
        // The string reference belongs to the caller and is dropped only after the call that uses
        // it.
        bridge.deleteLocalRef(s);
    }
    bool closed() { return call(SUDSBURY_APP_ACTIVITY_CLASS, "isInterstialClosed", "()Z"); }
    void request() { call(SUDSBURY_APP_ACTIVITY_CLASS, "requestNewInterstitial", "()V"); }

    int dialogues = 0;
    double now = 0;
    std::vector<std::string> opened;
};

TEST_F(JavaSideTest, TheAppActivitysMethodsAreThereUnderTheBuildsClassPath) {
    JavaSide side = make({});
    call(SUDSBURY_APP_ACTIVITY_CLASS, "showExitDialogue", "()V");
    call(SUDSBURY_APP_ACTIVITY_CLASS, "showExitDialogue", "()V");
    call(SUDSBURY_APP_ACTIVITY_CLASS, "showAddBanner", "()V");
    call(SUDSBURY_APP_ACTIVITY_CLASS, "showAdmobInterstitial", "()V");
    EXPECT_EQ(dialogues, 2) << "every back key asks again";
    EXPECT_EQ(side.exitDialogues(), 2u);
    EXPECT_EQ(side.bannerRequests(), 1u);
    EXPECT_EQ(engine::JavaBridge::instance().liveLocalRefs(), 0u);
    engine::JavaMethodInfo info;
    // The same name and signature are asked for on the other class, so a lookup that ignored the
    // class would be caught.
    EXPECT_FALSE(engine::JavaBridge::instance().getStaticMethodInfo(
        info, SUDSBURY_ENGINE_ACTIVITY_CLASS, "showExitDialogue", "()V"))
        << "each method on its own class only";
}

TEST_F(JavaSideTest, InterstitialClosesByPolicy) {
    {
        // Each policy gets a scope of its own, so one Java side is gone before the next is made on
        // the same bridge.
        JavaSide side = make({InterstitialPolicy::Kind::Never, 0});
        request();
        now = 1000;
        EXPECT_FALSE(closed());
    }
    {
        JavaSide side = make({InterstitialPolicy::Kind::Now, 0});
        request();
        EXPECT_TRUE(closed());
    }
    JavaSide side = make({InterstitialPolicy::Kind::After, 2});
    // The clock goes back from 1000 to 10, which does no harm because the new side has no request
    // yet to measure from.
    now = 10;
    EXPECT_FALSE(closed()) << "nothing requested yet";
    request();
    now = 11.5;
    EXPECT_FALSE(closed());
    // Two seconds after the request at 10; reaching the delay exactly is enough.
    now = 12;
    EXPECT_TRUE(closed());
    request();  // a new visit starts its own delay
    // The second request came at 12, so the delay now runs to 14 and the earlier closing no longer
    // counts.
    EXPECT_FALSE(closed());
    EXPECT_EQ(side.interstitialRequests(), 2u);
}

TEST_F(JavaSideTest, OnlyHttpsLinksAreOpened) {
    JavaSide side = make({});
    // The scheme may be in capitals, but a host must follow it, and a space or a line break
    // anywhere refuses the link.
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.org/store/apps/details?id=org.sudsbury.game", true},
        {"HTTPS://example.org/", true},
        {"http://example.org/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"; rm -rf ~", false},
        {"", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(JavaSide::isAcceptableLink(url), ok) << url;
    // The same links go through the bridge too, to show that the method the game calls applies the
    // rule and does not just pass links on.
    for (auto [url, ok] : cases) openURL(url);
    EXPECT_EQ(opened.size(), 2u);
    // Eleven links less the two opened leaves nine, each of them kept in the list of refusals.
    EXPECT_EQ(side.refusedLinks().size(), std::size(cases) - 2);
    EXPECT_EQ(engine::JavaBridge::instance().liveLocalRefs(), 0u);
}

TEST(SceneDumping, NodesWithTheirPicturesAndWorldBoxes) {
    using namespace engine;
    {
        // The scope drops this reference to the scene before the pool is drained at the end of the
        // test.
        RefPtr<Scene> scene(Scene::create());
        Layer* layer = Layer::create();
        scene->addChild(layer);
        Node* parent = Node::create();
        parent->setPosition(100, 50);
        parent->setScale(2);
        layer->addChild(parent, 3);
        // The 800 bytes are 10 × 20 pixels of four bytes each.
        Sprite* child = Sprite::createWithTexture(
            Texture::create(10, 20, std::vector<std::uint8_t>(800), "boxes/1.png"));
        child->setPosition(5, 5);
        child->setOpacity(40);
        child->setVisible(false);
        parent->addChild(child);
        auto j = dumpScene(scene.get());
        EXPECT_EQ(j["stage"], "Layer");
        // The path goes from the scene to its layer and on to the parent node.
        const auto& p = j["scene"]["children"][0]["children"][0];
        EXPECT_EQ(p["class"], "Node");
        EXPECT_EQ(p["z"], 3);
        const auto& c = p["children"][0];
        EXPECT_EQ(c["class"], "Sprite");
        EXPECT_EQ(c["picture"], "boxes/1.png");
        EXPECT_EQ(c["visible"], false);
        EXPECT_EQ(c["opacity"], 40);
        // Centred 10 × 20 at (5, 5) under scale 2 at (100, 50).
        EXPECT_FLOAT_EQ(c["box"]["x"].get<float>(), 100);
        // In the parent the child reaches from 0 to 10 across and from -5 to 15 up. Doubled and
        // moved by (100, 50), that is 100 to 120 and 40 to 80.
        EXPECT_FLOAT_EQ(c["box"]["y"].get<float>(), 40);
        EXPECT_FLOAT_EQ(c["box"]["width"].get<float>(), 20);
        EXPECT_FLOAT_EQ(c["box"]["height"].get<float>(), 40);
        EXPECT_TRUE(c["children"].empty());
        // With no scene the dump still has its "scene" entry, set to null.
        EXPECT_TRUE(dumpScene(nullptr)["scene"].is_null());
    }
    AutoreleasePool::instance().drain();
}

}  // namespace
