#include "scenes/templates/ShotTemplates.h"

#include <string>

#include "board/ImageLibrary.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "lane/MilkCartonBullet.h"
#include "lane/ShotPicture.h"

namespace scenes {

using engine::GameObject;

namespace {

// Over the attackers (10 to 12) and the colour-cube bullets (30), under the bars.
constexpr int kShotOrder = 32;
// Rolling logs pass under the attackers they carry.
constexpr int kLogOrder = 8;
constexpr int kBarkFrames = 3;
constexpr float kBarkFramesPerSecond = 6;

// An upright picture child of a shot, `w` by `h` local units.
ShotPicture* Picture(GameObject& root, const char* name, const std::string& sprite, int order,
                     float w, float h, engine::Vector3 local = {}) {
    GameObject* go = GameObject::Create(name, root.transform());
    go->transform()->localPosition = local;
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->sortingOrder = order;
    r->drawMode = engine::SpriteDrawMode::Sliced;
    r->size = {w, h};
    return go->AddComponent<ShotPicture>();
}

// Shots that act by touching what they meet.
void Trigger(GameObject& root, float w, float h, float offsetX = 0) {
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {w, h};
    box->offset = {offsetX, 0};
    root.AddComponent<engine::Rigidbody2D>()->isKinematic = true;
}

void RegisterLog(const char* path, int cells) {
    engine::Resources::RegisterTemplate(path, [cells](GameObject& root) {
        const float length = static_cast<float>(cells);
        // The log lies from its first cell to the right, across as many lanes.
        const float middle = (length - 1) / 2;
        Trigger(root, length - 0.1f, 0.5f, middle);
        const std::string bark = "Textures/Lane/RollingLogShot" + std::to_string(cells) + "_";
        ShotPicture* log = Picture(root, "Log", bark + "0", kLogOrder, length, 1, {middle, 0, 0});
        // The bark turns over as it rolls.
        for (int k = 0; k < kBarkFrames; ++k)
            log->frames.push_back(bark + std::to_string(k));
        log->frameRate = kBarkFramesPerSecond;
    });
}

}  // namespace

void RegisterShotTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/Bullet/BasketBullet", [](GameObject& root) {
        Picture(root, "Net", "Textures/Lane/BasketNet", kShotOrder, 0.8f, 0.8f);
    });
    engine::Resources::RegisterTemplate("Prefabs/Bullet/DandelionBullet", [](GameObject& root) {
        ShotPicture* seed =
            Picture(root, "Seed", "Textures/Lane/DandelionSeed", kShotOrder, 0.55f, 0.55f);
        seed->swayWidth = 0.08f;
        seed->swayRate = 0.9f;
    });
    engine::Resources::RegisterTemplate("Prefabs/Bullet/MilkCartonBullet", [](GameObject& root) {
        Trigger(root, 1.2f, 0.8f);
        Picture(root, MilkCartonBullet::kPictureChild,
                std::string(ImageLibrary::kFolder) + "MilkCarton3Sprite", 0, 1, 1);
    });
    RegisterLog("Prefabs/Bullet/RollingLogBullet", 1);
    RegisterLog("Prefabs/Bullet/RollingLogBullet2", 2);
    RegisterLog("Prefabs/Bullet/RollingLogBullet3", 3);
}

}  // namespace scenes
