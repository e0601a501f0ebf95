/*
 * Checks the static AudioPlayer through a device that records its calls, and the SDL device
 * through the game's own clips. AudioPlayer keeps its device, switches and requested music between
 * tests, so its fixture puts them back before and after each one. Its tests compare whole call
 * lists, so an extra, missing or reordered call fails them. The SDL test calls the device
 * directly, borrowing only the player's path helper, and judges it by a start counter and the
 * shared engine log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/AudioPlayer.h"
#include "platform/sdl/SdlAudio.h"

using engine::AudioPlayer;

namespace {

// Sounds, music and stops go into one list as text, which keeps their order relative to each
// other.
class FakeDevice : public engine::IAudioDevice {
public:
    void PlaySound(const std::string& path) override { calls.push_back("sound " + path); }
    void PlayMusic(const std::string& path) override { calls.push_back("music " + path); }
    void StopMusic() override { calls.push_back("stop"); }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The device is detached first, so the calls below can't reach a test's device. StopMusic
        // then forgets the requested track, which would otherwise start on the next test's device.
        AudioPlayer::SetDevice(nullptr);
        AudioPlayer::StopMusic();
        AudioPlayer::SetMusicOn(true);
        AudioPlayer::SetSoundOn(true);
    }
    // Runs while `device` still exists, so the static player drops the pointer before the fixture
    // is destroyed.
    void TearDown() override { SetUp(); }
    FakeDevice device;
};

TEST_F(AudioPlayerTest, NamesAreTakenUnderResAudio) {
    AudioPlayer::SetDevice(&device);
    AudioPlayer::PlaySound("Blast");
    AudioPlayer::PlaySound("ResAudio/Blast");
    AudioPlayer::PlaySound("");
    // Three requests give two calls: a path that already has the prefix isn't prefixed again, and
    // an empty name never reaches the device.
    EXPECT_EQ(device.calls, (Calls{"sound ResAudio/Blast", "sound ResAudio/Blast"}));
}

TEST_F(AudioPlayerTest, TheSoundSwitchDropsEffects) {
    AudioPlayer::SetDevice(&device);
    AudioPlayer::SetSoundOn(false);
    AudioPlayer::PlaySound("Blast");
    AudioPlayer::SetSoundOn(true);
    AudioPlayer::PlaySound("ButtonPress");
    EXPECT_EQ(device.calls, (Calls{"sound ResAudio/ButtonPress"}));
}

TEST_F(AudioPlayerTest, TheMusicSwitchStopsTheLoopAndResumesIt) {
    AudioPlayer::SetDevice(&device);
    AudioPlayer::PlayMusic("Music");
    AudioPlayer::PlayMusic("Music");  // already looping: not restarted
    // The first switch-off sends the one "stop" and the second sends nothing. Switching on then
    // starts Other, the latest request, not Music.
    AudioPlayer::SetMusicOn(false);
    AudioPlayer::SetMusicOn(false);
    AudioPlayer::PlayMusic("Other");  // remembered while off
    EXPECT_EQ(AudioPlayer::currentMusic(), "ResAudio/Other");
    AudioPlayer::SetMusicOn(true);
    AudioPlayer::StopMusic();
    AudioPlayer::SetMusicOn(false);
    AudioPlayer::SetMusicOn(true);  // nothing to resume after a stop
    EXPECT_EQ(device.calls,
              (Calls{"music ResAudio/Music", "stop", "music ResAudio/Other", "stop"}));
}

TEST_F(AudioPlayerTest, ADeviceArrivingLaterStartsTheRequestedMusic) {
    AudioPlayer::PlayMusic("Music");
    AudioPlayer::PlaySound("Blast");  // no device: nothing to hear, nothing kept
    AudioPlayer::SetDevice(&device);
    EXPECT_EQ(device.calls, (Calls{"music ResAudio/Music"}));
    FakeDevice other;
    AudioPlayer::SetDevice(&other);
    // Swapping devices moves the music: the old one is told to stop and the new one starts the
    // same track.
    EXPECT_EQ(device.calls.back(), "stop");
    EXPECT_EQ(other.calls, (Calls{"music ResAudio/Music"}));
    AudioPlayer::SetDevice(nullptr);  // before `other` goes
}

// SDL's dummy audio driver: a device that plays into nothing.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        platformtest::UseDummyDrivers();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Resources::SetOverlay({});
        engine::Resources::SetRoot(CS_ASSETS_DIR);
    }
    void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_F(SdlAudioTest, PlaysTheGamesClipsAndWarnsOnceAboutAMissingOne) {
    platform::sdl::SdlAudio audio;
    std::string error;
    ASSERT_TRUE(audio.Open(error)) << error;
    for (const char* clip : {"Blast", "SpecialMade", "SpecialFired", "ButtonPress"}) {
        audio.PlaySound(AudioPlayer::ResourcePath(clip));
    }
    EXPECT_EQ(audio.soundsStarted(), 4);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0u);
    audio.PlayMusic("ResAudio/Music");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0u);

    audio.PlaySound("ResAudio/NoSuchClip");
    audio.PlaySound("ResAudio/NoSuchClip");
    // A missing clip doesn't raise the counter, and asking for it twice still leaves one warning.
    EXPECT_EQ(audio.soundsStarted(), 4);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(engine::Log::Contains("ResAudio/NoSuchClip"));
}

}  // namespace
