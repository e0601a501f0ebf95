/*
 * Plays a ball card as a chain of delays: Init starts the pulse, the end of the pulse calls
 * RunPhase, and RunPhase picks a strike by card type and wave type. The strike and launch methods
 * draw a beam to each aim at once and start one coroutine per aim, which acts kStrikeDelay later.
 * allAttNum holds how many such coroutines were started and desNum how many have finished; Done
 * compares the two and destroys the ball, which must live until then because the coroutines run on
 * it. The single boss strike skips this count and destroys the ball itself.
 */
#include "lane/BallBullet.h"

#include <algorithm>
#include <cmath>

#include "board/BallEffect.h"
#include "board/Board.h"
#include "board/Level.h"
#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"
#include "game/GameMgr.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/BombBullet.h"
#include "lane/Boss.h"
#include "lane/Points.h"
#include "lane/RocketBullet.h"
#include "lane/RunWayPanel.h"
#include "lane/SelectObjManager.h"
#include "util/CommonTool.h"

namespace {

// Null when there is no SelectObjManager; MakeShot hands the result on to getPrefab as the parent.
engine::Transform* ShotParent() {
    SelectObjManager* shots = SelectObjManager::Instance();
    return shots ? shots->skillDragParent.get() : nullptr;
}

// Null, after a logged error, when the template can't be made, so callers must test the result
// before they look for the bullet component.
engine::GameObject* MakeShot(const char* path, engine::Vector3 at) {
    ResourcesMgr* res = ResourcesMgr::getInst();
    engine::GameObject* go = res ? res->getPrefab(path, ShotParent(), false) : nullptr;
    if (!go) {
        engine::Log::Error(std::string("BallBullet: no shot template Prefabs/") + path);
        return nullptr;
    }
    go->transform()->SetPosition(at);
    return go;
}

}  // namespace

void BallBullet::Init(SkillCardType type, LevelEditorData::WaveType _waveType,
                      std::optional<BossSkillCardProps> props) {
    transform()->localScale = {ballScale, ballScale, ballScale};
    SpecialBulletBase::Init(type, _waveType, std::move(props));
    engine::Ref<BallBullet> self(this);
    // Four yoyo loops of 0.5 s make the two seconds of the pulse. The count is even, so the ball
    // ends at ballScale again and not at the shrunken size. The callback holds a Ref because the
    // ball can be destroyed while the tween still runs.
    engine::DOScale(transform(), ballScale * sacleDelate, kPulseSeconds)
        .SetLoops(kPulseLoops, engine::LoopType::Yoyo)
        .OnComplete([self] {
            if (BallBullet* ball = self.get()) ball->RunPhase();
        });
}

// Each branch must end in the ball's destruction, directly or through Done, or the ball would stay
// on the field. That is why an unexpected type destroys it here.
void BallBullet::RunPhase() {
    const bool boss = IsBossWave();
    switch (bulletType) {
        case SkillCardType::Ball:
            if (boss) {
                StrikeBoss();
            } else {
                StrikeTargets(GetColorAttackerList());
            }
            break;
        case SkillCardType::Ball_Ball:
            if (boss) {
                StrikeBoss();
            } else {
                const RunWayPanel* field = RunWayPanel::getInst();
                // A copy of the field's list, so attackers that leave the field later don't
                // disturb the loop over the targets.
                attackersAll = field ? field->allAttackers : std::vector<Attacker*>{};
                StrikeTargets(attackersAll);
            }
            break;
        case SkillCardType::Rocket_Ball:
            LaunchPoints(true);
            break;
        case SkillCardType::Bomb_Ball:
            LaunchPoints(false);
            break;
        default:
            engine::Log::Error(std::string("BallBullet: no ball phase for ") +
                               ToString(bulletType));
            engine::Destroy(gameObject());
            break;
    }
}

// Lanes without attackers are left out before the draw, so a pick isn't wasted on an empty lane.
// With no field or no occupied lane the list is empty, and StrikeTargets then removes the ball at
// once.
std::vector<Attacker*> BallBullet::GetColorAttackerList() {
    std::vector<Attacker*> targets;
    const RunWayPanel* field = RunWayPanel::getInst();
    if (!field) return targets;
    std::vector<AttackerSpawner*> occupied;
    for (AttackerSpawner* s : field->allSpawner) {
        if (s && !s->attackList.empty()) occupied.push_back(s);
    }
    std::vector<AttackerSpawner*> picked;
    if (occupied.size() >= 2) {
        for (int i : CommonTool::GetRandom(0, static_cast<int>(occupied.size()), 2))
            picked.push_back(occupied[static_cast<std::size_t>(i)]);
    } else if (occupied.size() == 1) {
        picked.push_back(occupied[0]);
    }
    for (AttackerSpawner* s : picked) {
        for (Attacker* a : s->attackList) {
            // Keeps an attacker from being listed, beamed at and counted twice.
            if (a && std::find(targets.begin(), targets.end(), a) == targets.end())
                targets.push_back(a);
        }
    }
    return targets;
}

// Falls back to the ball's own position when the field, its lanes or the points are not there.
engine::Vector3 BallBullet::GetRandomPos() {
    const RunWayPanel* field = RunWayPanel::getInst();
    const GameMgr* gm = GameMgr::getInst();
    const Points* points = gm ? gm->points.get() : nullptr;
    if (!field || field->allSpawner.empty() || !points) return transform()->position();
    const int lane = engine::Random::Range(0, static_cast<int>(field->allSpawner.size()));
    // With runWayDowny -2 and runWayUpy 4.5 the height 6.5 floors to 6, k is drawn from 1 to 6,
    // and y lies between -1 and 4. A field lower than one unit gives k = 0, a point on the foot
    // itself.
    const int rise = static_cast<int>(std::floor(points->runWayUpy - points->runWayDowny));
    const int k = rise >= 1 ? engine::Random::Range(1, rise + 1) : 0;
    return {field->allSpawner[static_cast<std::size_t>(lane)]->transform()->position().x,
            points->runWayDowny + static_cast<float>(k),
            field->allSpawner[0]->transform()->position().z};
}

void BallBullet::Beam(engine::Vector3 to) {
    ResourcesMgr* res = ResourcesMgr::getInst();
    engine::GameObject* go = res ? res->getPrefab(kBeamPath, transform(), false) : nullptr;
    if (!go) return;
    // The beam keeps its own size whatever the ball's pulse does.
    go->transform()->SetParent(transform()->parent(), false);
    go->transform()->localScale = {kBeamScale, kBeamScale, kBeamScale};
    if (auto* beam = go->GetComponent<BallEffect>()) {
        beam->hitSeconds = kStrikeDelay;
        beam->Init(transform()->position(), to, true);
    }
    // Slightly longer than the strike delay, so the beam is still seen when the hit lands. As it
    // no longer hangs under the ball, it outlasts a ball destroyed at that moment.
    engine::Destroy(go, kStrikeDelay + 0.2f);
}

void BallBullet::StrikeTargets(const std::vector<Attacker*>& targets) {
    // Set before any coroutine starts, since Done measures its count against it.
    allAttNum = static_cast<int>(targets.size());
    if (targets.empty()) {
        engine::Destroy(gameObject());
        return;
    }
    for (Attacker* a : targets) {
        Beam(a->transform()->position());
        StartCoroutine(StrikeLater(engine::Ref<Attacker>(a)));
    }
    isActive = true;
}

// The Ref comes up empty when the target was destroyed during the wait. Done is called all the
// same, otherwise the count would fall short and the ball would remain.
engine::Coroutine BallBullet::StrikeLater(engine::Ref<Attacker> target) {
    co_await engine::WaitForSeconds{kStrikeDelay};
    if (Attacker* a = target.get()) {
        if (IsBossWave()) {
            a->ReduceHp(BossDamage());
        } else {
            a->ReduceHpAll();
        }
    }
    Done();
}

// With six points the first five calls only count and the sixth destroys the ball. isActive holds
// this back until all the coroutines have been started.
void BallBullet::Done() {
    desNum += 1;
    if (isActive && desNum >= allAttNum) engine::Destroy(gameObject());
}

void BallBullet::StrikeBoss() {
    const RunWayPanel* field = RunWayPanel::getInst();
    Boss* boss = field && !field->allBosss.empty() ? field->allBosss.front() : nullptr;
    if (!boss) {
        engine::Destroy(gameObject());
        return;
    }
    allAttNum = 1;
    Beam(boss->transform()->position());
    StartCoroutine(BossLater());
    isActive = true;
}

// Looks the boss up again after the wait instead of keeping the pointer from StrikeBoss, because
// that boss may have left the list by then. If another boss is now first in the list, it takes the
// damage.
engine::Coroutine BallBullet::BossLater() {
    co_await engine::WaitForSeconds{kStrikeDelay};
    const RunWayPanel* field = RunWayPanel::getInst();
    if (Boss* boss = field && !field->allBosss.empty() ? field->allBosss.front() : nullptr)
        boss->ReduceHp(BossDamage());
    engine::Destroy(gameObject());
}

// Points are drawn independently, so two of them may coincide; each still gets its own beam and
// launch.
void BallBullet::LaunchPoints(bool rockets) {
    allAttNum = IsBossWave() ? kBossPoints : kNormalPoints;
    for (int i = 0; i < allAttNum; ++i) {
        const engine::Vector3 p = GetRandomPos();
        Beam(p);
        StartCoroutine(LaunchLater(p, rockets));
    }
    isActive = true;
}

engine::Coroutine BallBullet::LaunchLater(engine::Vector3 point, bool rocket) {
    co_await engine::WaitForSeconds{kStrikeDelay};
    if (rocket) {
        const GameMgr* gm = GameMgr::getInst();
        const Level* level = gm ? gm->level.get() : nullptr;
        const Board* board = level ? level->board.get() : nullptr;
        // Asked anew for each point. RocketRow sends the pair left and right, another kind sends
        // it up and down; without a board the pair flies along the row.
        const ItemSkillType kind = board ? board->GetItemTypeRocket() : ItemSkillType::RocketRow;
        const bool row = kind == ItemSkillType::RocketRow;
        for (Direction d :
             {row ? Direction::Left : Direction::Up, row ? Direction::Right : Direction::Down}) {
            if (engine::GameObject* go = MakeShot(RocketBullet::kTemplatePath, point)) {
                if (auto* r = go->GetComponent<RocketBullet>())
                    r->Init(SkillCardType::Rocket, d, waveType, bossSkillCardProps);
            }
        }
    } else if (engine::GameObject* go = MakeShot(BombBullet::kTemplatePath, point)) {
        if (auto* bomb = go->GetComponent<BombBullet>()) {
            // In a boss wave a dropped bomb strikes the boss when its area holds it.
            const RunWayPanel* field = RunWayPanel::getInst();
            Boss* boss = IsBossWave() && field && !field->allBosss.empty() ? field->allBosss.front()
                                                                           : nullptr;
            // Set before InitStart, which starts the blast. The attackers are passed as nullopt,
            // so in an ordinary wave the bomb looks for victims around its own point.
            bomb->bossInAreaOnly = true;
            bomb->InitStart(SkillCardType::Bomb, waveType, bossSkillCardProps, std::nullopt, boss);
        }
    }
    // Counted even when a template was missing, so a failed launch doesn't keep the ball alive.
    Done();
}
