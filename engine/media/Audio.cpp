// The installed audio backend, and the recording one that tests and headless runs use.
#include "engine/media/Audio.h"

#include <algorithm>

namespace engine {

namespace {
// Fills what the log entries share; fields not set here or by the caller keep the defaults of
// Entry.
RecordingAudio::Entry entry(RecordingAudio::Entry::Kind kind, std::string path = {},
                            EffectId id = 0) {
    RecordingAudio::Entry e{kind, std::move(path)};
    e.id = id;
    return e;
}

// Never destroyed: a backend may be asked to stop sounds while statics are torn down.
Audio*& current() {
    // The pointer is handed out by reference, which lets install() replace the backend through the
    // same function that instance() reads.
    static Audio* backend = new RecordingAudio;
    return backend;
}
}  // namespace

Audio& Audio::instance() {
    return *current();
}

std::unique_ptr<Audio> Audio::install(std::unique_ptr<Audio> backend) {
    // Ownership of the old backend moves to the caller, so a reference kept from instance()
    // dangles once the returned pointer is dropped. Passing null puts in a new RecordingAudio, so
    // there is a backend to dereference at any time.
    std::unique_ptr<Audio> previous(current());
    current() = backend ? backend.release() : new RecordingAudio;
    return previous;
}

void RecordingAudio::playBackgroundMusic(const std::string& path, bool loop) {
    music = path;
    musicPlaying = true;
    Entry e = entry(Entry::Kind::Music, path);
    e.loop = loop;
    entries.push_back(e);
}

void RecordingAudio::stopBackgroundMusic() {
    // The path stays, so musicPath() still names the last music after a stop.
    musicPlaying = false;
    entries.push_back(entry(Entry::Kind::StopMusic));
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    Entry e = entry(Entry::Kind::MusicVolume);
    // The log holds the clamped value: 1.5 is recorded as 1.
    e.volume = std::clamp(volume, 0.0f, 1.0f);
    entries.push_back(e);
}

EffectId RecordingAudio::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                    float gain) {
    const EffectId id = nextId++;
    Entry e = entry(Entry::Kind::Effect, path, id);
    e.loop = loop;
    e.pitch = pitch;
    e.pan = pan;
    e.gain = gain;
    entries.push_back(e);
    // No end is simulated: even an effect that doesn't loop stays in this list until it is
    // stopped.
    playing.push_back(id);
    return id;
}

void RecordingAudio::stopEffect(EffectId id) {
    // An unknown id erases nothing, but the call is logged all the same.
    playing.erase(std::remove(playing.begin(), playing.end(), id), playing.end());
    entries.push_back(entry(Entry::Kind::StopEffect, {}, id));
}

void RecordingAudio::stopAllEffects() {
    playing.clear();
    entries.push_back(entry(Entry::Kind::StopAll));
}

bool RecordingAudio::isEffectPlaying(EffectId id) const {
    return std::find(playing.begin(), playing.end(), id) != playing.end();
}

void RecordingAudio::pauseAll() {
    // A flag and not a counter: one resumeAll() undoes two pauses, though each call is logged. The
    // list of playing effects is untouched.
    paused = true;
    entries.push_back(entry(Entry::Kind::PauseAll));
}

void RecordingAudio::resumeAll() {
    paused = false;
    entries.push_back(entry(Entry::Kind::ResumeAll));
}

std::vector<std::string> RecordingAudio::effectPaths() const {
    // Built from the log, so clear() empties the result too; repeated effects appear once per
    // play.
    std::vector<std::string> paths;
    for (const Entry& e : entries)
        if (e.kind == Entry::Kind::Effect) paths.push_back(e.path);
    return paths;
}

std::size_t RecordingAudio::countEffect(const std::string& path) const {
    // Counts plays since the last clear(), including effects stopped since.
    return std::size_t(std::count_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.kind == Entry::Kind::Effect && e.path == path;
    }));
}

}  // namespace engine
