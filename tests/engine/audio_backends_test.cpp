// The rules every audio backend keeps (ids, stop by id, stop all, music left alone), run on the
// recording backend and on SDL_mixer with SDL's dummy driver; then what only the mixer does.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "engine/core/AssetPath.h"
#include "engine/media/Audio.h"
#include "engine/media/SdlAudio.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A mono 16-bit WAV of the given length: a quiet square wave.
std::string wav(float seconds) {
    // The cast drops any fraction of a sample: 0.05 s gives 1102.5, so 1102 samples and 2204 bytes
    // of data.
    const std::uint32_t rate = 22050, samples = std::uint32_t(seconds * rate);
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        // Fifty samples low, then fifty high: one wave is 100 samples, about 220 Hz at this rate.
        std::int16_t v = (i / 50) % 2 ? 2000 : -2000;
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows its own eight bytes: "WAVE" (4), the format chunk (8 + 16)
    // and the data chunk's header (8) make 36, plus the samples. The format fields say PCM, one
    // channel, the rate, bytes per second, 2 bytes per frame and 16 bits per sample.
    return "RIFF" + u32(36 + std::uint32_t(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(std::uint32_t(data.size())) +
           data;
}

// One test parameter. It carries a factory and not a finished backend, so SetUp can make a fresh
// one for each test and no ids or playing sounds carry over.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<Audio>()> make;
};

// GoogleTest finds this through the argument's namespace and prints the name where it would
// otherwise dump the struct's bytes.
void PrintTo(const Backend& b, std::ostream* os) {
    *os << b.name;
}

class AudioRules : public testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root = fs::temp_directory_path() / ("sudsbury-audio-" + std::to_string(::getpid()));
        fs::create_directories(root / "Sounds");
        // The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before a backend reads it. Three seconds is long enough that an effect still
        // plays when a test checks it, so a silent one was stopped and did not just run out.
        std::ofstream(root / "Sounds/long.wav", std::ios::binary) << wav(3);
        std::ofstream(root / "Sounds/tune.wav", std::ios::binary) << wav(3);
        setAssetRoot(root.string());
        audio = GetParam().make();
        // The cast gives null for the recording backend, which needs no device, so only an
        // SdlAudio that failed to open skips the test.
        if (auto* sdl = dynamic_cast<SdlAudio*>(audio.get()); sdl && !sdl->isOpen())
            GTEST_SKIP() << "no audio device, not even SDL's dummy driver";
    }
    void TearDown() override {
        // The backend goes before the folder, so nothing is still playing from files that are
        // being deleted. This also runs after a skip in SetUp.
        audio.reset();
        fs::remove_all(root);
    }
    fs::path root;
    std::unique_ptr<Audio> audio;
};

TEST_P(AudioRules, IdsAreNeverZeroAndNeverReused) {
    std::set<EffectId> seen;
    for (int i = 0; i < 40; ++i) {
        // Every third call, from i = 0 on, names a file that does not exist: a play that fails
        // must use up a fresh id as well.
        EffectId id = audio->playEffect(i % 3 ? "Sounds/long.wav" : "Sounds/missing.wav");
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(seen.insert(id).second) << "id " << id << " came twice";
        if (i % 2) audio->stopEffect(id);
        // Clears everything after i = 9, 19, 29 and 39. A backend that began its numbering again
        // when empty would repeat an id and fail the insert above.
        if (i % 10 == 9) audio->stopAllEffects();
    }
}

TEST_P(AudioRules, StopByIdStopsThatEffectAlone) {
    // Both effects play the same file, so a backend that stopped by path and not by id would
    // silence b as well.
    EffectId a = audio->playEffect("Sounds/long.wav", true);
    EffectId b = audio->playEffect("Sounds/long.wav", false);
    ASSERT_TRUE(audio->isEffectPlaying(a));
    ASSERT_TRUE(audio->isEffectPlaying(b));
    audio->stopEffect(a);
    EXPECT_FALSE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(b));
    // Stopping again, or an id never handed out, changes nothing.
    audio->stopEffect(a);
    audio->stopEffect(0);
    audio->stopEffect(b + 1000);
    EXPECT_TRUE(audio->isEffectPlaying(b));
}

TEST_P(AudioRules, StopAllStopsLoopingEffectsAndLeavesTheMusic) {
    audio->playBackgroundMusic("Sounds/tune.wav", true);
    audio->setBackgroundMusicVolume(0.5f);
    std::vector<EffectId> ids;
    // Effects 0, 2 and 4 loop, 1 and 3 play once; stopping all must end both kinds.
    for (int i = 0; i < 5; ++i) ids.push_back(audio->playEffect("Sounds/long.wav", i % 2 == 0));
    audio->stopAllEffects();
    for (EffectId id : ids) EXPECT_FALSE(audio->isEffectPlaying(id)) << id;
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EffectId after = audio->playEffect("Sounds/long.wav");
    EXPECT_TRUE(audio->isEffectPlaying(after));
    // Ids keep rising across a stop of everything, so an id the game still holds cannot come to
    // mean a newer sound.
    EXPECT_GT(after, ids.back());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_P(AudioRules, PauseHoldsEverythingUntilResumeAndSoundsStartedMeanwhileWait) {
    audio->playBackgroundMusic("Sounds/tune.wav", true);
    EffectId looping = audio->playEffect("Sounds/long.wav", true);
    EffectId once = audio->playEffect("Sounds/long.wav");
    EXPECT_FALSE(audio->isPaused());
    audio->pauseAll();
    // Pauses do not nest: the single resumeAll below has to undo both calls.
    audio->pauseAll();  // a second pause is the same pause
    EXPECT_TRUE(audio->isPaused());
    // Held is not finished: the game still sees its sounds, and may stop them.
    EXPECT_TRUE(audio->isEffectPlaying(looping));
    EXPECT_TRUE(audio->isEffectPlaying(once));
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EffectId meanwhile = audio->playEffect("Sounds/long.wav");
    EXPECT_TRUE(audio->isEffectPlaying(meanwhile));
    // Stopping takes effect during the pause, without waiting for the resume.
    audio->stopEffect(once);
    EXPECT_FALSE(audio->isEffectPlaying(once));
    audio->resumeAll();
    EXPECT_FALSE(audio->isPaused());
    for (EffectId id : {looping, meanwhile}) EXPECT_TRUE(audio->isEffectPlaying(id)) << id;
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

// Runs each AudioRules test once per backend. The last argument turns the backend's name into the
// test's suffix, so names may hold only letters, digits and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(
    Backends, AudioRules,
    testing::Values(Backend{"recording", [] { return std::make_unique<RecordingAudio>(); }},
                    Backend{"sdl_mixer", [] { return std::make_unique<SdlAudio>(); }}),
    [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

// An empty subclass gives the mixer's own tests a separate suite. Parameters are bound to a suite,
// so these tests do not run on the recording backend, and the casts to SdlAudio below rely on
// that.
class SdlMixer : public AudioRules {};

TEST_P(SdlMixer, FinishedEffectsAreForgottenAndLoopingOnesPlayOn) {
    std::ofstream(root / "Sounds/blip.wav", std::ios::binary) << wav(0.05f);
    auto& mixer = static_cast<SdlAudio&>(*audio);
    EffectId blip = mixer.playEffect("Sounds/blip.wav", false, 1.0f, -1.0f, 0.5f);
    EffectId loop = mixer.playEffect("Sounds/blip.wav", true, 1.0f, 1.0f, 1.0f);
    ASSERT_TRUE(mixer.isEffectPlaying(blip));
    // Polls for up to 100 x 20 ms, two seconds, and leaves as soon as the effect ends, so a slow
    // machine gets time and a fast one does not wait.
    for (int i = 0; i < 100 && mixer.isEffectPlaying(blip); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(mixer.isEffectPlaying(blip));
    EXPECT_TRUE(mixer.isEffectPlaying(loop));
    EXPECT_EQ(mixer.playingEffectCount(), 1u);
    // The finished effect's channel is free again, and its id stays dead.
    EffectId next = mixer.playEffect("Sounds/long.wav");
    EXPECT_TRUE(mixer.isEffectPlaying(next));
    EXPECT_FALSE(mixer.isEffectPlaying(blip));
}

TEST_P(SdlMixer, PausedSoundsStandStillAndResumeWhereTheyWere) {
    using namespace std::chrono_literals;
    std::ofstream(root / "Sounds/blip.wav", std::ios::binary) << wav(0.1f);
    audio->playBackgroundMusic("Sounds/tune.wav", true);
    // Gives the music time to leave its start, so that going on and starting over can be told
    // apart after the resume.
    std::this_thread::sleep_for(150ms);
    EffectId blip = audio->playEffect("Sounds/blip.wav");
    audio->pauseAll();
    EffectId held = audio->playEffect("Sounds/long.wav");
    // Given -1, Mix_Paused counts the paused channels: blip and held make 2. An effect started
    // during the pause but left running would make it 1.
    EXPECT_EQ(Mix_Paused(-1), 2) << "both effects held, the one started while paused too";
    EXPECT_EQ(Mix_PausedMusic(), 1);
    const double at = Mix_GetMusicPosition(nullptr);
    // Three times the length of blip, so it would have ended by now had it kept running.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(audio->isEffectPlaying(blip)) << "a 0.1 s effect held for 0.3 s has not ended";
    EXPECT_DOUBLE_EQ(Mix_GetMusicPosition(nullptr), at) << "the music stands still";

    audio->resumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    for (int i = 0; i < 100 && audio->isEffectPlaying(blip); ++i) std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(audio->isEffectPlaying(blip)) << "the held effect plays out after the resume";
    EXPECT_TRUE(audio->isEffectPlaying(held));
    double now = at;
    // Waits until the position passes the one read during the pause, for at most two seconds. If
    // the music stayed stuck, now would still equal at and the check below would fail.
    for (int i = 0; i < 100 && now <= at; ++i) {
        std::this_thread::sleep_for(20ms);
        now = Mix_GetMusicPosition(nullptr);
    }
    EXPECT_GT(now, at) << "the music goes on from where it was, not from the start";
    EXPECT_LT(now, at + 2.0);
}

TEST_P(SdlMixer, MoreEffectsThanChannelsGrowTheMixer) {
    std::vector<EffectId> ids;
    // SDL_mixer starts with 8 channels unless told otherwise. Looping effects do not give theirs
    // back, so 40 of them at once need more.
    for (int i = 0; i < 40; ++i) ids.push_back(audio->playEffect("Sounds/long.wav", true));
    for (EffectId id : ids) EXPECT_TRUE(audio->isEffectPlaying(id)) << id;
    audio->stopAllEffects();
    EXPECT_EQ(static_cast<SdlAudio&>(*audio).playingEffectCount(), 0u);
}

TEST_P(SdlMixer, AMissingSoundPlaysNothingButGivesAnId) {
    EffectId id = audio->playEffect("Sounds/none.mp3");
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    audio->playBackgroundMusic("Sounds/none.mp3", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

#ifndef SUDSBURY_SOURCE_ASSETS
// Used when the build does not define the folder. The path is relative, so it is looked up from
// the directory the tests run in.
#define SUDSBURY_SOURCE_ASSETS "assets"
#endif

TEST_P(SdlMixer, PlaysTheGamesMp3AndWavFiles) {
    const fs::path sounds = fs::path(SUDSBURY_SOURCE_ASSETS) / "Sounds";
    if (!fs::exists(sounds / "bigstars.mp3")) GTEST_SKIP() << "the game's sounds are not there";
    // Replaces the temporary root from SetUp; the next test's SetUp sets its own again.
    setAssetRoot(SUDSBURY_SOURCE_ASSETS);
    for (const char* path : {"Sounds/bigstars.mp3", "Sounds/soap rub.wav"}) {
        // Looped, so that even a very short sound is still playing at the check.
        EffectId id = audio->playEffect(path, true);
        EXPECT_TRUE(audio->isEffectPlaying(id)) << path;
    }
    audio->playBackgroundMusic("Sounds/bg.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, SdlMixer,
    testing::Values(Backend{"sdl_mixer", [] { return std::make_unique<SdlAudio>(); }}),
    [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

}  // namespace
