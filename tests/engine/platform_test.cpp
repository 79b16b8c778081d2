// The platform side: the view and its coordinates, the application object, the library-load
// hook, and the Java bridge's look-ups and local references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/control/Application.h"
#include "engine/control/GLView.h"
#include "engine/control/LibraryLoadHook.h"
#include "engine/java/JavaBridge.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

// Adds nothing to EngineFixture; it gives these tests a suite name of their own while they use the
// base's helpers, such as control(), dispatcher() and runScene().
class PlatformTest : public EngineFixture {};

// One row of the ExactFit table: the frame size, a point in frame pixels, and the design point it
// must map to.
struct FrameCase {
    Size frame;
    Vec2 pixel, view;
};

class ExactFitTest : public EngineFixture, public ::testing::WithParamInterface<FrameCase> {};

// ExactFit scales each axis by its own factor, design size over frame size. In the 480 by 800
// frame a pixel at x = 480 becomes 480 * 960 / 480 = 960, the right edge, whatever the height
// does.
TEST_P(ExactFitTest, StretchesTheDesignAreaOverTheWholeFrame) {
    GLView* view = GLView::create("Sudsbury");
    view->setFrameSize(GetParam().frame.width, GetParam().frame.height);
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
    const Vec2 v = view->frameToView(GetParam().pixel);
    EXPECT_NEAR(v.x, GetParam().view.x, 1e-3);
    EXPECT_NEAR(v.y, GetParam().view.y, 1e-3);
    // With this policy nothing is cropped, so the visible size equals the design size for every
    // frame shape in the table.
    EXPECT_EQ(view->getVisibleSize(), Size(960, 640));
}

// The rows are an unscaled frame, the centre of a wider one (540 * 640 / 1080 = 320), a portrait
// one, and a bottom-left pixel. The last maps to y = 640, not 0, so frameToView itself does not
// turn the y axis over.
INSTANTIATE_TEST_SUITE_P(Frames, ExactFitTest,
                         ::testing::Values(FrameCase{{960, 640}, {100, 40}, {100, 40}},
                                           FrameCase{{1920, 1080}, {960, 540}, {480, 320}},
                                           FrameCase{{480, 800}, {480, 0}, {960, 0}},
                                           FrameCase{{1920, 1080}, {0, 1080}, {0, 640}}));

TEST_F(PlatformTest, TheViewTurnsWindowTouchesIntoDesignPointsForTheStage) {
    GLView* view = GLView::create("Sudsbury");
    // The expected point fits a 960 by 640 design area. Both axes are halved, giving (100, 140)
    // from the top left, and y is then measured from the bottom: 640 - 140 = 500.
    view->setFrameSize(1920, 1280);
    control().setOpenGLView(view);
    Scene* scene = runScene();
    Vec2 seen;
    TouchListener* l = TouchListener::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        seen = t->getLocation();
        return true;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(l, scene);
    view->handleTouch(TouchPhase::Began, 1, Vec2(200, 280));  // frame pixels, top left origin
    EXPECT_EQ(seen, Vec2(100, 500));
    EXPECT_EQ(control().getOpenGLView(), view);
}

TEST_F(PlatformTest, ContextAttributesAreKeptForTheHost) {
    // The attributes are static and so outlive this test. They are saved here and put back on the
    // last line, which is still reached after a failed check because EXPECT, unlike ASSERT, does
    // not leave the function.
    const ContextAttributes old = GLView::getContextAttributes();
    GLView::setContextAttributes({8, 8, 8, 8, 24, 8});
    // The parentheses around the braced value are needed: the preprocessor does not group by
    // braces and would split it into several macro arguments at the commas.
    EXPECT_EQ(GLView::getContextAttributes(), (ContextAttributes{8, 8, 8, 8, 24, 8}));
    GLView::setContextAttributes({5, 6, 5, 0, 16, 0});
    EXPECT_EQ(GLView::getContextAttributes().greenBits, 6);
    GLView::setContextAttributes(old);
}

// A concrete Application with empty callbacks, enough to construct one; the test checks only what
// construction, the setters and destruction do.
class TestApp : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// These live at namespace scope because countStartup is a plain function and has no captures
// through which to report back.
int startups = 0;
void* startupArgument = nullptr;
void countStartup(void* env) {
    ++startups;
    startupArgument = env;
}

TEST_F(PlatformTest, TheLibraryLoadHookRunsTheStartUpFunctionOnce) {
    // setStartupFunction hands back the function it replaces, so the test can reinstate it at the
    // end and leave the hook as it found it.
    const StartupFunction previous = setStartupFunction(countStartup);
    // Only the address matters: it must reach the start-up function unchanged, and the value is
    // never read.
    int env = 0;
    runLibraryLoadHook(&env);
    runLibraryLoadHook(&env);
    // The hook ran twice but may start things up only once, so it has to remember that it has
    // already run.
    EXPECT_EQ(startups, 1);
    EXPECT_EQ(startupArgument, &env);
    setStartupFunction(previous);
}

TEST_F(PlatformTest, TheApplicationObjectIsTheOneInstance) {
    {
        // The inner block ends the object's life before the last check. Construction makes it the
        // instance, and destruction must clear the pointer, or instance() would return a dangling
        // one.
        TestApp app;
        EXPECT_EQ(Application::instance(), &app);
        app.setAnimationInterval(1.0f / 30);
        // The interval set on the application arrives at the scene control, which is where it is
        // read back.
        EXPECT_FLOAT_EQ(control().getAnimationInterval(), 1.0f / 30);
        EXPECT_FALSE(app.openURL("https://example.org"));
    }
    EXPECT_EQ(Application::instance(), nullptr);
}

// Registers C++ lambdas as the static methods of two Java classes and records what they are called
// with. The bridge is a single shared instance while the lambdas hold this fixture's address, so
// each test must take its registrations away again.
class JavaBridgeTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bridge().registerStaticMethod("app/Activity", "showExitDialogue", "()V",
                                      [this](const std::vector<JavaValue>&) {
                                          calls.push_back("exit");
                                          // The signature ends in V, so this value carries no
                                          // result; the lambda returns one because handlers have a
                                          // return type.
                                          return false;
                                      });
        // The flag is read when the method is called, not when it is registered, so a test can
        // change the answer between two calls.
        bridge().registerStaticMethod("app/Activity", "isClosed", "()Z",
                                      [this](const std::vector<JavaValue>&) { return closed; });
        bridge().registerStaticMethod("engine/Activity", "openURL", "(Ljava/lang/String;)V",
                                      [this](const std::vector<JavaValue>& args) {
                                          // Both at() and std::get throw if the argument is absent
                                          // or not a string, so a badly passed argument fails the
                                          // test instead of being recorded.
                                          calls.push_back(std::get<std::string>(args.at(0)));
                                          return false;
                                      });
    }
    void TearDown() override {
        // Runs before the base tear-down, while the fixture that the lambdas point to still
        // exists.
        bridge().unregisterAll();
        EngineFixture::TearDown();
    }
    static JavaBridge& bridge() { return JavaBridge::instance(); }
    std::vector<std::string> calls;
    bool closed = true;
};

TEST_F(JavaBridgeTest, EveryCallLooksItsMethodUpAndReleasesItsReferences) {
    // The bridge is shared between tests, so its counters are compared with their values at the
    // start rather than with zero.
    const std::size_t refs = bridge().liveLocalRefs();
    const unsigned lookups = bridge().lookupCount();
    for (int i = 0; i < 2; ++i) {
        JavaMethodInfo info;
        // ASSERT rather than EXPECT, because the rest of the round depends on a filled-in info.
        ASSERT_TRUE(bridge().getStaticMethodInfo(info, "engine/Activity", "openURL",
                                                 "(Ljava/lang/String;)V"));
        const JavaRef url = bridge().newStringUTF("https://example.org/app");
        bridge().callStaticVoidMethod(info, {url});
        // One reference is the class from the look-up, the other the string. The call adds none
        // and frees none, so the caller has to delete both.
        EXPECT_EQ(bridge().liveLocalRefs(), refs + 2);
        bridge().deleteLocalRef(url);
        bridge().deleteLocalRef(info.classID);
    }
    // Two rounds for the same method cost two look-ups, so the bridge does not reuse an earlier
    // result.
    EXPECT_EQ(bridge().lookupCount() - lookups, 2u);
    EXPECT_EQ(bridge().liveLocalRefs(), refs);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"https://example.org/app", "https://example.org/app"}));
}

TEST_F(JavaBridgeTest, BooleanMethodsAnswer) {
    JavaMethodInfo info;
    ASSERT_TRUE(bridge().getStaticMethodInfo(info, "app/Activity", "isClosed", "()Z"));
    EXPECT_TRUE(bridge().callStaticBooleanMethod(info));
    closed = false;
    // The same info serves both calls; the changed answer shows that the method is run again each
    // time.
    EXPECT_FALSE(bridge().callStaticBooleanMethod(info));
    bridge().deleteLocalRef(info.classID);
}

// One look-up that must fail, with the piece of text that its log line must contain.
struct Lookup {
    const char* caseName;
    const char* classPath;
    const char* name;
    const char* signature;
    const char* logged;
};

class FailedLookupTest : public JavaBridgeTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(FailedLookupTest, FailsWithOneLogLineAndMakesNoReference) {
    const std::size_t refs = bridge().liveLocalRefs();
    JavaMethodInfo info;
    EXPECT_FALSE(bridge().getStaticMethodInfo(info, GetParam().classPath, GetParam().name,
                                              GetParam().signature));
    EXPECT_EQ(bridge().liveLocalRefs(), refs);
    EXPECT_EQ(logsContaining(GetParam().logged), 1u);
    // The failed look-up's info goes straight into a call, which must neither crash nor reach a
    // registered lambda.
    bridge().callStaticVoidMethod(info);  // a caller that ignores the failure calls nothing
    EXPECT_TRUE(calls.empty());
}

// The rows miss at successive stages: an unknown class, an unknown name in a known class, and a
// known name registered as ()V but asked for as ()Z. The final lambda turns caseName into the
// test's name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Misses, FailedLookupTest,
    ::testing::Values(Lookup{"no_class", "missing/Activity", "showExitDialogue", "()V", "class"},
                      Lookup{"no_method", "app/Activity", "showBanner", "()V", "method showBanner"},
                      Lookup{"wrong_signature", "app/Activity", "showExitDialogue", "()Z",
                             "method showExitDialogue"}),
    [](const auto& info) { return std::string(info.param.caseName); });

// Two releases but one expected line: an unknown number and the null reference 0 are not treated
// alike.
TEST_F(JavaBridgeTest, ReleasingAnUnknownReferenceIsLoggedAndHarmless) {
    bridge().deleteLocalRef(987654);
    bridge().deleteLocalRef(0);
    EXPECT_EQ(logsContaining("not live"), 1u);
}

}  // namespace
