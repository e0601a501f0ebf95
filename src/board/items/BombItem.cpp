/*
 * The blast look is built hidden when the item wakes, so firing only has to switch it on and tween
 * it. A hit goes through TryExecute, which leaves the sparks and then lets the base class count
 * the hit. The look of the blast runs apart from that through EffectPlay, which passes combination
 * kinds on to the base class.
 */
#include "board/items/BombItem.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/EffectMotion.h"
#include "board/HitLooks.h"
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
// 0.3 s of delay plus 0.2 s of fading end at 0.5 s, together with the swell of kSwellSeconds that
// hides the look.
constexpr float kFadeSeconds = 0.2f;
}  // namespace

void BombItem::Awake() {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* effect =
        resources ? resources->getPrefab(kEffectPrefab, transform()) : nullptr;
    // With no resource manager or template bombEffect stays null, and EffectPlay then lights the
    // cells but shows no swell.
    if (!effect) return;
    effect->SetActive(false);
    bombEffect = effect;
}

void BombItem::PlayBurst() {
    if (!_particleSystem.empty() && engine::Resources::HasTemplate(_particleSystem))
        BurstAt(_particleSystem);
}

bool BombItem::TryExecute() {
    // The sparks come before Execute, because the last hit unlinks the bomb from the cell through
    // which BurstAt finds the board.
    if (!burstShown) PlayBurst();
    Execute();
    return true;
}

void BombItem::EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                          SkillCardType skillCardType) {
    if (skillCardType != SkillCardType::None) {
        Item::EffectPlay(ballEffectcells, skillCardType);
        return;
    }
    // The 3x3 cells the blast takes light up and fade as it lands.
    if (const ::Cell* home = Cell(); home && home->Board) {
        std::vector<::Cell*> area;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                // A bomb at X 0 also asks for column -1; null answers are left out of the area.
                if (::Cell* c = home->Board->CellAt(home->X + dx, home->Y + dy)) area.push_back(c);
            }
        }
        hit_looks::FlashCells(*this, area, Board::kSpecialHitDelay);
    }
    engine::GameObject* effect = bombEffect.get();
    if (!effect) return;
    effect->SetActive(true);
    engine::Ref<engine::GameObject> ref = effect;
    engine::DOScale(effect->transform(), kSwellScale, kSwellSeconds).OnComplete([ref] {
        effect_motion::HideOnce(ref.get());
    });
    if (auto* ring = effect->GetComponent<engine::SpriteRenderer>()) {
        engine::DOFade(ring, 0, kFadeSeconds).SetDelay(kFadeDelay);
    }
}
