// Reference counting, the autorelease pool, RefArray, asset paths, random numbers, geometry.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>

#include "engine/core/AssetPath.h"
#include "engine/core/Random.h"
#include "engine/core/RefArray.h"
#include "engine/scene/Node.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class CoreTest : public EngineFixture {};

TEST_F(CoreTest, CreateHandsTheObjectToThePoolWhichReleasesItAtTheEndOfTheFrame) {
    // Other objects may already be alive, so the test compares against this count and not against
    // zero.
    const std::size_t before = Ref::liveCount();
    Node* kept = Node::create();
    Node* dropped = Node::create();
    EXPECT_TRUE(AutoreleasePool::instance().contains(kept));
    // The second reference, beside the pool's. The frame then takes the pool's reference from both
    // nodes: kept goes from 2 to 1 and lives, dropped from 1 to 0 and is destroyed.
    RefPtr<Node> holder(kept);
    EXPECT_EQ(kept->referenceCount(), 2u);
    frames(1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    EXPECT_EQ(Ref::liveCount(), before + 1) << "the unheld node is gone";
    (void)dropped;
}

TEST_F(CoreTest, ObjectsAutoreleasedWhileDrainingWaitForTheNextDrain) {
    struct Handing : Ref {
        // Runs inside drain(), when the pool lets go of the last reference, so the pool must cope
        // with growing while it empties. The new node is left for the next drain, hence size 1 and
        // then 0.
        ~Handing() override { Node::create(); }  // hands a new object to the draining pool
    };
    (new Handing)->autorelease();
    AutoreleasePool::instance().drain();
    EXPECT_EQ(AutoreleasePool::instance().size(), 1u);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(CoreTest, RefPtrOwnsOneReference) {
    RefPtr<Node> a(Node::create());
    RefPtr<Node> b = a;
    EXPECT_EQ(a->referenceCount(), 3u);  // pool, a, b
    // A move hands over b's reference without adding one: the three are now the pool, a and c, and
    // b is empty.
    RefPtr<Node> c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(a->referenceCount(), 3u);
    c.reset();
    EXPECT_EQ(a->referenceCount(), 2u);
}

TEST_F(CoreTest, RefArrayHoldsOneReferencePerSlotAndRemovesTheFirstMatch) {
    RefPtr<RefArray> array(RefArray::createWithCapacity(4));
    RefPtr<Node> a(Node::create()), b(Node::create());
    // Lets the pool drop its references, so the counts below come from the RefPtrs and the array's
    // slots alone.
    frames(1);
    array->addObject(a.get());
    array->addObject(b.get());
    array->addObject(a.get());
    EXPECT_EQ(array->count(), 3u);
    // One for the RefPtr and one for each of the two slots that hold a.
    EXPECT_EQ(a->referenceCount(), 3u);
    // Takes out slot 0 only and closes the gap: a, b, a becomes b, a. The later a keeps its slot
    // and its reference.
    array->removeObject(a.get());
    ASSERT_EQ(array->count(), 2u);
    EXPECT_EQ(array->objectAtIndex(0), b.get());
    EXPECT_EQ(array->objectAtIndex(1), a.get());
    EXPECT_EQ(array->objectAtIndex(2), nullptr);
    array->removeObject(Node::create());  // absent: nothing happens
    array->addObject(nullptr);
    EXPECT_EQ(array->count(), 2u);
    EXPECT_EQ(logsContaining("addObject with null"), 1u);
    // The pool gave up the array in the frame above, so this drops its last reference, and the
    // array releases what its slots held.
    array.reset();
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_EQ(b->referenceCount(), 1u);
}

struct PathCase {
    const char* path;
    bool allowed;
};

// EngineFixture serves as the test base here, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test.
class AssetPathTest : public EngineFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(AssetPathTest, StaysInsideTheAssetRoot) {
    setAssetRoot("/data/assets");
    const std::optional<std::string> full = resolveAssetPath(GetParam().path);
    EXPECT_EQ(full.has_value(), GetParam().allowed);
    if (full) {
        // An accepted path is joined to the root as it stands, not normalised: "./x.png" becomes
        // "/data/assets/./x.png".
        EXPECT_EQ(*full, std::string("/data/assets/") + GetParam().path);
    } else {
        EXPECT_EQ(logsContaining("asset: refusing path"), 1u);
    }
    // The root is shared by the whole process, so it is put back for the tests that follow.
    setAssetRoot("assets");
}

// Dots matter only as a whole component: "a..b" is an ordinary name, while ".." is refused
// wherever it stands, even in "dry/..", which would not leave the root.
INSTANTIATE_TEST_SUITE_P(
    Paths, AssetPathTest,
    ::testing::Values(PathCase{"main page/bg.png", true}, PathCase{"button/next (1).png", true},
                      PathCase{"a..b/c..png", true}, PathCase{"./x.png", true}, PathCase{"", false},
                      PathCase{"/etc/passwd", false}, PathCase{"../secret.png", false},
                      PathCase{"dry/../../x.png", false}, PathCase{"dry/..", false}),
    [](const auto& info) {
        // Test names allow letters, digits and underscores only.
        std::string name = std::to_string(info.index) + "_";
        // Different paths can turn into the same letters and underscores, so the index in front
        // keeps names unique: "/etc/passwd", the sixth case, becomes "5__etc_passwd".
        for (const char ch : std::string(info.param.path)) name += std::isalnum(ch) ? ch : '_';
        return name;
    });

// The C library would read "a/.." and stop: the parent check never saw that component.
TEST_F(CoreTest, AnAssetPathHoldingANulByteIsRefused) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length of 11 characters. As a plain C string the path would end
    // after "a/.." and the NUL would not reach the check.
    EXPECT_FALSE(resolveAssetPath("a/..\0/b.png"sv));
    EXPECT_FALSE(resolveAssetPath("x.png\0"sv));
    EXPECT_EQ(logsContaining("asset: refusing path 'a/..'"), 1u);
}

TEST_F(CoreTest, RandomIntegersCoverTheInclusiveRangeAndReplayFromASeed) {
    seedRandom(42);
    std::set<int> seen;
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        const int v = randomInt(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
        seen.insert(v);
        first.push_back(v);
    }
    // All five values from 3 to 7 turned up, so both ends of the range can be drawn.
    EXPECT_EQ(seen.size(), 5u);
    seedRandom(42);
    for (int v : first) ASSERT_EQ(randomInt(3, 7), v);
    EXPECT_EQ(randomInt(5, 5), 5);
    // Bounds given in the wrong order still draw from 1 to 9.
    const int swapped = randomInt(9, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 9);
}

// Twenty draws of 1..6 from two fresh seeds agree by chance once in 6^20.
TEST_F(CoreTest, FreshSeedsGiveDifferentRunsAndAGivenSeedRepeats) {
    auto draws = [](std::uint32_t seed) {
        seedRandom(seed);
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(randomInt(1, 6));
        return v;
    };
    const std::uint32_t a = freshSeed(), b = freshSeed();
    EXPECT_NE(a, b);
    EXPECT_NE(draws(a), draws(b));
    EXPECT_EQ(draws(a), draws(a));
}

TEST_F(CoreTest, TransformsComposeAndInvert) {
    AffineTransform rotate{0, -1, 1, 0, 0, 0};  // 90 degrees clockwise
    AffineTransform move = AffineTransform::translation(10, 20);
    // The right-hand transform acts first: (1, 0) turns to (0, -1) and moves to (10, 19). In the
    // other order the result would be (20, -11).
    const Vec2 p = (move * rotate).apply(Vec2(1, 0));  // rotate first, then move
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 19, 1e-5);
    const AffineTransform both = move * rotate * AffineTransform{2, 0, 0, 3, 5, 7};
    // Scaling with its offset takes (3.5, -2) to (12, 1), the turn to (1, -12) and the move to
    // (11, 8); the inverse has to lead back from there.
    const Vec2 back = both.inverted().apply(both.apply(Vec2(3.5f, -2)));
    EXPECT_NEAR(back.x, 3.5f, 1e-4);
    EXPECT_NEAR(back.y, -2, 1e-4);
    const Rect box = rotate.apply(Rect(0, 0, 4, 2));
    // The corners turn to (0, 0), (0, -4), (2, 0) and (2, -4). The result is the upright box
    // around them, with its origin at the lowest x and y.
    EXPECT_EQ(box, Rect(0, -4, 2, 4));
}

TEST_F(CoreTest, RectEdgesCountAsInsideAndTouching) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_FALSE(r.containsPoint({10.01f, 5}));
    // The two rectangles share just the corner point (10, 10), and that counts as touching.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
}

TEST_F(CoreTest, LogLinesReachTheSinkWithTagAndPriority) {
    std::vector<std::pair<LogPriority, std::string>> lines;
    LogSink outer = setLogSink([&](LogPriority p, std::string_view tag, std::string_view text) {
        lines.emplace_back(p, std::string(tag) + "|" + std::string(text));
    });
    log(LogPriority::Debug, "main", "engine_app_init");
    log("node: something");
    // The sink writes to a local vector, so the earlier one goes back before the test can return.
    setLogSink(outer);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::make_pair(LogPriority::Debug, std::string("main|engine_app_init")));
    EXPECT_EQ(lines[1], std::make_pair(LogPriority::Info, std::string("engine|node: something")));
}

}  // namespace
