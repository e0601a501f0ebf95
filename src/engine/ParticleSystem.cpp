/*
 * Tracks a particle burst by the clock alone: Play records a start time, and the playing state,
 * the time within the burst and the loop count are worked out from it on demand. No particle is
 * simulated here; FillDrawItem copies the burst's settings, time and seed into a DrawItem. Update
 * only notices that a burst has run out and carries out the stop action.
 */
#include "ParticleSystem.h"

#include <cmath>

#include "DrawList.h"
#include "Engine.h"
#include "GameObject.h"
#include "Time.h"

namespace engine {

namespace {
std::uint32_t Mix(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return static_cast<std::uint32_t>(x);
}
}  // namespace

double ParticleSystem::Now() const {
    return useUnscaledTime ? Time::unscaledTime : Time::time;
}

double ParticleSystem::Elapsed() const {
    return playing_ ? Now() - start_ : 0.0;
}

void ParticleSystem::Play() {
    playing_ = true;
    start_ = Now();
    ++plays_;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    playing_ = false;
    start_ = 0;
    plays_ = 0;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_) return false;
    return loop ? duration > 0 : Elapsed() < duration;
}

float ParticleSystem::time() const {
    if (!isPlaying()) return 0;
    double e = Elapsed();
    if (loop) e = std::fmod(e, static_cast<double>(duration));
    return static_cast<float>(e);
}

int ParticleSystem::burstsStarted() const {
    if (!playing_ || !loop || duration <= 0) return plays_;
    // Loops are derived from elapsed time, not counted: one Play with duration 2 and 5 seconds
    // elapsed gives 1 + floor(2.5) = 3.
    return plays_ + static_cast<int>(std::floor(Elapsed() / duration));
}

std::uint32_t ParticleSystem::seed() const {
    return Mix(GetInstanceID() * 0x9E3779B97F4A7C15ULL +
               static_cast<std::uint64_t>(burstsStarted()));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
}

void ParticleSystem::Update() {
    if (!playing_ || isPlaying()) return;
    // Cleared before the action so that it runs once per burst. Stop and OnDisable clear the flag
    // too, so a burst cut short triggers no action.
    playing_ = false;
    switch (stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case StopAction::Destroy:
            engine::Destroy(gameObject());
            break;
    }
}

bool ParticleSystem::FillDrawItem(DrawItem& item) const {
    if (!isPlaying() || burstCount <= 0) return false;
    item.kind = DrawKind::Particles;
    item.resource = effect;
    item.rect = {};
    item.color = startColor;
    item.time = time();
    item.duration = duration;
    item.count = burstCount;
    item.startSize = startSize;
    item.startSpeed = startSpeed;
    item.seed = seed();
    return true;
}

}  // namespace engine
