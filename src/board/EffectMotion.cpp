/*
 * Places, moves and swells the pieces of special-item looks in world units, and measures the
 * board's outer edges. A world distance becomes a local one through Divide by the parent's world
 * scale. The functions keep no state between calls, and each accepts a null pointer by doing
 * nothing or returning an empty result.
 */
#include "board/EffectMotion.h"

#include <cmath>

#include "board/Board.h"
#include "board/Cell.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"

namespace effect_motion {

namespace {

// A flattened parent has scale 0; returning 0 keeps infinities and NaN out of the local position.
float Divide(float value, float scale) {
    return std::fabs(scale) > engine::Mathf::Epsilon ? value / scale : 0.0f;
}

constexpr float kLayerPopGrowth = 1.18f;
constexpr float kLayerPopSeconds = 0.2f;

}  // namespace

void LayerPop(engine::Transform* t) {
    if (!t) return;
    // Finishing the old swell first restores the true scale before it is read as rest. Read at the
    // start of a swell, a picture of scale 1 would give 1.18 and stay that large.
    engine::KillTweensOf(t, true);
    const engine::Vector3 rest = t->localScale;
    t->localScale = rest * kLayerPopGrowth;
    engine::DOScale(t, rest, kLayerPopSeconds).SetEase(engine::Ease::OutQuad);
}

void MoveByWorld(engine::Transform* t, float dx, float dy) {
    if (!t) return;
    const engine::Transform* parent = t->parent();
    const engine::Vector3 scale = parent ? parent->lossyScale() : engine::Vector3::one();
    // Under a parent of scale 0.5, a world step of 1 becomes a local step of 2.
    t->localPosition.x += Divide(dx, scale.x);
    t->localPosition.y += Divide(dy, scale.y);
}

void PlaceAtWorld(engine::Transform* t, engine::Vector3 world) {
    if (!t) return;
    const engine::Transform* parent = t->parent();
    if (!parent) {
        t->localPosition = {world.x, world.y, t->localPosition.z};
        return;
    }
    const engine::Vector3 origin = parent->position();
    const engine::Vector3 scale = parent->lossyScale();
    t->localPosition.x = Divide(world.x - origin.x, scale.x);
    t->localPosition.y = Divide(world.y - origin.y, scale.y);
}

bool HideOnce(engine::GameObject* go) {
    if (!go || !go->activeSelf()) return false;
    go->SetActive(false);
    return true;
}

std::optional<Bounds> BoardBounds(const Board* board) {
    if (!board) return std::nullopt;
    // The corner cells give the centres and half the column spacing gives the margin, so rows are
    // taken to be spaced like columns. With centres from 0 to 7 and a spacing of 1, the edges are
    // -0.5 and 7.5.
    const Cell* first = board->CellAt(0, 0);
    const Cell* last = board->CellAt(Board::Cols - 1, Board::Rows - 1);
    const Cell* next = board->CellAt(1, 0);
    if (!first || !last || !next) return std::nullopt;
    const engine::Vector3 low = first->transform()->position();
    const engine::Vector3 high = last->transform()->position();
    const float half = engine::Vector3::Distance(low, next->transform()->position()) / 2;
    return Bounds{low.x - half, high.x + half, low.y - half, high.y + half};
}

}  // namespace effect_motion
