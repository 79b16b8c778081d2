// The character companion: how it is put together, the two blink rhythms, and the look loop that
// never drifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "laundry/ClothesDryScene.h"
#include "laundry/ClotheswhiteDryScene.h"
#include "laundry/DrierScene.h"
#include "laundry/WashScene.h"
#include "shell/Companion.h"
#include "shell/MainScene.h"
#include "shell/SelectionScene.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/ScopedValue.h"
#include "tests/support/StageFixture.h"

namespace {

// Builds companions, first on a bare layer and then through the real stages, and samples their
// face parts at chosen times. On the bare layer, time is counted in whole frames from the moment
// of building, so blink and look can be checked against absolute seconds. The last test instead
// walks a table that pairs expected values with a function that starts the stage, and checks the
// parts before any frame has moved them.
class CompanionTest : public StageFixture {
  protected:
    // Runs a bare layer and builds one companion on it.
    Companion buildRunning(const CompanionOptions& options) {
        engine::Scene* scene = engine::Scene::create();
        auto* layer = engine::Layer::create();
        scene->addChild(layer);
        run(scene);
        Companion c = Companion::build(layer, options);
        // Restarts the count after the build, so that second 0 is the moment the blink and the
        // look begin.
        framesRun = 0;
        return c;
    }
    // Steps whole frames until `seconds` have passed since the companion was built.
    void advanceTo(double seconds) {
        // Rounding matters because a float such as 6.7f lies just under 6.7: times 60 it gives
        // 401.99999, which plain truncation would turn into 401 instead of 402.
        const int target = int(std::lround(seconds * 60));
        // Only the missing frames are run, so the times passed in must never go down within a
        // test. Rounding the total and not each step also keeps errors from adding up over 200 s.
        frames(target - framesRun);
        framesRun = target;
    }

    // Counts only the frames run through advanceTo; calling frames or advance directly would leave
    // it behind.
    int framesRun = 0;
};

CompanionOptions leftOfChoice() {
    // Blink, look and face set stay at their defaults, which the normal blink test relies on;
    // other tests change one field of the result.
    CompanionOptions o;
    o.body = "selection scene/character 1/character.png";
    o.position = {211.26804f, 277.99997f};
    return o;
}

bool eyesClosed(const Companion& c) {
    // Only full opacity counts as closed, so a partly faded lid would read as open.
    return c.closedEyes->getOpacity() == 255;
}

TEST_F(CompanionTest, FacePartsSitOnTheBodyInTheirLayers) {
    const Companion c = buildRunning(leftOfChoice());
    EXPECT_EQ(c.body->getLocalZOrder(), 8);
    const struct {
        engine::Sprite* part;
        int z;
        const char* picture;
    } parts[] = {
        {c.eyeBall, -8, "selection scene/character 1/eye-ball1.png"},
        {c.lens, -8, "selection scene/character 1/lense.png"},
        {c.closedEyes, 8, "selection scene/character 1/close-eyes.png"},
        {c.lips, 10, "selection scene/character 1/lips.png"},
    };
    for (const auto& p : parts) {
        SCOPED_TRACE(p.picture);
        // Stops before the part is dereferenced below, since a companion may have no lips.
        ASSERT_NE(p.part, nullptr);
        EXPECT_EQ(p.part->getParent(), c.body);
        EXPECT_EQ(p.part->getLocalZOrder(), p.z);
        EXPECT_EQ(p.part->getPicturePath(), p.picture);
    }
    // Both behind the body, the pupils over the white of the eyes.
    const auto& order = c.body->getChildren();
    // Eye ball and lens share z -8, so z cannot tell which is in front; their order in the child
    // list does.
    EXPECT_LT(std::find(order.begin(), order.end(), c.eyeBall),
              std::find(order.begin(), order.end(), c.lens));
}

TEST_F(CompanionTest, TitleFaceLeavesTheLipsToTheTitleScene) {
    CompanionOptions o;
    o.body = "main page/character/character.png";
    o.position = {189.29626f, 141.99998f};
    o.face = FaceSet::Title;
    const Companion c = buildRunning(o);
    EXPECT_EQ(c.lips, nullptr);
    // The three are eye ball, lens and closed eyes; a fourth child would mean that lips had been
    // added after all.
    EXPECT_EQ(c.body->getChildrenCount(), 3u);
    EXPECT_EQ(c.lens->getPicturePath(), "main page/character/lense.png");
    EXPECT_EQ(c.lens->getPosition(), engine::Vec2(189.29633f, 836));
}

TEST_F(CompanionTest, ChosenCharacterWearsTheFirstCharactersFace) {
    const ScopedValue<int> chosen{SelectionScene::GirlSelected, 2};
    const Companion c = buildRunning(Companion::chosen({98.028625f, 217.99997f}));

    EXPECT_EQ(c.body->getPicturePath(), "selection scene/character 2/character.png");
    EXPECT_EQ(c.eyeBall->getPicturePath(), "selection scene/character 1/eye-ball1.png");
    EXPECT_EQ(c.lips->getPicturePath(), "selection scene/character 1/lips.png");
    EXPECT_EQ(c.body->getLocalZOrder(), 20);
    EXPECT_FLOAT_EQ(c.body->getScale(), 0.8f);
    // This scale multiplies with the body's, so on the layer the eye ball shows at 0.8 * 1.05 =
    // 0.84 of its size.
    EXPECT_FLOAT_EQ(c.eyeBall->getScale(), 1.05f);  // the eye ball alone
    EXPECT_FLOAT_EQ(c.lens->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(c.closedEyes->getScale(), 1.0f);
}

TEST_F(CompanionTest, NormalBlinkOpensForThreeSecondsFirst) {
    const Companion c = buildRunning(leftOfChoice());
    // The samples fit a cycle of 3 s open and 0.3 s closed: shut from 3.0 to 3.3 s and again from
    // 6.3 to 6.6 s. They keep clear of the switching moments, so a frame more or less does not
    // matter.
    const struct {
        float at;
        bool closed;
    } samples[] = {{0.1f, false}, {1.5f, false}, {2.9f, false}, {3.1f, true}, {3.25f, true},
                   {3.4f, false}, {6.2f, false}, {6.4f, true},  {6.7f, false}};
    for (const auto& s : samples) {
        advanceTo(s.at);
        EXPECT_EQ(eyesClosed(c), s.closed) << "at " << s.at << " s";
    }
}

TEST_F(CompanionTest, StartingClosedBlinksFirst) {
    CompanionOptions o = leftOfChoice();
    o.blink = Blink::StartingClosed;
    const Companion c = buildRunning(o);
    // The same rhythm with the closed part first: shut until about 0.3 s, open for 3 s, then shut
    // again from about 3.3 to 3.6 s.
    const struct {
        float at;
        bool closed;
    } samples[] = {{0.1f, true},  {0.25f, true}, {0.4f, false}, {2.9f, false},
                   {3.2f, false}, {3.4f, true},  {3.7f, false}};
    for (const auto& s : samples) {
        advanceTo(s.at);
        EXPECT_EQ(eyesClosed(c), s.closed) << "at " << s.at << " s";
    }
}

struct LookCase {
    Look look;
    // Signed, in body units: the second glance goes equally far to the other side, so -5 means
    // first x - 5 and later x + 5.
    float firstSide;  // the offset of the first glance
};

// CompanionTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CompanionLookTest : public CompanionTest, public ::testing::WithParamInterface<LookCase> {};

// Glances held at exact offsets, and the lens back exactly at its start in every rest, however
// many 20-s cycles have run.
TEST_P(CompanionLookTest, LensNeverDrifts) {
    CompanionOptions o = leftOfChoice();
    o.look = GetParam().look;
    const Companion c = buildRunning(o);
    // Has to be read before any frame runs, because the look starts moving the lens at once.
    const engine::Vec2 start = c.lens->getPosition();
    const engine::Vec2 first(start.x + GetParam().firstSide, start.y);
    const engine::Vec2 second(start.x - GetParam().firstSide, start.y);
    // Cycle 10 starts at 200 s. An error left behind by each cycle would have added up ten times
    // by then and fail the exact comparisons.
    for (int cycle : {0, 1, 9, 10}) {  // the first, the second, and the ones around 200 s
        SCOPED_TRACE(cycle);
        const double t0 = 20.0 * cycle;
        advanceTo(t0 + 0.5f);
        // Half a second in, the lens is half-way, 2.5 units from the start. It is still moving, so
        // this check alone has a tolerance.
        EXPECT_NEAR(c.lens->getPositionX(), start.x + GetParam().firstSide / 2, 0.1f);
        advanceTo(t0 + 2.5f);
        // Held positions are compared exactly, without a tolerance, as even a tiny remainder would
        // grow with every cycle.
        EXPECT_EQ(c.lens->getPosition(), first);
        advanceTo(t0 + 6);
        EXPECT_EQ(c.lens->getPosition(), start);
        advanceTo(t0 + 10);
        EXPECT_EQ(c.lens->getPosition(), second);
        advanceTo(t0 + 14);
        EXPECT_EQ(c.lens->getPosition(), start);
        // Six frames before the next cycle, the lens must still be resting at its start.
        advanceTo(t0 + 19.9);
        EXPECT_EQ(c.lens->getPosition(), start);
    }
}

INSTANTIATE_TEST_SUITE_P(BothDirections, CompanionLookTest,
                         ::testing::Values(LookCase{Look::Normal, -5},
                                           LookCase{Look::Mirrored, 5}));

// Where a companion stands and what it wears, as a stage's set-up leaves it.
struct Placed {
    // The defaults describe the left companion of the choice screen, so a case names only what
    // differs. Designated initialisers have to follow the order of these fields.
    const char* stage;
    int character = 1;  // SelectionScene::GirlSelected while the stage is built
    const char* body;
    engine::Vec2 at;
    int z = 8;
    float scale = 1;
    bool titleFace = false;
    float eyeBallScale = 1;
    bool startsClosed = false;
    float firstGlance = -5;  // the lens's first move, in body units
};

// The two face sets: eye ball, lens, closed eyes and lips, in the body's space. The title face
// has no lips of its own.
struct FacePart {
    // The place is in the body's space, so it holds wherever the body stands and whatever its
    // scale.
    const char* picture;
    engine::Vec2 at;
    int z;
};
// The entries must keep the order eye ball, lens, closed eyes, lips, because rowsOf matches them
// to the companion's sprites by index.
const std::vector<FacePart> titleFace = {
    {"main page/character/eye-ball.png", {190.98654f, 835.9999f}, -8},
    {"main page/character/lense.png", {189.29633f, 836}, -8},
    {"main page/character/close-eyes.png", {189.29626f, 837.9999f}, 8},
};
const std::vector<FacePart> choiceFace = {
    {"selection scene/character 1/eye-ball1.png", {101.40918f, 467.9999f}, -8},
    {"selection scene/character 1/lense.png", {101.408966f, 468}, -8},
    {"selection scene/character 1/close-eyes.png", {101.409f, 465.99988f}, 8},
    {"selection scene/character 1/lips.png", {101.4084f, 431.99976f}, 10},
};

std::vector<layout::Row> rowsOf(const Companion& c, const engine::Node* stage, const Placed& p) {
    // The body is placed on the stage and the face parts on the body, so their parents differ.
    std::vector<layout::Row> rows = {
        {.name = "body",
         .node = c.body,
         .picture = p.body,
         .position = p.at,
         .z = p.z,
         .scale = p.scale,
         .parent = stage},
    };
    const engine::Sprite* parts[] = {c.eyeBall, c.lens, c.closedEyes, c.lips};
    const char* names[] = {"eye ball", "lens", "closed eyes", "lips"};
    const std::vector<FacePart>& face = p.titleFace ? titleFace : choiceFace;
    // Bounded by the face set and not by the sprite array: the title face has three entries, so
    // its null lips are never reached.
    for (std::size_t i = 0; i < face.size(); ++i) {
        rows.push_back({.name = names[i],
                        .node = parts[i],
                        .picture = face[i].picture,
                        .position = face[i].at,
                        .z = face[i].z,
                        .scale = i == 0 ? p.eyeBallScale : 1,
                        .parent = c.body});
    }
    return rows;
}

class EveryCompanionTest : public CompanionTest {
  protected:
    using Built = std::pair<const engine::Node*, const Companion*>;
    // Starts stage T and gives its companion `member`.
    template <class T, class Owner>
    std::function<Built()> built(Companion Owner::*member) {
        // Nothing is built yet when this returns. The stage starts only when the function is
        // called, which lets the test reset the control and choose the character first. Owner is
        // deduced apart from T, so the companion may also be declared in a base class of the
        // stage.
        return [this, member] {
            T* stage = start<T>();
            // The companion is a member of the stage, so this pointer is good only as long as that
            // stage lives.
            return Built{stage, &(stage->*member)};
        };
    }
    // No value is given here, since each case sets its own character before building.
    ScopedValue<int> chosen{SelectionScene::GirlSelected};
};

// Every companion of the game, built by its own stage: its parts before the first frame, then
// the blink's and the look's first steps.
TEST_F(EveryCompanionTest, StandsWhereItsStagePutsIt) {
    const struct {
        Placed placed;
        std::function<Built()> build;
    } cases[] = {
        {{.stage = "title",
          .body = "main page/character/character.png",
          .at = {189.29626f, 141.99998f},
          .titleFace = true},
         built<MainScene>(&MainScene::titleCharacter)},
        {{.stage = "choice, left",
          .body = "selection scene/character 1/character.png",
          .at = {211.26804f, 277.99997f}},
         built<SelectionScene>(&SelectionScene::leftCharacter)},
        {{.stage = "choice, right",
          .body = "selection scene/character 2/1.png",
          .at = {669.29614f, 276},
          .startsClosed = true,
          .firstGlance = 5},
         built<SelectionScene>(&SelectionScene::rightCharacter)},
        {{.stage = "washing",
          .character = 2,
          .body = "selection scene/character 2/character.png",
          .at = {67.60608f, 124},
          .z = 20,
          .scale = 0.8f,
          .eyeBallScale = 1.05f},
         built<WashScene>(&WashScene::companion)},
        {{.stage = "dryer",
          .character = 2,
          .body = "selection scene/character 2/character.png",
          .at = {98.028625f, 217.99997f},
          .z = 20,
          .scale = 0.8f,
          .eyeBallScale = 1.05f},
         built<DrierScene>(&DrierScene::companion)},
        {{.stage = "white clothes line",
          .body = "selection scene/character 1/character.png",
          .at = {98.028625f, 217.99997f},
          .z = 20,
          .scale = 0.8f,
          .eyeBallScale = 1.05f},
         built<ClotheswhiteDryScene>(&ClotheswhiteDryScene::companion)},
        {{.stage = "coloured clothes line",
          .character = 2,
          .body = "selection scene/character 2/character.png",
          .at = {98.028625f, 217.99997f},
          .z = 20,
          .scale = 0.8f,
          .eyeBallScale = 1.05f},
         built<ClothesDryScene>(&ClothesDryScene::companion)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placed.stage);
        // The order counts: clear away the former stage, choose the character, then build, because
        // the body picture depends on the choice at build time.
        resetControl();
        SelectionScene::GirlSelected = c.placed.character;
        const auto [stage, companion] = c.build();
        ASSERT_NE(stage, nullptr);
        layout::expectLayout(rowsOf(*companion, stage, c.placed));
        // Taken before the first frame, as the reference for the glance below.
        const float lensX = companion->lens->getPositionX();
        advance(0.1f);
        // At 0.1 s only a companion that starts closed has its lids down; the normal blink first
        // shuts at about 3 s.
        EXPECT_EQ(companion->closedEyes->getOpacity(), c.placed.startsClosed ? 255 : 0);
        // Brings the total to 2 s, when the first glance has arrived and is being held, so the
        // full 5 units can be expected.
        advance(1.9f);
        EXPECT_FLOAT_EQ(companion->lens->getPositionX(), lensX + c.placed.firstGlance);
    }
}

}  // namespace
