#include "scenes/templates/SpecialShotTemplates.h"

#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lane/BallBullet.h"
#include "lane/BombBullet.h"
#include "lane/RocketBullet.h"

namespace scenes {

namespace {

// Shots fly over the attackers (10 to 15) and under the health bars (40); the
// rocket's flight look draws itself at 30 and 31, the beams at 35.
constexpr int kShotOrder = 33;
// The rocket's flight look is a unit tall at scale 1: a bit over half a lane.
constexpr float kRocketLookScale = 0.6f;
constexpr float kRocketHitSize = 0.3f;
// The blast look is two units across at scale 1, so a scale of half the range
// covers the bomb's area at the end of its growth.
constexpr float kBlastScalePerRange = 0.5f;
constexpr float kBombBodyScale = 0.55f;
constexpr float kBallScale = 0.9f;

engine::GameObject* Child(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, parent.transform());
}

void BuildRocket(engine::GameObject& root) {
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {kRocketHitSize, kRocketHitSize};
    root.AddComponent<engine::Rigidbody2D>()->isKinematic = true;
    // A still picture in the template, replaced by the flight look once it flies.
    auto* still = Child(root, "SpriteRenderer")->AddComponent<engine::SpriteRenderer>();
    still->sprite = "Textures/Board/RocketUpSprite";
    still->sortingOrder = kShotOrder;
    root.AddComponent<RocketBullet>()->effectScale = kRocketLookScale;
}

void BuildBomb(engine::GameObject& root) {
    engine::GameObject* body = Child(root, "Body");
    body->transform()->localScale = {kBombBodyScale, kBombBodyScale, 1};
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "Textures/Board/BombSprite";
    sprite->sortingOrder = kShotOrder;
    root.AddComponent<BombBullet>()->effectScale = kBlastScalePerRange;
}

void RegisterBall(const char* name, const char* sprite) {
    const std::string picture = sprite;
    engine::Resources::RegisterTemplate(
        std::string("Prefabs/Bullet/") + name, [picture](engine::GameObject& root) {
            auto* renderer = root.AddComponent<engine::SpriteRenderer>();
            renderer->sprite = picture;
            renderer->sortingOrder = kShotOrder;
            root.AddComponent<BallBullet>()->ballScale = kBallScale;
        });
}

}  // namespace

void RegisterSpecialShotTemplates() {
    engine::Resources::RegisterTemplate(std::string("Prefabs/") + RocketBullet::kTemplatePath,
                                        BuildRocket);
    engine::Resources::RegisterTemplate(std::string("Prefabs/") + BombBullet::kTemplatePath,
                                        BuildBomb);
    RegisterBall("greenBallBullet", "Textures/Board/GreenBallCubeSprite");
    RegisterBall("blueBallBullet", "Textures/Board/BlueBallCubeSprite");
    RegisterBall("redBallBullet", "Textures/Board/RedBallCubeSprite");
    RegisterBall("yellowBallBullet", "Textures/Board/YellowBallCubeSprite");
    RegisterBall("BallBallBullet", "Textures/Effects/BallBallBullet");
}

}  // namespace scenes
