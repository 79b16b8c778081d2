// The scanner the manifest test trusts: which literals count as paths, how series expand, and
// that a series without a rule is reported rather than skipped.
#include <gtest/gtest.h>

#include <vector>

#include "tests/assets/source_scan.h"

using assetscan::ScanResult;
using assetscan::SeriesRule;

namespace {

// Feeds short C++ snippets to scanSource and checks the paths, folders, lines and problems that
// come out. The table of cases covers one snippet each through a parameterized test, and the plain
// tests below it look at whole folders, line numbers and unused rules. They all share this small
// rule table, and each starts from an empty ScanResult because scanSource only adds to it. The
// third rule has its number in the middle of the path, the other two just before the extension.
const std::vector<SeriesRule> rules = {
    {"light ani/", ".png", 1, 3},
    {"loading scene/bg/", ".png", 1, 2},
    {"selection scene/character ", "/character.png", 1, 2},
};

// One snippet with its full expected outcome: paths must list everything found, and a null problem
// means that none may be reported.
struct Case {
    const char* name;
    const char* source;
    std::vector<std::string> paths;
    const char* problem = nullptr;  // part of the one problem expected, if any
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// In a series case the paths are the whole expansion: "light ani/" gives 1 to 3 although the
// snippet says only n. A case without a rule expects no paths and one problem.
const Case cases[] = {
    {"PlainLiteral", "auto* s = Sprite::create(\"main page/bg.png\");", {"main page/bg.png"}},
    {"AllKinds",
     "f(\"a.mp3\"); f(\"b.wav\"); f(\"c.plist\"); f(\"fonts/d.ttf\"); f(\"e.txt\");",
     {"a.mp3", "b.wav", "c.plist", "fonts/d.ttf"}},
    {"CommentsSkipped",
     "// \"old/one.png\"\n/* \"older/two.png\n \"x/\" */ f(\"kept.png\");",
     {"kept.png"}},
    {"AdjacentLiteralsJoin", "f(\"main \"\n  \"page/bg.png\");", {"main page/bg.png"}},
    {"QuotesInCharsAndEscapes",
     "char q = '\"'; char b = '\\\\'; f(\"say \\\"hi\\\" to.png\"); f(\"z.png\");",
     {"say \"hi\" to.png", "z.png"}},
    {"DigitSeparator", "int n = 1'000; f(\"after.png\");", {"after.png"}},
    {"RawString", "f(R\"x(a \"quoted\" b)x\"); f(R\"(raw.png)\");", {"raw.png"}},
    {"PathsLeavingTheRootStayPaths",
     "f(\"../up.png\"); f(\"/abs.png\");",
     {"../up.png", "/abs.png"}},
    {"UrlIgnored", "open(\"https://example.org/a/\"); open(\"https://h/x.png\");", {}},
    {"SeriesJoinedInPlace",
     "f(\"light ani/\" + std::to_string(n) + \".png\");",
     {"light ani/1.png", "light ani/2.png", "light ani/3.png"}},
    {"SeriesFolderInAVariable",
     "const char* d = on ? \"light ani/\" : \"light ani/\";\nreturn d + std::to_string(n) + "
     "\".png\";",
     {"light ani/1.png", "light ani/2.png", "light ani/3.png"}},
    {"SeriesThroughAHelper",
     "Sprite::create(numbered(\"loading scene/bg/\", randomInt(1, 2)));",
     {"loading scene/bg/1.png", "loading scene/bg/2.png"}},
    {"FormatString",
     "format(\"loading scene/bg/%d.png\", n);",
     {"loading scene/bg/1.png", "loading scene/bg/2.png"}},
    {"NumberInTheMiddle",
     "return \"selection scene/character \" + std::to_string(c) + \"/character.png\";",
     {"selection scene/character 1/character.png", "selection scene/character 2/character.png"}},
    {"PrefixWithoutRule",
     "f(\"rack cloth/\" + std::to_string(n) + \".png\");",
     {},
     "\"rack cloth/\" starts a path"},
    {"FolderWithoutRule", "const char* d = \"boxes/\";", {}, "\"boxes/\" starts a path"},
    {"FormatWithoutRule",
     "\n\nformat(\"characterincar/%d.png\", n);",
     {},
     "x.cpp:3: the format string \"characterincar/%d.png\""},
    {"SuffixWithoutRule", "f(std::to_string(n) + \"/face.png\");", {}, "\"/face.png\" ends"},
    {"LogLinesAreNotSeries", "log(\"stage: cannot load \" + path); f(\"%d\");", {}},
};

class ScanSource : public testing::TestWithParam<Case> {};

// "x.cpp" is the file name that turns up in problem texts. FormatWithoutRule has two newlines
// ahead of its literal and so expects "x.cpp:3:".
TEST_P(ScanSource, FindsThePathsAndReportsUncoveredSeries) {
    const Case& c = GetParam();
    ScanResult out;
    assetscan::scanSource(c.source, "x.cpp", rules, out);
    std::vector<std::string> found;
    // The keys of a map are unique and sorted. A prefix named twice, as in
    // SeriesFolderInAVariable, still gives each path once, and expected has to be sorted before
    // comparing.
    for (const auto& [path, uses] : out.paths) found.push_back(path);
    std::vector<std::string> expected = c.paths;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    if (c.problem) {
        // ASSERT stops here when there is no problem, so problems[0] below is not read from an
        // empty vector. Exactly one also means that the ".png" after an uncovered prefix adds no
        // second report.
        ASSERT_EQ(out.problems.size(), 1u) << testing::PrintToString(out.problems);
        EXPECT_NE(out.problems[0].find(c.problem), std::string::npos) << out.problems[0];
    } else {
        EXPECT_TRUE(out.problems.empty()) << testing::PrintToString(out.problems);
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ScanSource, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// A stage's picture list names whole folders; they are no series to expand.
TEST(ScanSourceFolders, AFolderWithAStarIsAWholeFolderNotASeries) {
    ScanResult out;
    assetscan::scanSource("List l = {\"boxes/*\", \"a.png\",\n \"paking scene/belt/*\"};", "s.cpp",
                          rules, out);
    EXPECT_TRUE(out.problems.empty()) << testing::PrintToString(out.problems);
    ASSERT_EQ(out.folders.size(), 2u);
    EXPECT_EQ(out.folders["boxes/"][0].line, 1);
    EXPECT_EQ(out.folders["paking scene/belt/"][0].line, 2);
    EXPECT_EQ(out.paths.count("a.png"), 1u);
    // count looks without inserting; operator[] would create the key it is asked about.
    EXPECT_EQ(out.paths.count("boxes/*"), 0u);
}

TEST(ScanSourceUses, PointAtTheLineOfTheLiteral) {
    ScanResult out;
    assetscan::scanSource("a();\n/* x\n y */\nf(\"light ani/\" +\n n);\ng(\"p.png\");", "s.cpp",
                          rules, out);
    // Checked before indexing, as operator[] gives an empty vector for a path that was not found.
    ASSERT_EQ(out.paths["light ani/2.png"].size(), 1u);
    EXPECT_EQ(out.paths["light ani/2.png"][0].line, 4);
    ASSERT_EQ(out.paths["p.png"].size(), 1u);
    EXPECT_EQ(out.paths["p.png"][0].line, 6);
    EXPECT_EQ(out.paths["p.png"][0].file, "s.cpp");
}

TEST(ScanSourceUses, RulesNoSourceUsesAreReported) {
    ScanResult out;
    // The prefix joined to n is enough to mark rule 0 as used, although no ".png" follows.
    assetscan::scanSource("f(\"light ani/\" + n);", "s.cpp", rules, out);
    assetscan::reportUnusedRules(rules, out);
    // Rules 1 and 2 remain and are reported in table order, so the two checks below can rely on
    // their positions.
    ASSERT_EQ(out.problems.size(), 2u);
    EXPECT_NE(out.problems[0].find("\"loading scene/bg/\""), std::string::npos);
    EXPECT_NE(out.problems[1].find("\"selection scene/character \""), std::string::npos);
}

}  // namespace
