// The real game under the host: a headless run that skips drawing ends in the same picture and
// the same scene tree as one that draws every frame.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The whole road as far as the next button of the box-collecting stage, pressed as its last box
// is loaded: the fireworks of that load are burning and the change to the loading scene starts.
std::string roadIntoACelebratedTransition() {
    std::istringstream road(readFile(SUDSBURY_ROAD_SCRIPT));
    std::vector<std::string> lines;
    for (std::string line; std::getline(road, line);) {
        if (line == "# 06-LoadingScene") {
            if (!lines.empty() && lines.back().rfind("wait ", 0) == 0) lines.pop_back();
            std::string script;
            for (const std::string& l : lines) script += l + "\n";
            return script;
        }
        lines.push_back(line);
    }
    return {};
}

class GameRun : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sudsbury-game-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the game on the script and returns the exit code.
    int play(const std::string& name, const std::string& script, const std::string& extra) {
        std::ofstream(dir / (name + ".txt")) << script;
        const std::string cmd = std::string("'") + SUDSBURY_GAME + "' --headless --seed 11 " +
                                "--interstitial never --window 192x128 --assets '" +
                                SUDSBURY_SOURCE_ASSETS + "' --script '" +
                                (dir / (name + ".txt")).string() + "' " + extra + " > '" +
                                (dir / (name + ".log")).string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(GameRun, SkippedFramesEndInTheSamePictureAndTreeAsDrawnOnes) {
    const std::string road = roadIntoACelebratedTransition();
    ASSERT_FALSE(road.empty()) << "the road script has no box-collecting stage";
    for (const char* run : {"skipped", "drawn"}) {
        const std::string name = run;
        // Inside the 0.5-s transition, 1.5-s fireworks; then long after, in the loading scene.
        const std::string script = road + "wait 0.25\nscreenshot " + file(name + "-a.png") +
                                   "\ndump " + file(name + "-a.json") + "\nwait 3\nscreenshot " +
                                   file(name + "-b.png") + "\ndump " + file(name + "-b.json") +
                                   "\n";
        ASSERT_EQ(play(name, script, name == "drawn" ? "--draw-every-frame" : ""), 0)
            << readFile(dir / (name + ".log"));
    }
    const std::string during = readFile(dir / "skipped-a.json");
    EXPECT_NE(during.find("\"BoxCollectingScene\""), std::string::npos)
        << "the outgoing stage still runs";
    EXPECT_NE(during.find("\"ParticleSystem\""), std::string::npos) << "fireworks burning";
    for (const char* moment : {"-a.png", "-a.json", "-b.png", "-b.json"}) {
        const std::string skipped = readFile(dir / (std::string("skipped") + moment));
        ASSERT_FALSE(skipped.empty()) << moment;
        EXPECT_TRUE(skipped == readFile(dir / (std::string("drawn") + moment))) << moment;
    }
}

}  // namespace
