/*
 * Shows hits on cells through short-lived sprites and tweens, without removing items. LineSweep
 * turns the flight of a piece into calls of BurstOnPass, which flashes the cell and may start the
 * item's burst early; FlashCells lights a whole set of cells at once. Sizes come from the board's
 * cell spacing divided by the parent's world scale, and nothing is drawn when either cannot be
 * used. Two states prevent repeats: the cell bits of a sweep, and `burstShown` on the item, which
 * holds across sweeps.
 */
#include "board/HitLooks.h"

#include <cmath>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/EffectMotion.h"
#include "board/items/BombItem.h"
#include "board/items/CubeItem.h"
#include "board/items/Item.h"
#include "engine/ComponentTweens.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"
#include "util/AutoDestroy.h"

namespace hit_looks {

namespace {

constexpr const char* kPassSprite = "Textures/Effects/CellFlash";
constexpr float kPassSeconds = 0.25f;
constexpr float kPassStartScale = 0.5f;
constexpr float kPassEndScale = 1.2f;
// Over the items and the blast looks, under the blast particles (50).
constexpr int kPassOrder = 45;
constexpr const char* kAreaSprite = "Textures/Effects/CellArea";
constexpr float kShrinkSeconds = 0.14f;
// Over the items (0), under the blast looks (30).
constexpr int kAreaOrder = 29;
constexpr engine::Color kAreaColor{1.0f, 0.945f, 0.659f, 0.8f};  // #FFF1A8
constexpr float kAreaStartScale = 0.8f;
constexpr float kAreaPopSeconds = 0.15f;

bool IsHole(const Cell* cell) {
    const Item* item = cell ? cell->Item() : nullptr;
    return item && item->GetItemType() == ItemType::Blank;
}

// Items the hit surely removes, and whose picture may go early: colour cubes, and
// bombs and balls (a rocket still to fire flies on its picture).
bool GoesEarly(const Item& item) {
    if (!item.IsCanThisTurnDestory()) return false;
    switch (item.GetItemType()) {
        case ItemType::NormalColorCube:
            return true;
        case ItemType::SkillItem:
            return item.GetItemSkillType() == ItemSkillType::Bomb ||
                   item.GetItemSkillType() == ItemSkillType::BallCube;
        default:
            return false;
    }
}

engine::SpriteRenderer* PictureOf(Item& item) {
    // Cubes are drawn through a renderer field of their own; other items use `Picture`. A null
    // result means the burst plays without the shrinking.
    if (auto* cube = dynamic_cast<CubeItem*>(&item)) return cube->spriteRenderer.get();
    return item.Picture.get();
}

float CellSpacing(const Board* board) {
    const auto bounds = effect_motion::BoardBounds(board);
    // The board's width shared among its columns, or 0 when its bounds are unknown, which callers
    // take as a sign to draw nothing.
    return bounds ? (bounds->maxX - bounds->minX) / static_cast<float>(Board::Cols) : 0.0f;
}

// A star of light on a cell that grows and fades in a quarter second.
void PassFlash(const Board& board, engine::Vector3 at) {
    engine::Transform* parent = board.ParticlesParent.get();
    const float spacing = CellSpacing(&board);
    const engine::Vector3 scale = parent ? parent->lossyScale() : engine::Vector3::one();
    if (!parent || spacing <= 0 || std::fabs(scale.x) < engine::Mathf::Epsilon ||
        std::fabs(scale.y) < engine::Mathf::Epsilon)
        return;
    // Dividing by the parent's world scale cancels it. With a spacing of 1 and a parent scale of
    // 0.5 the size is 2, so the flash starts at local scale 1 and ends at 2.4, which is 0.5 and
    // 1.2 in the world.
    const engine::Vector3 size{spacing / scale.x, spacing / scale.y, 1};
    engine::GameObject* go = engine::GameObject::Create("PassFlash", parent);
    engine::Transform* t = go->transform();
    effect_motion::PlaceAtWorld(t, at);
    t->localScale = size * kPassStartScale;
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = kPassSprite;
    r->sortingOrder = kPassOrder;
    engine::DOScale(t, size * kPassEndScale, kPassSeconds).SetEase(engine::Ease::OutQuad);
    engine::DOFade(r, 0.0f, kPassSeconds).SetEase(engine::Ease::InQuad);
    go->AddComponent<AutoDestroy>();
}

}  // namespace

void BurstOnPass(Item& item) {
    const Cell* cell = item.Cell();
    const Board* board = cell ? cell->Board : nullptr;
    // An item with `clean_type` 0 gets neither flash nor burst.
    if (!board || item.GetItemProps().clean_type == 0) return;
    PassFlash(*board, cell->transform()->position());
    // The flash comes before this test, so a second piece passing over an item already burst still
    // lights its cell.
    if (item.burstShown || !GoesEarly(item)) return;
    item.burstShown = true;
    item.PlayBurst();
    if (engine::SpriteRenderer* picture = PictureOf(item)) {
        // InBack swells the picture slightly before it shrinks to nothing.
        engine::DOScale(picture->transform(), 0.0f, kShrinkSeconds).SetEase(engine::Ease::InBack);
    }
}

void LineSweep::Advance(const Board& board, bool column, int first, int last, float origin,
                        float reached, const Item* self) {
    // The whole stretch from the origin is tested on each call, so a piece that jumps several
    // cells in one frame skips none. Taking the minimum and maximum lets it fly in either
    // direction.
    const float low = std::fmin(origin, reached);
    const float high = std::fmax(origin, reached);
    for (int line = first; line <= last; ++line) {
        for (int i = 0; i < (column ? Board::Rows : Board::Cols); ++i) {
            const int x = column ? line : i;
            const int y = column ? i : line;
            Cell* cell = board.CellAt(x, y);
            if (!cell) continue;
            // One bit per cell in a 64-bit mask, so the board may have at most 64 cells. With 8
            // rows, cell (2, 3) is bit 19.
            const std::uint64_t bit = std::uint64_t{1} << (x * Board::Rows + y);
            if (done_ & bit) continue;
            const engine::Vector3 p = cell->transform()->position();
            const float along = column ? p.y : p.x;
            if (along < low || along > high) continue;
            // Set before looking at the item, so an empty cell is spent as well: an item that
            // drops into it later in the same sweep does not burst.
            done_ |= bit;
            Item* item = cell->Item();
            if (item && item != self) BurstOnPass(*item);
        }
    }
}

void FlashCells(Item& owner, const std::vector<Cell*>& cells, float seconds) {
    const Cell* home = owner.Cell();
    const float spacing = CellSpacing(home ? home->Board : nullptr);
    if (spacing <= 0) return;
    engine::Transform* parent = owner.transform();
    const engine::Vector3 scale = parent->lossyScale();
    if (std::fabs(scale.x) < engine::Mathf::Epsilon || std::fabs(scale.y) < engine::Mathf::Epsilon)
        return;
    // The lights are children of the item, whose world scale is cancelled here so that they match
    // the cells and not the item.
    const engine::Vector3 size{spacing / scale.x, spacing / scale.y, 1};
    for (Cell* cell : cells) {
        if (!cell || IsHole(cell)) continue;
        engine::GameObject* go = engine::GameObject::Create("AreaFlash", parent);
        engine::Transform* t = go->transform();
        effect_motion::PlaceAtWorld(t, cell->transform()->position());
        t->localScale = size * kAreaStartScale;
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = kAreaSprite;
        r->color = kAreaColor;
        r->sortingOrder = kAreaOrder;
        // OutBack overshoots the cell size a little and settles back.
        engine::DOScale(t, size, kAreaPopSeconds).SetEase(engine::Ease::OutBack);
        // Bright at once (the tap's feedback), gone as the hit lands.
        engine::DOFade(r, 0.0f, seconds * 0.6f).SetDelay(seconds * 0.4f);
    }
}

}  // namespace hit_looks
