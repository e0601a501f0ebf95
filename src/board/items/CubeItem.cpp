/*
 * Holds the sprite paths of a cube's looks and swaps the picture between them. PrepareHintItem
 * must run before ChangeHint can show anything, because it supplies the renderer. A hit bursts the
 * particles first and then goes to the base class, which counts it and destroys the cube on the
 * last one.
 */
#include "board/items/CubeItem.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/FallAnimation.h"
#include "board/items/ItemBase.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

void CubeItem::PrepareHintItem(ItemBase* itemBase, const std::string& nonHint,
                               const std::string& hint, const std::string& sprite5,
                               const std::string& sprite9) {
    this->nonHint = nonHint;
    this->hint = hint;
    this->sprite5 = sprite5;
    this->sprite9 = sprite9;
    if (!itemBase) return;
    spriteRenderer = itemBase->Picture;
    if (engine::SpriteRenderer* picture = spriteRenderer.get()) picture->sprite = nonHint;
    FallAnimation = itemBase->FallAnimation;
    if (::FallAnimation* mover = FallAnimation.get()) mover->Item = this;
}

void CubeItem::ChangeHint(ItemSpriteState state) {
    // Recorded before the picture is checked, so the state is right even for a cube without a
    // renderer.
    itemSpriteState = state;
    engine::SpriteRenderer* picture = spriteRenderer.get();
    if (!picture) return;
    switch (state) {
        case ItemSpriteState::Common:
            picture->sprite = nonHint;
            break;
        case ItemSpriteState::Seven:
            picture->sprite = hint;
            break;
        case ItemSpriteState::Six:
            picture->sprite = sprite5;
            break;
        case ItemSpriteState::Nine:
            picture->sprite = sprite9;
            break;
    }
}

void CubeItem::SetParticle(const std::string& particleTemplate) {
    _particleSystem = particleTemplate;
}

void CubeItem::PlayBurst() {
    if (!_particleSystem.empty()) BurstAt(_particleSystem);
}

bool CubeItem::TryExecute() {
    // The burst needs the cube's cell to find the board, and Execute clears that link on the last
    // hit. When burstShown is set the burst is skipped but the hit still counts.
    if (!burstShown) PlayBurst();
    Execute();
    return true;
}
