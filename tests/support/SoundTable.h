// Sound tables: the effects a step should play, typed as the stage should sound, checked against
// the recording audio backend. Every field of an effect is checked: a click made to loop, or a
// gain or pan that drifted, fails.
//
//   audio().clear();
//   tap(stage->tapButton);
//   sounds::expectPlayed(audio(), {{"Sounds/button_press 2.mp3"}, {"Sounds/water.mp3", true}});
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/media/Audio.h"

namespace sounds {

struct Effect {
    const char* path;
    bool loop = false;
    float pitch = 1, pan = 0, gain = 1;
};

// The effects played since the log was last cleared, in order.
std::vector<engine::RecordingAudio::Entry> effectsPlayed(const engine::RecordingAudio& audio);
// Exactly these effects, in this order, each with its loop, pitch, pan and gain.
void expectPlayed(const engine::RecordingAudio& audio, std::initializer_list<Effect> expected);
// The ids of the effects stopped one by one since the log was last cleared, in order.
std::vector<engine::EffectId> effectsStopped(const engine::RecordingAudio& audio);
// How many times all effects were stopped since the log was last cleared.
std::size_t stopAllCount(const engine::RecordingAudio& audio);
// The id the last play of path was given, 0 when it was not played.
engine::EffectId lastIdOf(const engine::RecordingAudio& audio, const char* path);

}  // namespace sounds
