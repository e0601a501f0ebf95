/*
 * Builds a rocket from two picture objects and, once fired, flies them apart while bursting the
 * cells they pass. The prepare calls fix the axis in isCloum and build both halves with hidden
 * flight effects; EffectPlay then swaps the pictures for the effects, stores the field edges and
 * the starting point, and sets isMove. From then on Update moves both halves and sweeps their line
 * each frame, so EffectPlay must come after preparing. Combination looks go to Item instead.
 */
#include "board/items/RockerItem.h"

#include "board/Board.h"
#include "board/Cell.h"
#include "board/EffectMotion.h"
#include "board/Level.h"
#include "board/items/ItemBase.h"
#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/Points.h"

namespace {

// Turns of the flight effect, whose rocket points up.
constexpr float kTurnDown = 180;
constexpr float kTurnLeft = 90;
constexpr float kTurnRight = -90;

engine::GameObject* MakeFlightEffect(engine::Transform* parent, float turn) {
    ResourcesMgr* resources = ResourcesMgr::getInst();
    engine::GameObject* effect =
        resources ? resources->getPrefab(RockerItem::kEffectPrefab, parent) : nullptr;
    if (!effect) return nullptr;
    effect->transform()->localPosition = engine::Vector3::zero();
    effect->transform()->localRotation = engine::Quaternion::Euler(0, 0, turn);
    effect->SetActive(false);
    return effect;
}

}  // namespace

void RockerItem::RockerCloumPrepare(ItemBase* itemBase, const std::string& upSprite,
                                    const std::string& downSprite) {
    // Set before PrepareHalves, which picks the effects' turns by it.
    isCloum = true;
    PrepareHalves(itemBase, upSprite, downSprite);
}

void RockerItem::RockerRowPrepare(ItemBase* itemBase, const std::string& leftSprite,
                                  const std::string& rightSprite) {
    isCloum = false;
    PrepareHalves(itemBase, leftSprite, rightSprite);
}

void RockerItem::PrepareHalves(ItemBase* itemBase, const std::string& first,
                               const std::string& second) {
    Prepare(itemBase, first);
    engine::SpriteRenderer* picture = Picture.get();
    if (!picture) return;
    picture->transform()->localPosition = engine::Vector3::zero();
    // The effect hangs under the half's own transform, so moving the half carries it along; its
    // rocket points up, so a column's first half needs no turn and a row's turns 90 degrees to the
    // left.
    Effect1 = MakeFlightEffect(picture->transform(), isCloum ? 0 : kTurnLeft);

    engine::GameObject* half = engine::GameObject::Create(picture->gameObject()->name, transform());
    half->layer = picture->gameObject()->layer;
    half->transform()->localPosition = engine::Vector3::zero();
    half->transform()->localRotation = picture->transform()->localRotation;
    half->transform()->localScale = picture->transform()->localScale;
    auto* copy = half->AddComponent<engine::SpriteRenderer>();
    copy->sprite = second;
    copy->color = picture->color;
    copy->sortingOrder = picture->sortingOrder;
    copy->sortingLayerName = picture->sortingLayerName;
    copy->drawMode = picture->drawMode;
    copy->size = picture->size;
    copy->SetEnabled(false);
    spr = copy;
    MakeFlightEffect(half->transform(), isCloum ? kTurnDown : kTurnRight);
}

void RockerItem::EffectPlay(const std::vector<::Cell*>* ballEffectcells,
                            SkillCardType skillCardType) {
    if (skillCardType != SkillCardType::None) {
        Item::EffectPlay(ballEffectcells, skillCardType);
        return;
    }
    if (engine::GameObject* exhaust = Effect1.get()) exhaust->SetActive(true);
    if (engine::SpriteRenderer* second = spr.get()) {
        second->SetEnabled(true);
        // Only the sprite is cleared: the object has to stay active, because the effect is its
        // child and FlyHalf skips an inactive half.
        second->sprite.clear();
        engine::Transform* half = second->transform();
        if (half->childCount() > 0) half->GetChild(0)->gameObject()->SetActive(true);
    }
    if (engine::SpriteRenderer* picture = Picture.get()) picture->sprite.clear();

    // The halves leave the field at the edges of the lane field and the board area;
    // without the scene's markers, at the edges of the board.
    const GameMgr* gm = GameMgr::getInst();
    const Points* points = gm ? gm->points.get() : nullptr;
    if (points) {
        fieldMin_ = isCloum ? points->dargDowny : points->runWayLeftx;
        fieldMax_ = isCloum ? points->runWayDowny : points->runWayRightx;
    } else {
        const ::Cell* cell = Cell();
        const auto bounds = effect_motion::BoardBounds(cell ? cell->Board : nullptr);
        const engine::Vector3 here = transform()->position();
        // With neither markers nor board bounds both edges equal the rocket's position, so each
        // half leaves on its first step: from x = 1 the left one reaches 0.8, below fieldMin_ = 1.
        fieldMin_ = bounds ? (isCloum ? bounds->minY : bounds->minX) : (isCloum ? here.y : here.x);
        fieldMax_ = bounds ? (isCloum ? bounds->maxY : bounds->maxX) : (isCloum ? here.y : here.x);
    }
    const engine::Vector3 start = transform()->position();
    origin_ = isCloum ? start.y : start.x;
    sweep_.Reset();
    isMove = true;
}

void RockerItem::Update() {
    // The step is a fixed length per frame, so a stopped clock has to be checked here or the
    // halves would fly on through a pause.
    if (!isMove || engine::Time::deltaTime <= 0) return;
    engine::SpriteRenderer* first = Picture.get();
    engine::SpriteRenderer* second = spr.get();
    FlyHalf(first ? first->gameObject() : nullptr, 1);
    FlyHalf(second ? second->gameObject() : nullptr, -1);
    SweepPassedCells();
}

void RockerItem::SweepPassedCells() {
    const ::Cell* cell = Cell();
    const Board* board = cell ? cell->Board : nullptr;
    if (!board) return;
    // A column rocket keeps to one X and sweeps along y; a row rocket keeps to one Y and sweeps
    // along x.
    const int line = isCloum ? cell->X : cell->Y;
    // The first half flies up or left, the second down or right; a half that left
    // the field has passed everything on its side.
    auto reach = [this](const engine::SpriteRenderer* half, float gone) {
        const engine::GameObject* go = half ? half->gameObject() : nullptr;
        // A missing half has covered no distance.
        if (!go) return origin_;
        // A hidden half stopped just past the edge, so the edge itself is reported as its reach.
        if (!go->activeSelf()) return gone;
        const engine::Vector3 p = go->transform()->position();
        return isCloum ? p.y : p.x;
    };
    const float firstGone = isCloum ? fieldMax_ : fieldMin_;
    const float secondGone = isCloum ? fieldMin_ : fieldMax_;
    sweep_.Advance(*board, isCloum, line, line, origin_, reach(Picture.get(), firstGone), this);
    sweep_.Advance(*board, isCloum, line, line, origin_, reach(spr.get(), secondGone), this);
}

void RockerItem::FlyHalf(engine::GameObject* half, float direction) {
    if (!half || !half->activeSelf()) return;
    engine::Transform* t = half->transform();
    // The first half flies up or left, the second down or right.
    const float step = kHalfStep * direction;
    // A direction of 1 gives +0.2 in y for a column and -0.2 in x for a row; -1 reverses both.
    if (isCloum) {
        effect_motion::MoveByWorld(t, 0, step);
    } else {
        effect_motion::MoveByWorld(t, -step, 0);
    }
    const engine::Vector3 p = t->position();
    const float along = isCloum ? p.y : p.x;
    // With fieldMax_ = 2, a half at 1.9 steps to 2.1, is hidden and counted; the check at the top
    // then skips it, so disNum rises once per half.
    if (along > fieldMax_ || along < fieldMin_) {
        half->SetActive(false);
        ++disNum;
    }
}
