/*
 * Prepares the bomb's blast look hidden in advance, so that firing only has to show and animate
 * it. A hit takes a separate path: TryExecute drops a burst under the board's particle parent and
 * then passes the hit to Execute in the base class.
 */
#include "board/items/BombItem.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/EffectMotion.h"
#include "config/ResourcesMgr.h"
#include "engine/ComponentTweens.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"

namespace {
// The ring fades out over the end of the swell.
constexpr float kFadeDelay = 0.3f;
// The 0.3 s delay and the 0.2 s fade end together at 0.5 s, which equals kSwellSeconds; change the
// three together.
constexpr float kFadeSeconds = 0.2f;
}  // namespace

void BombItem::Awake() {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* effect =
        resources ? resources->getPrefab(kEffectPrefab, transform()) : nullptr;
    if (!effect) return;
    effect->SetActive(false);
    bombEffect = effect;
}

bool BombItem::TryExecute() {
    if (!_particleSystem.empty() && engine::Resources::HasTemplate(_particleSystem)) {
        const ::Cell* cell = Cell();
        const Board* board = cell ? cell->Board : nullptr;
        engine::Transform* parent = board ? board->ParticlesParent.get() : nullptr;
        if (engine::GameObject* burst = engine::Instantiate(_particleSystem, parent, false)) {
            burst->transform()->SetPosition(transform()->position());
        }
    }
    // Comes last because the final hit unlinks the bomb, and the particle parent is found through
    // its cell.
    Execute();
    return true;
}

void BombItem::EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                          SkillCardType skillCardType) {
    if (skillCardType != SkillCardType::None) {
        Item::EffectPlay(ballEffectcells, skillCardType);
        return;
    }
    engine::GameObject* effect = bombEffect.get();
    if (!effect) return;
    effect->SetActive(true);
    // The callback runs when the swell ends, long after this call, so it holds a Ref instead of
    // the raw pointer.
    engine::Ref<engine::GameObject> ref = effect;
    engine::DOScale(effect->transform(), kSwellScale, kSwellSeconds).OnComplete([ref] {
        effect_motion::HideOnce(ref.get());
    });
    if (auto* ring = effect->GetComponent<engine::SpriteRenderer>()) {
        engine::DOFade(ring, 0, kFadeSeconds).SetDelay(kFadeDelay);
    }
}
