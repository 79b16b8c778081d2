// The game as a packager installs it: `cmake --install` into a temporary prefix once, then the
// installed program run headless from another folder, the desktop entry and metadata through
// their validators, the icons at every size and the man page against the program's options.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "tests/support/ShellRun.h"

namespace fs = std::filesystem;
using testsupport::Outcome;
using testsupport::quote;
using testsupport::readFile;

namespace {

// Asks the shell whether it can find the tool and throws the output away, so the exit status alone
// decides. The name goes into the command unquoted and must be a plain word.
bool have(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " > /dev/null 2>&1").c_str()) == 0;
}

// All tests of this fixture share one installed tree, made once for the suite. A test that changes
// something under the prefix has to put it back before the next one runs.
class Installed : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps two runs at the same time apart, and the removal below clears what
        // an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("sudsbury-install-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // This folder must exist before the first run(), which changes into it; creating it
        // creates the root as well.
        fs::create_directories(root / "elsewhere");
        prefix = root / "prefix";
        // The outcome is stored, not asserted, here. SetUp() looks at it before each test, so a
        // failed installation stops every test of the fixture with the installer's own output.
        installed = run(quote(CMAKE_COMMAND) + " --install " + quote(SUDSBURY_BUILD_DIR) +
                        " --prefix " + quote(prefix.string()));
    }
    static void TearDownTestSuite() { fs::remove_all(root); }
    void SetUp() override { ASSERT_EQ(installed.exitCode, 0) << installed.output; }

    // Runs a shell command from the folder that is neither the prefix nor the build tree.
    static Outcome run(const std::string& command) {
        // Joining with && means the command does not start if the folder cannot be entered.
        // Relative paths in a command, such as tree.json, therefore land in "elsewhere".
        return testsupport::runShell(
            "cd " + quote((root / "elsewhere").string()) + " && " + command, root / "output.txt");
    }
    static Outcome game(const std::string& args) {
        // The variable is removed from the environment so that a value set by whoever runs the
        // tests cannot steer the program to other assets. The arguments are left unquoted for the
        // shell to split.
        return run("env -u SUDSBURY_ASSETS " + quote((prefix / "bin/sudsbury").string()) + " " +
                   args);
    }
    static fs::path share(const std::string& rel) { return prefix / "share" / rel; }

    static inline fs::path root, prefix;
    static inline Outcome installed;
};

TEST_F(Installed, PlaysHeadlessFromAnotherFolderOnItsOwnAssets) {
    Outcome r = game("--headless --seconds 1 --dump tree.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    nlohmann::json tree =
        nlohmann::json::parse(readFile(root / "elsewhere/tree.json"), nullptr, false);
    EXPECT_EQ(tree["stage"], "MainScene") << "the title scene, drawn from installed pictures";
    EXPECT_EQ(r.output.find("cannot load"), std::string::npos) << r.output;

    // Without its share/sudsbury it says where it looked: its prefix, and no source tree.
    fs::rename(share("sudsbury/.sudsbury-assets"), share("sudsbury/marker"));
    r = game("--headless --frames 1");
    // The marker gets its name back before the results are examined, because the other tests use
    // the same prefix.
    fs::rename(share("sudsbury/marker"), share("sudsbury/.sudsbury-assets"));
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find((prefix / "bin/assets").string()), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(share("sudsbury").string()), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(SUDSBURY_SOURCE_ASSETS), std::string::npos) << r.output;
    // The added null byte ends the searched text where a C string would end. With "/src/assets",
    // the binary may hold "/src/assets/x.png" without a match, while the bare folder path as a
    // stored string is found.
    EXPECT_EQ(readFile(prefix / "bin/sudsbury").find(SUDSBURY_SOURCE_ASSETS + std::string(1, '\0')),
              std::string::npos)
        << "the installed program carries no path into the source tree";
}

TEST_F(Installed, DesktopEntryAndMetadataPassTheirValidators) {
    const fs::path entry = share("applications/" SUDSBURY_APP_ID ".desktop"),
                   metainfo = share("metainfo/" SUDSBURY_APP_ID ".metainfo.xml");
    ASSERT_TRUE(fs::exists(entry));
    ASSERT_TRUE(fs::exists(metainfo));
    const std::string text = readFile(entry);
    // The line breaks on both sides demand the whole line, so "Exec=sudsbury --mute" would not
    // satisfy the second text. The keywords are matched by the start of their line alone.
    for (const char* line : {"\nIcon=" SUDSBURY_APP_ID "\n", "\nExec=sudsbury\n", "\nKeywords="})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_NE(readFile(metainfo).find("<launchable type=\"desktop-id\">" SUDSBURY_APP_ID
                                      ".desktop</launchable>"),
              std::string::npos);
    // The skip leaves the test here, after the checks on the files' text, so those count even on a
    // machine without the validators.
    if (!have("desktop-file-validate") || !have("appstreamcli"))
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is not installed (tools/test "
                        "installs them)";
    Outcome desktop = run("desktop-file-validate " + quote(entry.string()));
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
    // The exit code alone is not enough, since the validator can print hints and still report
    // success.
    EXPECT_EQ(desktop.output, "") << "not even a hint";
    Outcome appstream = run("appstreamcli validate --no-net --strict " + quote(metainfo.string()));
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output;
}

TEST_F(Installed, IconsAtEveryThemeSizeAndAsSvg) {
    // A size of 16 looks for icons/hicolor/16x16/apps, and the picture itself must then measure 16
    // by 16, so a file put in the wrong folder is noticed.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string side = std::to_string(size);
        const fs::path png =
            share("icons/hicolor/" + side + "x" + side + "/apps/" SUDSBURY_APP_ID ".png");
        SDL_Surface* icon = IMG_Load(png.c_str());
        // This has to be an ASSERT, because the lines after it read through the pointer.
        ASSERT_TRUE(icon) << png << ": " << IMG_GetError();
        EXPECT_EQ(icon->w, size) << png;
        EXPECT_EQ(icon->h, size) << png;
        SDL_FreeSurface(icon);
    }
    const fs::path svg = share("icons/hicolor/scalable/apps/" SUDSBURY_APP_ID ".svg");
    EXPECT_NE(readFile(svg).find("<svg"), std::string::npos) << svg;
    SDL_Surface* drawn = IMG_Load(svg.c_str());
    ASSERT_TRUE(drawn) << svg << ": " << IMG_GetError();
    EXPECT_EQ(drawn->w, drawn->h) << "square";
    SDL_FreeSurface(drawn);
    EXPECT_FALSE(fs::exists(share("pixmaps/sudsbury.png"))) << "the wordmark is no icon";
}

TEST_F(Installed, ManPageNamesEveryOptionTheKeysAndTheExitCodes) {
    const std::string page = readFile(share("man/man6/sudsbury.6"));
    ASSERT_FALSE(page.empty());
    Outcome help = game("--help");
    ASSERT_EQ(help.exitCode, 0) << help.output;
    std::set<std::string> options;
    // Takes two hyphens, a small letter and then letters or hyphens, so "--seed=5" yields
    // "--seed". The set merges options that the help text mentions more than once.
    const std::regex option(R"(--[a-z][a-z-]*)");
    for (auto it = std::sregex_iterator(help.output.begin(), help.output.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    // Without a lower bound, a help text in which nothing matched would leave the set empty and
    // the loop below would pass without checking anything.
    EXPECT_GE(options.size(), 10u) << help.output;
    // An option's entry is a bold tag line of its own: ".B \-\-mute", ".BI \-\-seed " N"".
    auto hasEntry = [&](const std::string& o) {
        // For "--mute" the two hyphens are cut off and the pattern asks for the escaped form
        // \-\-mute after .B or .BI, with an optional \-h before it. The closing "space or end"
        // stops "--mute" from being satisfied by an entry for "--mute-all".
        const std::regex tag("^\\.BI? (\\\\-h, )?\\\\-\\\\-" + o.substr(2) + "( |$)");
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line);)
            if (std::regex_search(line, tag)) return true;
        return false;
    };
    for (const std::string& o : options)
        EXPECT_TRUE(hasEntry(o)) << o << " has no entry of its own in the man page";
    for (const char* text : {"SUDSBURY_ASSETS", "F11", "Alt+Enter", "Escape", ".B 0\n", ".B 1\n",
                             ".B 2\n", "130", "143"})
        EXPECT_NE(page.find(text), std::string::npos) << text;
}

}  // namespace
