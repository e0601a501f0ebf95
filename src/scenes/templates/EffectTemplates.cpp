/*
 * Assembles particle systems, sprites and helper components into the looks of rockets, bombs,
 * balls, fire and blasts, one builder for each shape of effect. The builders go through small
 * helpers that turn a bare picture name into a texture path and set the drawing order.
 * RegisterEffectTemplates then ties each builder to its path, and the five shard effects share one
 * builder that takes its picture from the path itself.
 */
#include "scenes/templates/EffectTemplates.h"

#include <string>

#include "board/BallEffect.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"
#include "util/AutoDestroy.h"

namespace scenes {

namespace {

// Looks draw over the items (0) and under the board's blast particles (50).
constexpr int kTrailOrder = 30;
// One above the trail, so the rocket covers the exhaust where they overlap.
constexpr int kRocketOrder = 31;
constexpr int kBlastOrder = 30;
constexpr int kSparkOrder = 32;
constexpr int kBeamOrder = 35;
// One above the beam, so the sparkle shows over the strip's end.
constexpr int kBeamSparkOrder = 36;
constexpr int kFireOrder = 40;
constexpr int kEmberOrder = 41;
constexpr int kBlastParticleOrder = 50;
// A flame swells and settles twice a second, well under the 3 Hz limit.
constexpr float kFlameBeat = 0.25f;
// Scale at the peak of the swell.
constexpr float kFlameSwell = 1.12f;

// Takes the bare file name: "BombSpark" becomes "Textures/Effects/BombSpark". The shard pictures
// lie in another folder and don't go through here.
std::string Picture(const char* name) {
    return std::string("Textures/Effects/") + name;
}

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, parent.transform());
}

engine::SpriteRenderer* AddSprite(engine::GameObject& go, const char* picture, int order) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Picture(picture);
    renderer->sortingOrder = order;
    return renderer;
}

// Particles are drawn in their own colours: a white start colour keeps them.
engine::ParticleSystem* AddParticles(engine::GameObject& go, const char* picture, int order) {
    auto* particles = go.AddComponent<engine::ParticleSystem>();
    particles->effect = Picture(picture);
    particles->sortingOrder = order;
    particles->startColor = engine::Color::white();
    return particles;
}

// The exhaust is emitted from the root and the rocket picture hangs on a child, so the picture can
// be turned or moved without touching the emitter.
void BuildRockerEffect(engine::GameObject& root) {
    engine::ParticleSystem* trail = AddParticles(root, "RocketTrail", kTrailOrder);
    trail->duration = 0.25f;
    trail->loop = true;
    trail->burstCount = 8;
    trail->startSize = 0.22f;
    trail->startSpeed = 1.2f;
    AddSprite(*Child(root, "SpriteRenderer"), "RocketFlight", kRocketOrder);
}

// The ring is on the root and the sparks on a child, since each carries its own drawing order and
// settings. The sparks (32) draw over the ring (30).
void BuildBombEffect(engine::GameObject& root) {
    AddSprite(root, "BombBlast", kBlastOrder);
    engine::ParticleSystem* sparks = AddParticles(*Child(root, "Sparks"), "BombSpark", kSparkOrder);
    sparks->duration = 0.5f;
    sparks->burstCount = 24;
    sparks->startSize = 0.25f;
    sparks->startSpeed = 3;
}

// BallEffect gets three transforms: the two ends and the strip between them. The sparkle is
// attached to the end object, so it goes wherever EndTr is placed. All three links must be set
// here, as the component receives them through plain fields.
void BuildBallEffect(engine::GameObject& root) {
    auto* beam = root.AddComponent<BallEffect>();
    root.AddComponent<AutoDestroy>();
    beam->StartTr = Child(root, "StartTr")->transform();
    engine::GameObject* end = Child(root, "EndTr");
    beam->EndTr = end->transform();
    engine::ParticleSystem* sparkle = AddParticles(*end, "BallSpark", kBeamSparkOrder);
    sparkle->duration = 0.5f;
    sparkle->loop = true;
    sparkle->burstCount = 10;
    sparkle->startSize = 0.2f;
    sparkle->startSpeed = 1.5f;
    engine::GameObject* strip = Child(root, "effect");
    AddSprite(*strip, "BallBeam", kBeamOrder);
    beam->effect = strip->transform();
}

void BuildHuoYanEffect(engine::GameObject& root) {
    root.AddComponent<AutoDestroy>();
    engine::GameObject* flame = Child(root, "Flame");
    AddSprite(*flame, "HuoYanFlame", kFireOrder);
    // Minus one repeats without end and Yoyo plays every second pass backwards, so a full swell
    // takes two beats: 0.25 s up to 1.12 and 0.25 s back. Only the flame child is scaled; the
    // embers are on the root and stay out of the tween.
    engine::DOScale(flame->transform(), kFlameSwell, kFlameBeat)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    engine::ParticleSystem* embers = AddParticles(root, "HuoYanEmber", kEmberOrder);
    embers->duration = 0.4f;
    embers->loop = true;
    embers->burstCount = 6;
    embers->startSize = 0.15f;
    embers->startSpeed = 1;
}

// The shard pictures are drawn in their cube's colour already, so they are not tinted.
void RegisterBlast(const char* path) {
    // The callback holds on to the `path` pointer, so it must be a literal or other text that
    // outlives the registration.
    engine::Resources::RegisterTemplate(path, [path](engine::GameObject& go) {
        auto* p = go.AddComponent<engine::ParticleSystem>();
        std::string name(path);
        // The last part of the path names the picture: "Prefabs/Effect/CubeRedParticle" gives
        // "Textures/Particles/CubeRedParticle". Renaming a template therefore also changes the
        // picture it asks for. A path with no slash is used whole, because npos + 1 wraps to 0.
        p->effect = "Textures/Particles/" + name.substr(name.find_last_of('/') + 1);
        p->startColor = engine::Color::white();
        p->duration = 0.6f;
        p->burstCount = 14;
        p->startSize = 0.18f;
        p->startSpeed = 3.5f;
        p->sortingOrder = kBlastParticleOrder;
        p->stopAction = engine::ParticleSystem::StopAction::Destroy;
        go.AddComponent<AutoDestroy>();
    });
}

// Uses the same spark picture as BombEffect, but on an object of its own at the blast order (50),
// with more, larger and faster sparks: 30 against 24, at speed 4 against 3.
void BuildBombBlastParticle(engine::GameObject& root) {
    engine::ParticleSystem* sparks = AddParticles(root, "BombSpark", kBlastParticleOrder);
    sparks->duration = 0.6f;
    sparks->burstCount = 30;
    sparks->startSize = 0.3f;
    sparks->startSpeed = 4;
    sparks->stopAction = engine::ParticleSystem::StopAction::Destroy;
    root.AddComponent<AutoDestroy>();
}

}  // namespace

void RegisterEffectTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/Effect/RockerEffect", BuildRockerEffect);
    engine::Resources::RegisterTemplate("Prefabs/Effect/BombEffect", BuildBombEffect);
    engine::Resources::RegisterTemplate(BallEffect::kTemplatePath, BuildBallEffect);
    engine::Resources::RegisterTemplate("Prefabs/Effect/HuoYanEffect", BuildHuoYanEffect);
    engine::Resources::RegisterTemplate("Prefabs/Effect/BombBlastParticle", BuildBombBlastParticle);
    // Each of these paths needs a picture of the same name under Textures/Particles/.
    RegisterBlast("Prefabs/Effect/CubeYellowParticle");
    RegisterBlast("Prefabs/Effect/CubeBlueParticle");
    RegisterBlast("Prefabs/Effect/CubeGreenParticle");
    RegisterBlast("Prefabs/Effect/CubeRedParticle");
    RegisterBlast("Prefabs/Effect/AttackerHurtParticle");
}

}  // namespace scenes
