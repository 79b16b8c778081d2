// The frame-timing log: off without the variable, and one line a frame with the stage, five
// times and the draw batches, then the peak memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/control/SceneControl.h"
#include "host/desktop/FrameLog.h"

namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
    return out;
}

TEST(FrameLogTest, WritesAFrameALineWhenAskedAndNothingOtherwise) {
    engine::NullRenderer drawer;
    unsetenv("SUDSBURY_FRAME_LOG");
    EXPECT_EQ(desktop::FrameLog::fromEnvironment(drawer), nullptr);

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("frame-log-" + std::to_string(getpid()));
    setenv("SUDSBURY_FRAME_LOG", file.c_str(), 1);
    {
        auto log = desktop::FrameLog::fromEnvironment(drawer);
        ASSERT_NE(log, nullptr);
        for (int frame = 0; frame < 2; ++frame) {
            log->frameStarts();
            log->engineStarts();
            log->beginFrame();
            log->endFrame();
            log->frameEnds();
        }
    }
    unsetenv("SUDSBURY_FRAME_LOG");
    EXPECT_EQ(drawer.frames, 2u) << "the frames reach the renderer that draws";
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[0],
        "frame\tstage\tinput_ms\tupdate_ms\tdraw_ms\tpresent_ms\ttotal_ms\tbatches\tresident_kB");
    const auto second = fields(lines[2]);
    ASSERT_EQ(second.size(), 9u);
    EXPECT_EQ(second[0], "2");
    EXPECT_EQ(second[1], "-") << "no scene runs";
    // A test process holds at least a megabyte, and far less than a gigabyte.
    EXPECT_GT(std::stol(second[8]), 1024);
    EXPECT_LT(std::stol(second[8]), 1024 * 1024);
    EXPECT_EQ(lines[3].rfind("# peak resident ", 0), 0u);
}

}  // namespace
