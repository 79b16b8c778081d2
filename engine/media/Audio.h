// Background music and sound effects. Effect ids are never reused within a run.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

using EffectId = unsigned;  // 0 is never a valid id

class Audio {
  public:
    static Audio& instance();
    // Installs a backend (the SDL_mixer one in the host, a recording one in tests); returns the
    // previous. The default is a RecordingAudio, silent.
    static std::unique_ptr<Audio> install(std::unique_ptr<Audio> backend);
    virtual ~Audio() = default;

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;  // 0..1
    virtual bool isBackgroundMusicPlaying() const = 0;

    // A missing sound plays nothing but still returns a fresh id.
    virtual EffectId playEffect(const std::string& path, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    // Harmless for finished or unknown ids.
    virtual void stopEffect(EffectId id) = 0;
    // Stops every effect, looping ones included; the music plays on.
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(EffectId id) const = 0;

    // Holds the music and every effect where they are, and starts whatever is played meanwhile
    // held too, until resumeAll goes on from there (the host's part while the game is away).
    // A held effect still counts as playing. Pausing twice is pausing once.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual bool isPaused() const = 0;
};

// Records every call and plays nothing; effects count as playing until stopped.
class RecordingAudio : public Audio {
  public:
    struct Entry {
        enum class Kind {
            Music,
            StopMusic,
            MusicVolume,
            Effect,
            StopEffect,
            StopAll,
            PauseAll,
            ResumeAll
        } kind;
        std::string path;  // Music, Effect
        EffectId id = 0;   // Effect, StopEffect
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1, volume = 1;
    };

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    bool isBackgroundMusicPlaying() const override { return musicPlaying; }
    EffectId playEffect(const std::string& path, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    bool isEffectPlaying(EffectId id) const override;
    void pauseAll() override;
    void resumeAll() override;
    bool isPaused() const override { return paused; }

    const std::vector<Entry>& log() const { return entries; }
    // Paths of the effects played, in order.
    std::vector<std::string> effectPaths() const;
    std::size_t countEffect(const std::string& path) const;
    const std::string& musicPath() const { return music; }
    void clear() { entries.clear(); }

  private:
    std::vector<Entry> entries;
    std::vector<EffectId> playing;
    EffectId nextId = 1;
    std::string music;
    bool musicPlaying = false;
    bool paused = false;
};

}  // namespace engine
