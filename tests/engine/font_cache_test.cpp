// Text rendered by the font cache: lines laid out by alignment, failures logged once per font.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/AssetPath.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/media/FontCache.h"
#include "engine/scene/TextLabel.h"

using namespace engine;

namespace {

#ifndef SUDSBURY_SOURCE_ASSETS
#define SUDSBURY_SOURCE_ASSETS "assets"
#endif

class FontCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        // There is no break, so the last path that exists wins: DejaVu Sans where it is installed,
        // otherwise Marker Felt.
        for (const char* c : {SUDSBURY_SOURCE_ASSETS "/fonts/Marker Felt.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
            if (std::filesystem::exists(c)) font = c;
        if (font.empty()) GTEST_SKIP() << "no TrueType font on this machine";
        // The font's own folder becomes the asset root, which is why the tests name the font by
        // its file name alone.
        setAssetRoot(font.parent_path().string());
    }
    void TearDown() override {
        // The cache and the pool outlive each test, so both are emptied here; otherwise one test's
        // fonts and textures would still be there in the next.
        FontCache::instance().removeAll();
        AutoreleasePool::instance().drain();
    }
    Texture* render(const std::string& text, TextAlignment a) {
        return FontCache::instance().renderText(font.filename().string(), 40, text,
                                                {255, 255, 255, 255}, a);
    }
    // The first and last columns with ink in the rows [top, bottom).
    static std::pair<int, int> inkColumns(const Texture& t, int top, int bottom) {
        // Rows without ink give {width, -1}, with first greater than last, and so fail the edge
        // checks of the callers.
        int first = t.width(), last = -1;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.pixels()[(std::size_t(y) * t.width() + x) * 4 + 3] > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
    std::filesystem::path font;
};

TEST_F(FontCacheTest, ShortLinesSitLeftCentredOrRight) {
    // A narrow line over a wide one: the wide line sets the picture's width, which leaves the
    // short one room to move with the alignment.
    const std::string text = "ii\nWWWWWWWW";
    struct Case {
        TextAlignment alignment;
        const char* name;
    };
    std::vector<std::pair<int, int>> shortLine;
    for (Case c : {Case{TextAlignment::Left, "left"}, Case{TextAlignment::Center, "center"},
                   Case{TextAlignment::Right, "right"}}) {
        Texture* t = render(text, c.alignment);
        ASSERT_NE(t, nullptr) << c.name;
        // The halves stop two rows short of the middle on either side, so ink close to the border
        // between the lines is not counted for the wrong one.
        auto [first, last] = inkColumns(*t, 0, t->height() / 2 - 2);
        auto [wideFirst, wideLast] = inkColumns(*t, t->height() / 2 + 2, t->height());
        EXPECT_LT(wideFirst, 10) << "the long line fills the width";
        EXPECT_GT(wideLast, t->width() - 10);
        shortLine.emplace_back(first, last);
    }
    EXPECT_LT(shortLine[0].first, 10) << "left";
    int centre = (shortLine[1].first + shortLine[1].second) / 2;
    Texture* any = render(text, TextAlignment::Center);
    // The middle of the short line's ink must lie within 6 pixels of the picture's middle. Glyphs
    // have uneven side margins, so an exact match cannot be expected.
    EXPECT_NEAR(centre, any->width() / 2, 6) << "centre";
    EXPECT_GT(shortLine[2].second, any->width() - 10) << "right";
}

TEST_F(FontCacheTest, LinesStackWithTheFontsLineSkip) {
    Texture* one = render("Ag", TextAlignment::Left);
    Texture* three = render("Ag\n\nAg", TextAlignment::Left);
    ASSERT_TRUE(one && three);
    // The empty middle line must take up its full height. If it were dropped, the picture would be
    // only about two lines tall.
    EXPECT_GT(three->height(), 2 * one->height());
    EXPECT_LE(three->height(), 3 * one->height() + 4);
}

TEST_F(FontCacheTest, LabelContentIsTheRenderedText) {
    TextLabel* label = TextLabel::create("Hello", font.filename().string(), 30);
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), label->getTexture()->contentSize());
    EXPECT_GT(label->getContentSize().width, 30);
}

TEST_F(FontCacheTest, EmptyTextAndMissingFontsGiveNoTexture) {
    EXPECT_EQ(render("", TextAlignment::Center), nullptr);
    std::vector<std::string> lines;
    LogSink old = setLogSink(
        [&](LogPriority, std::string_view, std::string_view text) { lines.emplace_back(text); });
    // Three tries with the same missing font: each returns null, but only the first may log.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            FontCache::instance().renderText("fonts/none.ttf", 20, "x", {}, TextAlignment::Left),
            nullptr);
    // Restored before the ASSERT, which can leave the test early while the sink still points at
    // the local vector.
    setLogSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("fonts/none.ttf"), std::string::npos);
}

}  // namespace
