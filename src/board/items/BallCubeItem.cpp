/*
 * Shows a colour ball being fired by sending one tinted beam from the ball to the item of each
 * target cell. It only draws: the cell list is read, not changed, and combination kinds go to the
 * base class.
 */
#include "board/items/BallCubeItem.h"

#include "board/BallEffect.h"
#include "board/Cell.h"
#include "board/SkillEffects.h"
#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

void BallCubeItem::EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                              SkillCardType skillCardType) {
    if (skillCardType != SkillCardType::None) {
        Item::EffectPlay(ballEffectcells, skillCardType);
        return;
    }
    if (!ballEffectcells) return;
    ResourcesMgr* resources = ResourcesMgr::getInst();
    if (!resources) return;
    const engine::Color tint = EffectColorOf(GetItemColor());
    const engine::Vector3 from = transform()->position();
    for (const ::Cell* cell : *ballEffectcells) {
        const Item* target = cell ? cell->Item() : nullptr;
        // Comparing game objects skips the ball itself, which may be listed among its own targets.
        if (!target || target->gameObject() == gameObject()) continue;
        engine::GameObject* go = resources->getPrefab(kBeamPrefab, transform());
        // A beam that cannot be created ends the whole volley, so the remaining targets get none.
        if (!go) return;
        go->transform()->localPosition = engine::Vector3::zero();
        go->transform()->localScale = {kBeamScale, kBeamScale, kBeamScale};
        for (auto* sprite : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprite->color = tint;
        for (auto* sparkle : go->GetComponentsInChildren<engine::ParticleSystem>(true))
            sparkle->startColor = tint;
        if (auto* beam = go->GetComponent<BallEffect>()) {
            // Set before Init so that the beam starts with this ball's timing.
            beam->hitSeconds = beamSeconds;
            beam->Init(from, target->transform()->position(), false);
        }
    }
}
