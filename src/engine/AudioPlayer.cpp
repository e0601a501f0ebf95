/*
 * Remembers the wanted music track apart from the device and the on/off switches. A track
 * requested while music is off or no device is set starts once both allow it. Sounds are not
 * remembered: one that cannot play now is dropped.
 */
#include "AudioPlayer.h"

namespace engine {

namespace {
struct AudioState {
    IAudioDevice* device = nullptr;
    bool musicOn = true;
    bool soundOn = true;
    std::string music;
};

AudioState& State() {
    static AudioState s;
    return s;
}

constexpr std::string_view kFolder = "ResAudio/";
}  // namespace

std::string AudioPlayer::ResourcePath(std::string_view name) {
    // Both "a" and "ResAudio/a" end up as "ResAudio/a", so PlayMusic recognises the same track
    // under either name.
    if (name.starts_with(kFolder)) return std::string(name);
    std::string path(kFolder);
    path += name;
    return path;
}

void AudioPlayer::SetDevice(IAudioDevice* device) {
    AudioState& s = State();
    if (s.device == device) return;
    // The old device is still called here, so it must outlive its replacement. The player does not
    // own it.
    if (s.device) s.device->StopMusic();
    s.device = device;
    if (s.device && s.musicOn && !s.music.empty()) s.device->PlayMusic(s.music);
}

IAudioDevice* AudioPlayer::device() {
    return State().device;
}

void AudioPlayer::PlaySound(std::string_view name) {
    AudioState& s = State();
    if (!s.soundOn || !s.device || name.empty()) return;
    s.device->PlaySound(ResourcePath(name));
}

void AudioPlayer::PlayMusic(std::string_view name) {
    AudioState& s = State();
    if (name.empty()) {
        StopMusic();
        return;
    }
    std::string path = ResourcePath(name);
    if (path == s.music) return;  // already looping: do not restart it
    // Stored even when nothing can play, for SetMusicOn and SetDevice to pick up later.
    s.music = std::move(path);
    if (s.musicOn && s.device) s.device->PlayMusic(s.music);
}

void AudioPlayer::StopMusic() {
    AudioState& s = State();
    // Forgetting the track keeps a later SetMusicOn(true) from bringing it back.
    s.music.clear();
    if (s.device) s.device->StopMusic();
}

void AudioPlayer::SetMusicOn(bool on) {
    AudioState& s = State();
    if (s.musicOn == on) return;
    s.musicOn = on;
    if (!s.device || s.music.empty()) return;
    if (on) {
        s.device->PlayMusic(s.music);
    } else {
        // The track name stays, so switching music on again plays it.
        s.device->StopMusic();
    }
}

void AudioPlayer::SetSoundOn(bool on) {
    State().soundOn = on;
}
bool AudioPlayer::musicOn() {
    return State().musicOn;
}
bool AudioPlayer::soundOn() {
    return State().soundOn;
}
const std::string& AudioPlayer::currentMusic() {
    return State().music;
}

}  // namespace engine
