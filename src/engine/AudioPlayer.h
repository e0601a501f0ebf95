#pragma once

#include <string>
#include <string_view>

namespace engine {

// The platform's sound output. Paths are resource paths under "ResAudio/"
// ("ResAudio/Blast"); the device finds the file (.ogg or .wav) itself.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual void PlaySound(const std::string& path) = 0;
    // Loops until StopMusic or the next PlayMusic.
    virtual void PlayMusic(const std::string& path) = 0;
    virtual void StopMusic() = 0;
};

// What the game calls to make a sound. Names are taken relative to "ResAudio/"
// ("Blast" and "ResAudio/Blast" are the same clip). Without a device (headless
// runs, tests) every call only updates the state kept here.
//
// The music switch stops the music and remembers it, so switching music on again
// resumes the same loop; a PlayMusic while music is off only changes what will
// resume. The sound switch silences effects (they are dropped, not delayed).
class AudioPlayer {
public:
    static void SetDevice(IAudioDevice* device);
    static IAudioDevice* device();

    static void PlaySound(std::string_view name);
    static void PlayMusic(std::string_view name);
    static void StopMusic();

    static void SetMusicOn(bool on);
    static void SetSoundOn(bool on);
    static bool musicOn();
    static bool soundOn();

    // The loop that plays (or would play with music on); empty after StopMusic.
    static const std::string& currentMusic();
    // "ResAudio/" + name unless the name already starts with it.
    static std::string ResourcePath(std::string_view name);
};

}  // namespace engine
