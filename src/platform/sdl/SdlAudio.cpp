/*
 * Plays effects on mixer channels and one looping music track, both looked up by resource path.
 * Every playback call does nothing until Open has succeeded. Effects are loaded on first use and
 * kept until destruction, while just one music track is held at a time and replaced when another
 * path is asked for.
 */
#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace platform::sdl {

namespace {
constexpr int kChannels = 16;

std::string Locate(const std::string& path) {
    auto file = engine::Resources::LocateWith(path, {".ogg", ".wav"});
    return file ? file->string() : std::string();
}
}  // namespace

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the clips are freed, and the clips are freed before the mixer that
    // plays them closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // With SDL_mixer's maximum of 128 this is 76.
    Mix_VolumeMusic(MIX_MAX_VOLUME * 3 / 5);  // the loop sits under the effects
    open_ = true;
    return true;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::string file = Locate(path);
    if (file.empty()) {
        engine::Log::Warning("no sound \"" + path + "\" under the resource tree");
    } else if (!(chunk = Mix_LoadWAV(file.c_str()))) {
        engine::Log::Warning("cannot read the sound " + file + ": " + Mix_GetError());
    }
    // A failure is stored as null too, so later requests find the entry and neither search the
    // disk nor warn again.
    chunks_[path] = chunk;
    return chunk;
}

void SdlAudio::PlaySound(const std::string& path) {
    if (!open_) return;
    if (Mix_Chunk* chunk = Chunk(path)) {
        // Channel -1 asks for any free one. When all 16 are busy the call returns -1, and the
        // sound is dropped and not counted.
        if (Mix_PlayChannel(-1, chunk, 0) >= 0) ++soundsStarted_;
    }
}

void SdlAudio::PlayMusic(const std::string& path) {
    if (!open_) return;
    // Asking for the current track again lets it play on without a restart. After StopMusic the
    // track is still loaded, so it starts again from the beginning.
    if (music_ && path == musicPath_) {
        if (!Mix_PlayingMusic()) Mix_PlayMusic(music_, -1);
        return;
    }
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    // Recorded even if loading fails below; music_ is then null, so the next request for this path
    // tries again.
    musicPath_ = path;
    const std::string file = Locate(path);
    if (file.empty()) {
        engine::Log::Warning("no music \"" + path + "\" under the resource tree");
        return;
    }
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) {
        engine::Log::Warning("cannot read the music " + file + ": " + Mix_GetError());
        return;
    }
    Mix_PlayMusic(music_, -1);
}

void SdlAudio::StopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::Pause(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

}  // namespace platform::sdl
