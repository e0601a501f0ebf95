#pragma once

#include <map>
#include <string>

#include "engine/AudioPlayer.h"

typedef struct Mix_Chunk Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::sdl {

// Sound effects and the music loop through SDL2_mixer. Clips are found under the
// resource tree by their "ResAudio/..." path (.ogg, then .wav) and loaded once; a
// missing clip logs one warning and stays silent.
class SdlAudio final : public engine::IAudioDevice {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False, with the reason, when no audio device opens; the game then runs silent.
    bool Open(std::string& error);
    bool isOpen() const { return open_; }

    void PlaySound(const std::string& path) override;
    void PlayMusic(const std::string& path) override;
    void StopMusic() override;
    // The music holds still while the window is minimised.
    void Pause(bool paused);

    int soundsStarted() const { return soundsStarted_; }

private:
    Mix_Chunk* Chunk(const std::string& path);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: missing (warned once)
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    int soundsStarted_ = 0;
};

}  // namespace platform::sdl
