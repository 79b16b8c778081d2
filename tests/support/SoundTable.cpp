// Checks sound tables against the recording audio backend.
#include "tests/support/SoundTable.h"

#include <string>

namespace sounds {

using Entry = engine::RecordingAudio::Entry;

// The entries are copied, so the result stays good after the log is cleared.
std::vector<Entry> effectsPlayed(const engine::RecordingAudio& audio) {
    std::vector<Entry> played;
    for (const Entry& e : audio.log()) {
        if (e.kind == Entry::Kind::Effect) played.push_back(e);
    }
    return played;
}

void expectPlayed(const engine::RecordingAudio& audio, std::initializer_list<Effect> expected) {
    const std::vector<Entry> played = effectsPlayed(audio);
    std::string list;
    for (const Entry& e : played) list += "\n  " + e.path;
    // This has to stop the function: the loop below indexes played by the expected count and would
    // run past its end if fewer were played. The list of paths shows which effect is missing or
    // extra, which the two counts alone would not.
    ASSERT_EQ(played.size(), expected.size()) << "effects played:" << list;
    std::size_t i = 0;
    for (const Effect& want : expected) {
        const Entry& got = played[i++];
        SCOPED_TRACE(want.path);
        EXPECT_EQ(got.path, want.path);
        EXPECT_EQ(got.loop, want.loop) << "loop";
        EXPECT_FLOAT_EQ(got.pitch, want.pitch) << "pitch";
        EXPECT_FLOAT_EQ(got.pan, want.pan) << "pan";
        EXPECT_FLOAT_EQ(got.gain, want.gain) << "gain";
    }
}

// A stop of all effects is an entry of its own kind and adds no ids here; stopAllCount counts
// those.
std::vector<engine::EffectId> effectsStopped(const engine::RecordingAudio& audio) {
    std::vector<engine::EffectId> ids;
    for (const Entry& e : audio.log()) {
        if (e.kind == Entry::Kind::StopEffect) ids.push_back(e.id);
    }
    return ids;
}

std::size_t stopAllCount(const engine::RecordingAudio& audio) {
    std::size_t n = 0;
    for (const Entry& e : audio.log()) n += e.kind == Entry::Kind::StopAll;
    return n;
}

engine::EffectId lastIdOf(const engine::RecordingAudio& audio, const char* path) {
    engine::EffectId id = 0;
    // The search runs on to the end so that a later play replaces an earlier one: ids 4 and then 9
    // for the same path give 9.
    for (const Entry& e : audio.log()) {
        if (e.kind == Entry::Kind::Effect && e.path == path) id = e.id;
    }
    return id;
}

}  // namespace sounds
