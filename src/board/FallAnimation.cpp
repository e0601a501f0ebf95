/*
 * Links an item to its destination cell at once and then moves its picture there over the
 * following frames. FallTo and UpTo filter the request, Accept makes the link and stores the goal,
 * and Update steps whichever move is flagged. Both directions share one speed and one goal
 * position.
 */
#include "board/FallAnimation.h"

#include <algorithm>

#include "board/Cell.h"
#include "board/items/Item.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void FallAnimation::FallTo(Cell* targetCell) {
    if (!targetCell) return;
    // TargetCell outlives the move, so repeated requests for the same row are dropped even after
    // landing. With row 3 as the target, rows 3 and 5 are refused and row 2 is accepted. A mover
    // without a target yet accepts any row.
    if (const Cell* current = TargetCell.get(); current && targetCell->Y >= current->Y) return;
    if (Accept(targetCell)) _isFalling = true;
}

void FallAnimation::UpTo(Cell* targetCell) {
    if (!targetCell) return;
    if (const Cell* current = TargetCell.get(); current && current->Y >= targetCell->Y) return;
    if (Accept(targetCell)) _isUping = true;
}

bool FallAnimation::Accept(Cell* targetCell) {
    ::Item* item = Item.get();
    if (!item) return false;
    TargetCell = targetCell;
    item->SetCell(targetCell);
    _targetPosition = targetCell->transform()->position();
    return true;
}

void FallAnimation::Update() {
    Up();
    Fall();
}

void FallAnimation::Up() {
    if (!_isUping || engine::Time::deltaTime <= 0) return;
    engine::Transform* mover = Mover();
    // At 60 frames per second the first step is 0.4 / 60, about 0.007 units, and a step at the cap
    // is about 0.33.
    _vel = std::min(_vel + _acc, _maxSpeed);
    engine::Vector3 position = mover->position();
    position.y += _vel * engine::Time::deltaTime;
    // A step may overshoot, so the picture snaps to the goal. Resetting the speed makes the next
    // move start from rest.
    if (position.y >= _targetPosition.y) {
        position.y = _targetPosition.y;
        _isUping = false;
        _vel = _startVel;
    }
    mover->SetPosition(position);
}

void FallAnimation::Fall() {
    if (!_isFalling || engine::Time::deltaTime <= 0) return;
    engine::Transform* mover = Mover();
    _vel = std::min(_vel + _acc, _maxSpeed);
    engine::Vector3 position = mover->position();
    position.y -= _vel * engine::Time::deltaTime;
    if (position.y <= _targetPosition.y) {
        position.y = _targetPosition.y;
        _isFalling = false;
        _vel = _startVel;
    }
    mover->SetPosition(position);
}

engine::Transform* FallAnimation::Mover() const {
    const ::Item* item = Item.get();
    return item ? item->transform() : transform();
}
