// SDL_mixer playback with effect ids that are never reused and channels grown on demand.
#include "engine/media/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/AssetFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Channels double from here when all are busy: 16, 32, 64, 128, 256.
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;

// Clamping matters at the low end: SDL_mixer takes a negative volume as a question and changes
// nothing. With MIX_MAX_VOLUME at 128, 0.5 becomes 64.
int mixVolume(float v) {
    return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// Static because Mix_ChannelFinished takes a plain function without a context pointer.
std::mutex SdlAudio::finishedLock;
std::vector<int> SdlAudio::finishedChannels;

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(std::string("audio: cannot start SDL audio, playing nothing: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(std::string("audio: cannot open the audio device, playing nothing: ") + Mix_GetError());
        // What was started is undone here, and open stays false, so the destructor does not undo
        // it a second time.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open = true;
    // Sized by what the mixer granted, not by what was asked, so each index is a real channel.
    // Zero can mean "no effect" because ids start at 1.
    channelOwner.assign(std::size_t(Mix_AllocateChannels(kFirstChannels)), 0);
    Mix_ChannelFinished(&SdlAudio::channelFinished);
}

SdlAudio::~SdlAudio() {
    if (!open) return;
    // The callback goes first, so the halts below report nothing. Chunks and music are freed only
    // once nothing plays them, and before the device closes.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music) Mix_FreeMusic(music);
    for (auto& [path, c] : chunks) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard lock(finishedLock);
    // The list is static and outlives this object; numbers left in it would be reaped by a later
    // one.
    finishedChannels.clear();
}

// SDL_mixer forbids calling its functions from this callback, so it only notes the number for reap
// to handle later.
void SdlAudio::channelFinished(int channel) {
    std::lock_guard lock(finishedLock);
    finishedChannels.push_back(channel);
}

void SdlAudio::reap() const {
    std::vector<int> done;
    {
        std::lock_guard lock(finishedLock);
        // The list is taken out under the lock and worked on after it: calling the mixer while
        // holding finishedLock could deadlock with the callback, which takes that lock from inside
        // the mixer.
        done.swap(finishedChannels);
    }
    for (int channel : done) {
        // A channel reported finished may already carry a newer effect; the mixer knows.
        if (channel < 0 || std::size_t(channel) >= channelOwner.size() || Mix_Playing(channel))
            continue;
        // A channel already cleared by stopEffect has owner 0, which is no effect's id, so the
        // erase does nothing.
        effectChannel.erase(channelOwner[channel]);
        channelOwner[channel] = 0;
    }
}

// The map owns the chunk until the destructor frees it. A path that failed is remembered in
// missing, so it costs one attempt and one log line.
Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (auto it = chunks.find(path); it != chunks.end()) return it->second;
    if (missing.count(path)) return nullptr;
    Mix_Chunk* loaded = nullptr;
    std::string why;
    if (auto full = openableAsset(path, why)) loaded = Mix_LoadWAV(full->c_str());
    if (!loaded) {
        missing.insert(path);
        log("audio: cannot load '" + path + "': " + (why.empty() ? Mix_GetError() : why));
        return nullptr;
    }
    chunks.emplace(path, loaded);
    return loaded;
}

// A paused channel still counts as playing for the mixer, so a paused effect does not lose its
// channel.
int SdlAudio::freeChannel() {
    for (std::size_t c = 0; c < channelOwner.size(); ++c)
        if (!Mix_Playing(int(c))) return int(c);
    int now = int(channelOwner.size());
    if (now >= kMostChannels) return -1;
    // With 16 busy channels this asks for 32, and the first new one is number 16. If the mixer
    // grants no more, the result is -1.
    channelOwner.resize(std::size_t(Mix_AllocateChannels(std::min(now * 2, kMostChannels))), 0);
    return now < int(channelOwner.size()) ? now : -1;
}

void SdlAudio::playBackgroundMusic(const std::string& path, bool loop) {
    if (!open) return;
    // The old music goes before the new one loads, so a failed load leaves silence.
    if (music) {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
    std::string why;
    if (auto full = openableAsset(path, why)) music = Mix_LoadMUS(full->c_str());
    if (!music) {
        log("audio: cannot load the music '" + path + "': " + (why.empty() ? Mix_GetError() : why));
        return;
    }
    musicPath = path;
    Mix_VolumeMusic(mixVolume(musicVolume));
    // Music counts plays, so 1 is once; Mix_PlayChannel below counts repeats, so there 0 is once.
    Mix_PlayMusic(music, loop ? -1 : 1);
    if (paused) Mix_PauseMusic();
}

void SdlAudio::stopBackgroundMusic() {
    if (open) Mix_HaltMusic();
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    // Kept even without a device, and applied again to each piece of music that starts.
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (open) Mix_VolumeMusic(mixVolume(musicVolume));
}

bool SdlAudio::isBackgroundMusicPlaying() const {
    return open && Mix_PlayingMusic();
}

EffectId SdlAudio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                              float gain) {
    // Taken before anything can fail, so each call has its own id. The id of an effect that did
    // not start is in no map: stopping it does nothing and it counts as not playing.
    const EffectId id = nextId++;
    if (!open) return id;
    reap();
    Mix_Chunk* sound = chunk(path);
    int channel = sound ? freeChannel() : -1;
    if (channel < 0) {
        if (sound) log("audio: no free channel for '" + path + "'");
        return id;
    }
    // Panning and volume stay on a channel, so every effect sets both afresh.
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the sound is lowered: pan 0.5 gives left 128 and right 255, pan 0
    // gives 255 on both.
    Mix_SetPanning(channel, Uint8(std::lround(255 * std::min(1.0f, 1 - pan))),
                   Uint8(std::lround(255 * std::min(1.0f, 1 + pan))));
    Mix_Volume(channel, mixVolume(gain));
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) {
        log("audio: cannot play '" + path + "': " + Mix_GetError());
        return id;
    }
    // An effect started during a pause waits for resumeAll.
    if (paused) Mix_Pause(channel);
    channelOwner[channel] = id;
    effectChannel[id] = channel;
    return id;
}

void SdlAudio::stopEffect(EffectId id) {
    if (!open) return;
    reap();
    auto it = effectChannel.find(id);
    if (it == effectChannel.end()) return;
    int channel = it->second;
    effectChannel.erase(it);
    // Cleared before the halt, which reports the channel as finished; the next reap then finds no
    // owner to forget.
    channelOwner[channel] = 0;
    Mix_HaltChannel(channel);
}

void SdlAudio::stopAllEffects() {
    if (!open) return;
    Mix_HaltChannel(-1);
    reap();
    effectChannel.clear();
    std::fill(channelOwner.begin(), channelOwner.end(), 0);
}

bool SdlAudio::isEffectPlaying(EffectId id) const {
    if (!open) return false;
    reap();
    auto it = effectChannel.find(id);
    // The mixer is asked again because the effect may have ended since the reap. A paused effect
    // counts as playing.
    return it != effectChannel.end() && Mix_Playing(it->second);
}

void SdlAudio::pauseAll() {
    paused = true;
    if (!open) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudio::resumeAll() {
    paused = false;
    if (!open) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

std::size_t SdlAudio::playingEffectCount() const {
    reap();
    return std::size_t(std::count_if(effectChannel.begin(), effectChannel.end(),
                                     [](const auto& e) { return Mix_Playing(e.second) != 0; }));
}

}  // namespace engine
