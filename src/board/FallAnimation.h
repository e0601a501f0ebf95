#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

class Cell;
class Item;

// The mover on every item object. The falls link an item to its destination cell
// at once; the mover then carries the item's picture there, straight down or up,
// gaining speed every frame.
class FallAnimation : public engine::Component {
public:
    // Speed at the start of a move, speed gained per frame, and the cap in world
    // units per second. The gain is per frame (the game runs at 60 frames per
    // second), so an item reaches the cap after 50 frames.
    static constexpr float _startVel = 0;
    static constexpr float _acc = 0.4f;
    static constexpr float _maxSpeed = 20;

    // The item moved.
    engine::Ref<::Item> Item;
    // The last destination accepted; never cleared.
    engine::Ref<Cell> TargetCell;
    float _vel = _startVel;
    bool _isFalling = false;
    bool _isUping = false;
    // World position of TargetCell when it was accepted.
    engine::Vector3 _targetPosition;
    // Reserved for a landing hop; nothing plays it.
    engine::Sequence _jumpSequence;

    // Accepts a destination below: ignored when the current destination is at that
    // row or lower. The item is linked to `targetCell` at once; a move already
    // under way keeps its speed.
    void FallTo(Cell* targetCell);
    // Accepts a destination above: ignored when the current destination is at that
    // row or higher.
    void UpTo(Cell* targetCell);

    void Update() override;
    // One frame of a move up / down. A frame in which no game time passes (the
    // pause) neither moves the picture nor adds speed.
    void Up();
    void Fall();

private:
    bool Accept(Cell* targetCell);
    engine::Transform* Mover() const;
};
