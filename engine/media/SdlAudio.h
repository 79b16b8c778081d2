// The SDL_mixer backend of Audio: music on the music stream, effects on mixer channels.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/media/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudio : public Audio {
  public:
    // Opens the audio device (SDL's dummy driver will do); when that fails the backend stays
    // silent, logs once, and still hands out ids.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return open; }

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    bool isBackgroundMusicPlaying() const override;
    // Pitch is accepted and not applied: effects play at their recorded rate.
    EffectId playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(EffectId id) const override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPaused() const override { return paused; }

    // Effects the mixer still plays (after the finished channels are reaped).
    std::size_t playingEffectCount() const;

  private:
    Mix_Chunk* chunk(const std::string& path);
    int freeChannel();
    // Forgets the effects of channels the mixer reported finished.
    void reap() const;
    static void channelFinished(int channel);

    bool open = false;
    bool paused = false;
    EffectId nextId = 1;
    std::map<std::string, Mix_Chunk*> chunks;
    std::set<std::string> missing;
    Mix_Music* music = nullptr;
    std::string musicPath;
    float musicVolume = 1;
    mutable std::vector<EffectId> channelOwner;  // effect id on each channel, 0 for none
    mutable std::map<EffectId, int> effectChannel;

    // Filled on the mixer's thread, read on ours.
    static std::mutex finishedLock;
    static std::vector<int> finishedChannels;
};

}  // namespace engine
