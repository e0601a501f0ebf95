/*
 * Flies a rocket in a straight line and strikes what it touches without being spent by a hit. Init
 * sets the depth, look and direction and then raises isMove, which both Update and
 * OnTriggerEnter2D require. Update moves the rocket and removes it at the first field edge it
 * reaches.
 */
#include "lane/RocketBullet.h"

#include <string>

#include "board/Board.h"
#include "board/Level.h"
#include "config/ResourcesMgr.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/Attacker.h"
#include "lane/Boss.h"
#include "lane/Points.h"

namespace {
// The flight look points up; these turn it to the other directions.
float TurnOf(Direction direction) {
    // Positive angles turn counterclockwise, so an upward look turned by 90 points left and by -90
    // points right.
    switch (direction) {
        case Direction::Down:
            return 180;
        case Direction::Left:
            return 90;
        case Direction::Right:
            return -90;
        default:
            return 0;
    }
}
}  // namespace

engine::Vector3 RocketBullet::DirectionVector(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return {0, 1, 0};
        case Direction::Right:
            return {1, 0, 0};
        case Direction::Down:
            return {0, -1, 0};
        case Direction::Left:
            return {-1, 0, 0};
        default:
            // Update returns early on a zero vector, so such a rocket stays where it is.
            return {0, 0, 0};
    }
}

void RocketBullet::Init(SkillCardType type, Direction direction,
                        LevelEditorData::WaveType _waveType,
                        std::optional<BossSkillCardProps> props) {
    const GameMgr* gm = GameMgr::getInst();
    const Level* level = gm ? gm->level.get() : nullptr;
    if (const Board* board = level ? level->board.get() : nullptr) {
        engine::Vector3 p = transform()->position();
        // Only the depth is taken from the board; x and y stay where the rocket was placed.
        p.z = board->transform()->position().z;
        transform()->SetPosition(p);
    }
    // The props are moved from here, so nothing below may read them.
    SpecialBulletBase::Init(type, _waveType, std::move(props));
    if (ResourcesMgr* res = ResourcesMgr::getInst()) {
        if (engine::GameObject* look = res->getPrefab(kEffectPath, transform(), false)) {
            look->transform()->localScale = {effectScale, effectScale, effectScale};
            // The turn is applied to the look alone; the rocket's own rotation is not changed.
            look->transform()->localRotation = engine::Quaternion::Euler(0, 0, TurnOf(direction));
        }
    }
    if (engine::Transform* placeholder = transform()->Find("SpriteRenderer")) {
        if (auto* sprite = placeholder->gameObject()->GetComponent<engine::SpriteRenderer>())
            sprite->sprite.clear();
    }
    dic = DirectionVector(direction);
    isMove = true;
}

void RocketBullet::Update() {
    if (!isMove || (dic.x == 0 && dic.y == 0)) return;
    // World space keeps the path independent of the rocket's rotation. At speed 3 a frame of 0.02
    // seconds moves it 0.06 units.
    transform()->Translate(dic * (moveSpeed * engine::Time::deltaTime), engine::Space::World);
    const GameMgr* gm = GameMgr::getInst();
    const Points* field = gm ? gm->points.get() : nullptr;
    // Without the field geometry the rocket keeps flying, with no edge test.
    if (!field) return;
    const engine::Vector3 p = transform()->position();
    // Reaching an edge is enough: with the top at 5, a rocket at y = 5 goes.
    if (p.y >= field->runWayUpy || p.y <= field->runWayDowny || p.x >= field->runWayRightx ||
        p.x <= field->runWayLeftx) {
        // Lowered first, so no further touch counts should the object outlive this call.
        isMove = false;
        engine::Destroy(gameObject());
    }
}

void RocketBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::Log::Info("OnTriggerEnter : " + other->gameObject()->name);
    if (!isMove) return;
    if (other->CompareTag("Attacker")) {
        if (Attacker* attacker = other->GetComponent<Attacker>()) attacker->ReduceHpAll();
    } else if (other->CompareTag("Boss")) {
        if (Boss* boss = other->GetComponent<Boss>()) boss->ReduceHp(BossDamage());
    }
}
