/*
 * Builds the lane field's objects in code: lanes with their spawners, monsters, bosses, bullets
 * and health bars. RegisterLaneTemplates hands the builders to engine::Resources under prefab
 * paths, and a builder fills the root object it is given with named children, renderers and
 * colliders. What stands under a spawner lives in a frame that is turned a quarter and shrunk, so
 * world sizes there are multiplied by kInFrame, and pictures go through Upright to undo the turn.
 * The sorting orders are shared by the builders, so a change to one shifts how separate objects
 * overlap.
 */
#include "scenes/templates/LaneTemplates.h"

#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Rigidbody2D.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteFlipbook.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/Boss.h"
#include "lane/EnemyHpBar.h"
#include "lane/RunWayItem.h"
#include "scenes/GameScene.h"

namespace scenes {

using engine::GameObject;
using engine::Vector3;

namespace {

// Sorting orders of the lane field, back to front (the board's frame is at -20).
constexpr int kStripOrder = -25;
constexpr int kSpawnEdgeOrder = -24;
constexpr int kLanganOrder = 4;
constexpr int kSelectOrder = 9;
// The order just above this one, 11, is used by both the type label and the death puff.
constexpr int kFigureOrder = 10;
constexpr int kDeathOrder = 11;
constexpr int kBossOrder = 12;
constexpr int kZombieOrder = 15;
constexpr int kBulletOrder = 30;
// The bars use the orders from here to kBarOrder + 3 (40 to 43): back, gray fill, coloured fills,
// text. Anything that must cover a bar has to start at 44.
constexpr int kBarOrder = 40;

// A lane's strip is centred on its root and kFieldHeight tall, so the root has to stand at this
// height for the strip to fill the field. BuildLane subtracts it to turn a world height into a
// lane-local one.
constexpr float kFieldMidY = (GameLayout::kFieldBottom + GameLayout::kFieldTop) / 2;
constexpr float kFieldHeight = GameLayout::kFieldTop - GameLayout::kFieldBottom;
constexpr float kAttackerSize = 0.7f;
constexpr float kFigureScale = 0.62f;
constexpr float kBossWidth = 2.6f;
constexpr float kBossHeight = 1.8f;
constexpr int kMonsterKinds = 6;

// World units inside the spawner frame.
constexpr float kInFrame = 1.0f / LaneLayout::kSpawnerScale;

GameObject* Child(GameObject& parent, const char* name, Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->localPosition = local;
    return go;
}

// A child drawn upright in world units inside the (turned, scaled) spawner frame.
GameObject* Upright(GameObject& parent, const char* name, Vector3 local = {}) {
    // The -90 turn cancels the frame's +90 and the scale cancels kSpawnerScale: 3.78 / 44.59 is
    // about 0.085, kInFrame about 11.8, and their product is 1. This holds only while the parent
    // adds no turn or scale of its own. The offset stays in frame units, so callers multiply it by
    // kInFrame themselves.
    GameObject* go = Child(parent, name, local);
    go->transform()->localRotation = engine::Quaternion::Euler(0, 0, -90);
    go->transform()->localScale = {kInFrame, kInFrame, 1};
    return go;
}

engine::SpriteRenderer* Sprite(GameObject& go, const char* sprite, int order) {
    auto* r = go.AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    return r;
}

engine::SpriteRenderer* Sliced(GameObject& go, const char* sprite, int order, float w, float h) {
    auto* r = Sprite(go, sprite, order);
    // In Sliced mode the size sets the drawn extent directly, in the object's local units, while
    // the sprite's borders keep their thickness.
    r->drawMode = engine::SpriteDrawMode::Sliced;
    r->size = {w, h};
    return r;
}

engine::TextMesh* Label(GameObject& go, int fontSize, int order) {
    auto* text = go.AddComponent<engine::TextMesh>();
    text->fontSize = fontSize;
    // Fixed for all labels made here, so callers choose the text's size through fontSize alone.
    text->characterSize = 0.1f;
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->sortingOrder = order;
    return text;
}

void DeathPuff(GameObject& root, float scale) {
    GameObject* puff = Upright(root, "Armature");
    // This replaces the scale set by Upright, so kInFrame has to be multiplied in again; without
    // it the puff would be about 12 times too small.
    puff->transform()->localScale = {kInFrame * scale, kInFrame * scale, 1};
    auto* figure = puff->AddComponent<engine::SkeletonAnimation>();
    figure->skeleton = "Textures/Lane/DeathPuff";
    figure->sortingOrder = kDeathOrder;
    puff->SetActive(false);
}

void BuildAttacker(GameObject& root) {
    root.tag = "Attacker";
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    // The collider sits on the root, which has no Upright correction, so its size is converted to
    // frame units: 0.7 * 11.8 is about 8.3. Being square, it is not affected by the quarter turn.
    box->size = {kAttackerSize * kInFrame, kAttackerSize * kInFrame};
    GameObject* image = Upright(root, "Image");
    image->AddComponent<engine::SpriteRenderer>()->sortingOrder = kFigureOrder;
    // Own +x is up the lane, so this anchor is half a world unit above the centre. As a plain
    // Child it keeps the turned frame, unlike the pictures beside it.
    Child(root, "HpParent", {0.5f * kInFrame, 0, 0});
    GameObject* select = Upright(root, "SelectTr");
    Sliced(*select, "Textures/Lane/SelectRing", kSelectOrder, 0.9f, 0.9f);
    select->SetActive(false);
    GameObject* type = Upright(root, "type", {-0.3f * kInFrame, 0, 0});
    Label(*type, 12, kFigureOrder + 1);
    type->SetActive(false);
    DeathPuff(root, 0.8f);
    GameObject* zombie = Upright(root, "ZombieEffect");
    Sliced(*zombie, "Textures/Lane/ZombieTrail", kZombieOrder, 0.6f, 0.6f);
    zombie->SetActive(false);
    // Added last, so the named children already exist when the component is created.
    root.AddComponent<Attacker>();
}

void BuildBoss(GameObject& root) {
    root.tag = "Boss";
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->size = {kBossWidth * kInFrame, kBossHeight * kInFrame};
    GameObject* image = Upright(root, "Image");
    Sliced(*image, "", kBossOrder, kBossWidth, kBossHeight);
    image->AddComponent<engine::SpriteFlipbook>()->frameSeconds = 0.45f;
    // Own +x is up the lane and own +y to the left.
    const float up = kBossHeight / 2 * kInFrame;
    // Half of 1.8 by 2.6 gives 0.9 and 1.3 world units, so the four markers land on the edges of
    // the picture. Resizing the boss moves them along.
    const float side = kBossWidth / 2 * kInFrame;
    Child(root, "bossUpTr", {up, 0, 0});
    Child(root, "bossDownTr", {-up, 0, 0});
    Child(root, "bossLeftTr", {0, side, 0});
    Child(root, "bossRightTr", {0, -side, 0});
    // The bar leads the boss down the field: above it, it would stand in the strip
    // between the HUD and the field, where the hint banner shows.
    Child(root, "HpParent", {-up - 0.3f * kInFrame, 0, 0});
    DeathPuff(root, 2.0f);
    root.AddComponent<Boss>();
}

void RegisterMonsterFigure(int n) {
    const std::string folder = "Textures/Monster/Monster" + std::to_string(n) + "/";
    // The folder is captured by value because the builder can run after this function has
    // returned, when a reference to the local string would dangle.
    engine::Resources::RegisterTemplate(
        "Prefabs/Monster/Monster" + std::to_string(n), [folder](GameObject& root) {
            root.transform()->localScale = {kFigureScale, kFigureScale, 1};
            auto* figure = root.AddComponent<engine::SkeletonAnimation>();
            figure->skeleton = folder + "Walk1";
            figure->sortingOrder = kFigureOrder;
            // Both walk names share the same two pictures and both hit names the same single one,
            // so a clip exists under either name.
            for (const char* walk : {"zou", "zou1"})
                figure->AddClip(walk, 0.6f, {folder + "Walk1", folder + "Walk2"});
            for (const char* hit : {"beiji", "beiji1"})
                figure->AddClip(hit, 0.3f, folder + "Hit");
        });
}

void BuildLane(GameObject& root) {
    auto* lane = root.AddComponent<RunWayItem>();
    lane->runWayImage =
        Sliced(root, "Textures/Lane/LaneStrip", kStripOrder, LaneLayout::kLaneWidth, kFieldHeight);
    lane->attackerParent = Child(root, "AttackerParent")->transform();
    GameObject* spawnerGo = Child(root, "AttackerSpawner");
    // With the lane's root at kFieldMidY, this local height puts the spawner at kSpawnerY in the
    // world.
    SetSpawnerFrame(*spawnerGo->transform(), 0, LaneLayout::kSpawnerY - kFieldMidY);
    GameObject* edge = Upright(*spawnerGo, "SpawnEdge");
    Sliced(*edge, "Textures/Lane/SpawnEdge", kSpawnEdgeOrder, LaneLayout::kLaneWidth, 0.5f);
    GameObject* langan = Child(*spawnerGo, "langan");
    // Turned back by hand rather than through Upright, because the barrier's scale is not
    // kInFrame.
    langan->transform()->localRotation = engine::Quaternion::Euler(0, 0, -90);
    // Stretched across the lane at the scale the spawner gives it.
    const float inLangan = kInFrame / AttackerSpawner::kLanganLocalScale;
    // The barrier measures 0.92 by 0.34 world units once both kLanganLocalScale and the frame's
    // scale apply. The division keeps that size if kLanganLocalScale changes.
    Sliced(*langan, "Textures/langan/langan1", kLanganOrder, 0.92f * inLangan, 0.34f * inLangan);
    auto* spawner = spawnerGo->AddComponent<AttackerSpawner>();
    // The same name and builder that RegisterLaneTemplates registers, so a monster is built alike
    // by either route.
    spawner->AttackerTr = engine::Template{kAttackerTemplate, BuildAttacker};
    lane->attackerSpawner = spawner;
}

void BuildBullet(GameObject& root) {
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    // A trigger reports overlaps without pushing, and the kinematic body is not moved by forces or
    // gravity.
    box->isTrigger = true;
    box->size = {0.36f, 0.8f};
    root.AddComponent<engine::Rigidbody2D>()->isKinematic = true;
    GameObject* streak = Child(root, "Streak");
    // The flight turns the bullet so its forward axis points up; the picture stays flat.
    streak->transform()->localRotation =
        engine::Quaternion::Inverse(engine::Quaternion::Euler(-90, 0, 90));
    Sliced(*streak, "Textures/Lane/BulletStreak", kBulletOrder, 0.36f, 0.8f);
}

void BuildBar(GameObject& root, bool boss) {
    root.AddComponent<EnemyHpBar>();
    const float w = boss ? 2.4f : 0.7f;
    const float h = boss ? 0.22f : 0.12f;
    // The fills are smaller than the back by this much on each side, which leaves a rim: 2.3 by
    // 0.12 inside the boss's 2.4 by 0.22, and 0.64 by 0.06 inside the small bar's 0.7 by 0.12.
    const float inset = boss ? 0.05f : 0.03f;
    GameObject* bar = Child(root, "HpBar");
    GameObject* bg = Child(*bar, "bg");
    Sliced(*bg, boss ? "Textures/UI/HpBarBossBack" : "Textures/UI/HpBarBack", kBarOrder, w, h);
    const char* fill = boss ? "Textures/UI/HpBarBossFill" : "Textures/UI/HpBarFill";
    GameObject* gray = Child(*bar, "imgBarGray");
    // It lies one order under the coloured fill, so it shows wherever that fill is shorter. The
    // parsed colour is dereferenced directly, so the literal has to stay a valid HTML colour.
    Sliced(*gray, fill, kBarOrder + 1, w - 2 * inset, h - 2 * inset)->color =
        *engine::Color::FromHtml("#3A3A4A");
    GameObject* forward = Child(*bar, "imgBarForward");
    Sliced(*forward, fill, kBarOrder + 2, w - 2 * inset, h - 2 * inset)->color =
        *engine::Color::FromHtml("#FF5A7A");
    GameObject* shield = Child(*bar, "imgBarShield");
    // The width starts at zero, so no shield is seen until the renderer is given a size. It shares
    // the health fill's order.
    Sliced(*shield, boss ? "Textures/UI/HpBarBossFill" : "Textures/UI/HpBarShield", kBarOrder + 2,
           0, h - 2 * inset)
        ->color = *engine::Color::FromHtml("#BFE3FF");
    GameObject* tip = Child(*bar, "barTipText");
    Label(*tip, boss ? 16 : 10, kBarOrder + 3);
    if (boss) {
        GameObject* name = Child(root, "barNameText", {0, -0.3f, 0});
        Label(*name, 26, kBarOrder + 3);
    }
}

}  // namespace

// The quarter turn makes own -x point down the lane. With y = 5.4, the frame's point (-44.59, 0)
// lands at 5.4 - 3.78 = 1.62, which is kLanganY. The position is local to the spawner's parent.
void SetSpawnerFrame(engine::Transform& spawner, float x, float y) {
    spawner.localPosition = {x, y, 0};
    spawner.localRotation = engine::Quaternion::Euler(0, 0, 90);
    const float s = LaneLayout::kSpawnerScale;
    spawner.localScale = {s, s, s};
}

void RegisterLaneTemplates() {
    engine::Resources::RegisterTemplate(kLaneTemplate, BuildLane);
    engine::Resources::RegisterTemplate(kAttackerTemplate, BuildAttacker);
    engine::Resources::RegisterTemplate(kBossTemplate, BuildBoss);
    // The bound is inclusive because the prefabs are numbered from 1, Monster1 to Monster6.
    // Raising kMonsterKinds calls for a texture folder with Walk1, Walk2 and Hit for the new
    // number.
    for (int n = 1; n <= kMonsterKinds; ++n)
        RegisterMonsterFigure(n);
    engine::Resources::RegisterTemplate("Prefabs/Bullet/Bullet3", BuildBullet);
    engine::Resources::RegisterTemplate("Prefabs/EntityBar/HpBarEnemy",
                                        [](GameObject& root) { BuildBar(root, false); });
    engine::Resources::RegisterTemplate("Prefabs/EntityBar/HpBarBoss",
                                        [](GameObject& root) { BuildBar(root, true); });
}

}  // namespace scenes
