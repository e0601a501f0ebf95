/*
 * Turns the press of a skill card into shots on the lane field. Prepare fixes the kind of card;
 * UseSkill then checks that the level runs and holds a target, reads the lanes again, spends the
 * card and branches on the wave type. The two effect methods ask the targeting methods for a point
 * and pass it to the Creat methods, which make the shots there. Targeting reads the lanes, spacing
 * and boss from members, so these must be set before a point is asked for.
 */
#include "lane/SkillCard.h"

#include <cmath>
#include <string>

#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/Attacker.h"
#include "lane/AttackerSpawner.h"
#include "lane/BallBullet.h"
#include "lane/BombBullet.h"
#include "lane/Boss.h"
#include "lane/Points.h"
#include "lane/RocketBullet.h"
#include "lane/RunWayPanel.h"
#include "lane/SelectObjManager.h"
#include "lane/SkillCardHand.h"

namespace {

// The bounds of the lane field, or null without a game manager; the targeting methods that call it
// have a fallback for null.
const Points* Field() {
    const GameMgr* gm = GameMgr::getInst();
    return gm ? gm->points.get() : nullptr;
}

// A missing shot container is only logged and the shot gets no parent. Without a resources manager
// or a template the result is null, and the callers then skip that shot.
engine::GameObject* MakeShot(const std::string& path, engine::Vector3 at) {
    SelectObjManager* shots = SelectObjManager::Instance();
    if (!shots) engine::Log::Error("SkillCard: no SelectObjManager; the shot is made at the top");
    ResourcesMgr* res = ResourcesMgr::getInst();
    engine::GameObject* go =
        res ? res->getPrefab(path, shots ? shots->skillDragParent.get() : nullptr, false) : nullptr;
    if (!go) {
        engine::Log::Error("SkillCard: no shot template Prefabs/" + path);
        return nullptr;
    }
    go->transform()->SetPosition(at);
    return go;
}

// Ball_Ball has one picture whatever the colour. The other kinds follow the colour record, and an
// absent record counts as ItemColor::None, which ends in the warning and the rainbow ball.
const char* GetBallPath(SkillCardType type, const std::optional<BallCombineInfo>& info) {
    if (type == SkillCardType::Ball_Ball) return "Bullet/BallBallBullet";
    switch (info ? info->ballEffectColor : ItemColor::None) {
        case ItemColor::Green:
            return "Bullet/greenBallBullet";
        case ItemColor::Blue:
            return "Bullet/blueBallBullet";
        case ItemColor::Red:
            return "Bullet/redBallBullet";
        case ItemColor::Yellow:
            return "Bullet/yellowBallBullet";
        case ItemColor::None:
            break;
    }
    engine::Log::Warning(std::string("SkillCard: a ") + ToString(type) +
                         " card without a ball colour; it fires a rainbow ball");
    return "Bullet/BallBallBullet";
}

}  // namespace

// Without a game manager only the time scale decides.
bool SkillCard::LevelTakesCards() {
    const GameMgr* gm = GameMgr::getInst();
    return engine::Time::timeScale != 0 && (!gm || gm->isStart);
}

// The boss props are read here and not again in UseSkill, so this must run before the card is used
// for the shots to receive them.
void SkillCard::Prepare(SkillCardType type) {
    skillCardType = type;
    if (ResourcesMgr* res = ResourcesMgr::getInst())
        bossSkillCardProps = res->getBossSkillCardProps(static_cast<int>(type));
    if (RunWayPanel* field = RunWayPanel::getInst()) {
        allSpawner = field->allSpawner;
        // Without lanes yet, the lanes are read again when a card is used.
        if (allSpawner.size() >= 2) runWayInterval = field->GetrunWayInterval();
    } else {
        engine::Log::Error("SkillCard: no lane field to aim at");
    }
}

bool SkillCard::UseSkill(engine::Vector3 position, std::optional<BallCombineInfo> _info) {
    (void)position;
    // A paused or finished level takes no card: the press keeps its count.
    if (!LevelTakesCards()) {
        engine::Log::Info(std::string("SkillCard: ") + ToString(skillCardType) +
                          " not used while the level is paused or over");
        return false;
    }
    // A call without a record leaves the earlier colour in place for GetBallPath, while the hand
    // below is given exactly what was passed in.
    if (_info) info = _info;
    RunWayPanel* field = RunWayPanel::getInst();
    // Stands before the card is spent, so a press with neither attackers nor bosses on the field
    // costs nothing.
    if (!field || (field->allAttackers.empty() && field->allBosss.empty())) return false;
    // The lanes are built once the level starts; a stack made before then aims now.
    allSpawner = field->allSpawner;
    // Spacing takes two lanes to measure; with fewer, the last value stays, which is 0.5 at first.
    if (allSpawner.size() >= 2) runWayInterval = field->GetrunWayInterval();
    // Each check that refuses the card with false comes before this line, because nothing after it
    // hands the card back.
    if (SkillCardHand* hand = SkillCardHand::getInst()) hand->RemoveUseCard(skillCardType, _info);
    // Stored before the effect runs, since every shot is initialised with this wave type.
    waveType = field->curWaveType;
    if (waveType == LevelEditorData::WaveType::Boss) {
        BossEffect();
    } else {
        NormalEffect();
    }
    gameObject()->SetActive(false);
    return true;
}

// ---- the shots ------------------------------------------------------------------------

void SkillCard::CreatRocket(engine::Vector3 point, Direction direction, float scale) {
    engine::GameObject* go = MakeShot(RocketBullet::kTemplatePath, point);
    if (!go) return;
    // One factor for all three axes. A boss wave passes 2 for Rocket_Rocket and 3 for Rocket_Bomb;
    // the other calls pass 1.
    go->transform()->localScale = {scale, scale, scale};
    if (auto* rocket = go->GetComponent<RocketBullet>())
        rocket->Init(skillCardType, direction, waveType, bossSkillCardProps);
}

// The attackers are a victim list chosen beforehand, given only by Bomb_Bomb in an ordinary wave.
// The target is the boss in a boss wave and null otherwise.
void SkillCard::CreatBomb(engine::Vector3 point, SkillCardType type,
                          std::optional<std::vector<Attacker*>> attackers, Boss* target) {
    engine::GameObject* go = MakeShot(BombBullet::kTemplatePath, point);
    if (!go) return;
    if (auto* bomb = go->GetComponent<BombBullet>())
        bomb->InitStart(type, waveType, bossSkillCardProps, std::move(attackers), target);
}

// Starts in the middle of the field in both wave types. The colour comes from the stored record,
// so UseSkill has to update that first.
void SkillCard::CreatBall(SkillCardType type) {
    engine::GameObject* go = MakeShot(GetBallPath(type, info), GetBallTarget());
    if (!go) return;
    if (auto* ball = go->GetComponent<BallBullet>()) ball->Init(type, waveType, bossSkillCardProps);
}

void SkillCard::CreatRowColRocket(engine::Vector3 point, float scale) {
    for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
        CreatRocket(point, d, scale);
}

// Fires three parallel rockets: one at the point and one an offset away on either side. The sign
// of the offset makes no difference, since it is both added and subtracted.
void SkillCard::CreatRocketBombEffect(engine::Vector3 point, Direction direction,
                                      engine::Vector3 offset) {
    CreatRocket(point, direction, 1);
    CreatRocket(point + offset, direction, 1);
    CreatRocket(point - offset, direction, 1);
}

void SkillCard::NormalEffect() {
    switch (skillCardType) {
        case SkillCardType::Rocket: {
            const engine::Vector3 f = GetTheFrontTarget();
            // The draw chooses between a pair fired sideways along the front attacker's row and a
            // single rocket up its lane. No downward rocket is fired, as the front target is the
            // lowest of the lane heads.
            if (engine::Random::Range(0, 2) == 0) {
                CreatRocket(f, Direction::Left, 1);
                CreatRocket(f, Direction::Right, 1);
            } else {
                CreatRocket(f, Direction::Up, 1);
            }
            break;
        }
        case SkillCardType::Bomb:
            CreatBomb(GetTheFrontTarget(), SkillCardType::Bomb, std::nullopt, nullptr);
            break;
        case SkillCardType::Rocket_Rocket:
            CreatRowColRocket(RocketRocketPoint(), 1);
            break;
        case SkillCardType::Rocket_Bomb: {
            // Four groups of three make a cross three rockets wide. Upward and downward rockets
            // are spread by the lane spacing, sideways ones by yInterval: around x 1 with a
            // spacing of 0.5, the upward ones start at 0.5, 1 and 1.5.
            const engine::Vector3 best = RocketBombPoint();
            CreatRocketBombEffect(best, Direction::Up, {runWayInterval, 0, 0});
            CreatRocketBombEffect(best, Direction::Down, {-runWayInterval, 0, 0});
            CreatRocketBombEffect(best, Direction::Right, {0, yInterval, 0});
            CreatRocketBombEffect(best, Direction::Left, {0, -yInterval, 0});
            break;
        }
        case SkillCardType::Bomb_Bomb: {
            std::vector<Attacker*> victims;
            // The bomb receives the very list that won the count, so the attackers counted and
            // those handed over are the same. An empty list is passed as nullopt.
            const engine::Vector3 p = BombBombPoint(&victims);
            CreatBomb(p, SkillCardType::Bomb_Bomb,
                      victims.empty() ? std::nullopt : std::optional(victims), nullptr);
            break;
        }
        case SkillCardType::Ball:
        case SkillCardType::Rocket_Ball:
        case SkillCardType::Bomb_Ball:
        case SkillCardType::Ball_Ball:
            CreatBall(skillCardType);
            break;
        default:
            engine::Log::Error(std::string("SkillCard: no effect for ") + ToString(skillCardType));
            break;
    }
}

void SkillCard::BossEffect() {
    RunWayPanel* field = RunWayPanel::getInst();
    // Kept in the member because GetBossTargetPos reads the boss from there; it must be set before
    // any aiming below.
    boss = field && !field->allBosss.empty() ? field->allBosss.front() : nullptr;
    Boss* target = boss.get();
    if (!target) return;
    const engine::Vector3 bossPos = target->transform()->position();
    switch (skillCardType) {
        case SkillCardType::Rocket: {
            // The same number picks the point and the directions, so they fit together: 1 is a
            // point level with the boss and fires sideways, 0 is a point above or below it and
            // fires vertically.
            const int n = engine::Random::Range(0, 2);
            const engine::Vector3 p = GetBossTargetPos(n);
            if (n == 1) {
                CreatRocket(p, Direction::Left, 1);
                CreatRocket(p, Direction::Right, 1);
            } else {
                CreatRocket(p, Direction::Up, 1);
                // The point may lie on either side of the boss, so both vertical directions are
                // fired and one of them heads its way.
                CreatRocket(p, Direction::Down, 1);
            }
            break;
        }
        case SkillCardType::Bomb:
        case SkillCardType::Bomb_Bomb:
            CreatBomb({GetTargetX(), bossPos.y, bossPos.z}, skillCardType, std::nullopt, target);
            break;
        case SkillCardType::Rocket_Rocket:
            // Either kind of point will do here, because the cross fires in all four directions.
            CreatRowColRocket(GetBossTargetPos(engine::Random::Range(0, 2)), 2);
            break;
        case SkillCardType::Rocket_Bomb:
            CreatRowColRocket(GetBossTargetPos(engine::Random::Range(0, 2)), 3);
            break;
        case SkillCardType::Ball:
        case SkillCardType::Rocket_Ball:
        case SkillCardType::Bomb_Ball:
        case SkillCardType::Ball_Ball:
            CreatBall(skillCardType);
            break;
        default:
            engine::Log::Error(std::string("SkillCard: no effect for ") + ToString(skillCardType));
            break;
    }
}

// ---- targeting ------------------------------------------------------------------------

engine::Vector3 SkillCard::GetTheFrontTarget() {
    const RunWayPanel* field = RunWayPanel::getInst();
    // With bosses alone on the field there is no attacker to aim at, and the origin is returned.
    if (!field || field->allAttackers.empty()) return {0, 0, 0};
    const Attacker* front = nullptr;
    // Compares only the head of each lane's list, and the lowest y wins. The comparison is strict,
    // so the earlier lane keeps a tie: heads at 2, 1.5 and 1.5 give the second lane. Empty lanes
    // are skipped.
    for (const AttackerSpawner* s : allSpawner) {
        if (!s || s->attackList.empty() || !s->attackList.front()) continue;
        const Attacker* a = s->attackList.front();
        if (!front || a->transform()->position().y < front->transform()->position().y) front = a;
    }
    return front ? front->transform()->position() : engine::Vector3{0, 0, 0};
}

// Makes the same choice as GetTheFrontTarget but returns the lane index. Lane 0 is also the answer
// when no lane has an attacker, so callers must check that lane's list before using its head.
int SkillCard::GetTheFrontRunWay() {
    int lane = 0;
    float lowest = 0;
    bool any = false;
    for (std::size_t i = 0; i < allSpawner.size(); ++i) {
        const AttackerSpawner* s = allSpawner[i];
        if (!s || s->attackList.empty() || !s->attackList.front()) continue;
        const float y = s->attackList.front()->transform()->position().y;
        // The flag lets the first head found set the mark, so any y, negative ones included,
        // compares correctly.
        if (!any || y < lowest) {
            any = true;
            lowest = y;
            lane = static_cast<int>(i);
        }
    }
    return lane;
}

// Takes the centre of the field bounds at the depth of the first lane: bounds of -2 to 2 across
// and -3 to 5 upward give x 0 and y 1. Without bounds x and y are 0.
engine::Vector3 SkillCard::GetBallTarget() {
    const Points* p = Field();
    const float z =
        allSpawner.empty() || !allSpawner[0] ? 0 : allSpawner[0]->transform()->position().z;
    if (!p) return {0, 0, z};
    return {(p->runWayLeftx + p->runWayRightx) / 2, (p->runWayDowny + p->runWayUpy) / 2, z};
}

// Collects attackers in a band reaching both up and down from the point; `with` is the half width,
// its edge excluded. The result is a copy of randomLists, which the next search clears.
std::vector<Attacker*> SkillCard::FindEnemyRectRandom2(float forwardDistance, float with,
                                                       engine::Vector3 point) {
    randomLists.clear();
    const RunWayPanel* field = RunWayPanel::getInst();
    if (!field) return randomLists;
    for (Attacker* a : field->allAttackers) {
        if (!a) continue;
        const engine::Vector3 q = a->transform()->position();
        // The shift of 0.01 gives an attacker standing exactly on the point a distance of 0.01, so
        // it passes the test for more than 0. With the point at y 2 and a reach of 0.5, the band
        // runs from 1.49 to 2.49.
        const float dy = std::abs(q.y - (point.y - 0.01f));
        const float dx = std::abs(q.x - point.x);
        if (dy > 0 && dy <= forwardDistance && dx < with) randomLists.push_back(a);
    }
    return randomLists;
}

// Looks only upward from the point, over twice forwardDistance, and shares randomLists with the
// other search.
std::vector<Attacker*> SkillCard::FindEnemyRectRandom(float forwardDistance, float with,
                                                      engine::Vector3 point) {
    randomLists.clear();
    const RunWayPanel* field = RunWayPanel::getInst();
    if (!field) return randomLists;
    for (Attacker* a : field->allAttackers) {
        if (!a) continue;
        const engine::Vector3 q = a->transform()->position();
        // Signed, so attackers further down drop out, while the 0.01 shift keeps one standing on
        // the point itself.
        const float dy = q.y - (point.y - 0.01f);
        const float dx = std::abs(q.x - point.x);
        if (dy > 0 && dy <= 2 * forwardDistance && dx < with) randomLists.push_back(a);
    }
    return randomLists;
}

// Looks for the row that holds the most attackers. The x stays on the front lane, and only y
// climbs from the front attacker in steps of 0.5.
engine::Vector3 SkillCard::RocketRocketPoint() {
    const int lane = GetTheFrontRunWay();
    const AttackerSpawner* s = lane < static_cast<int>(allSpawner.size())
                                   ? allSpawner[static_cast<std::size_t>(lane)]
                                   : nullptr;
    if (!s || s->attackList.empty() || !s->attackList.front()) return GetTheFrontTarget();
    const engine::Vector3 t = s->attackList.front()->transform()->position();
    engine::Vector3 best = t;
    // Eight spacings to each side cover the whole field from any lane, since the outermost of
    // eight evenly spaced lanes are seven apart. In effect only the height decides who counts.
    std::size_t bestCount = FindEnemyRectRandom2(runWayInterval, 8 * runWayInterval, t).size();
    const Points* p = Field();
    const float top = p ? p->runWayUpy : t.y;
    // The limit is tested before the step, so the last try can lie past the top: from 1 with a top
    // of 2.2, it tries 1.5, 2 and 2.5. Without field bounds the top equals the start and the loop
    // is skipped.
    for (float y = t.y; y < top;) {
        y += 0.5f;
        const engine::Vector3 c{t.x, y, t.z};
        const std::size_t n = FindEnemyRectRandom2(runWayInterval, 8 * runWayInterval, c).size();
        // Only a larger count moves the aim, so on a tie the lower row, nearer the front attacker,
        // stays.
        if (n > bestCount) {
            best = c;
            bestCount = n;
        }
    }
    return best;
}

// Scores the front lane and its direct neighbours by the attackers in a lane plus those in the
// lanes beside it. With counts 0, 1, 3, 4 and front lane 1, the scores of lanes 0, 1 and 2 are 1,
// 4 and 8, so lane 2 is chosen.
int SkillCard::RocketBombLane() {
    const int lanes = static_cast<int>(allSpawner.size());
    auto c = [&](int i) {
        // A lane outside the field counts as empty, so the scores of edge lanes need no special
        // case.
        if (i < 0 || i >= lanes || !allSpawner[static_cast<std::size_t>(i)]) return 0;
        return static_cast<int>(allSpawner[static_cast<std::size_t>(i)]->attackList.size());
    };
    auto score = [&](int i) { return c(i - 1) + c(i) + c(i + 1); };
    const int l = GetTheFrontRunWay();
    int chosen = l;
    int best = score(l);
    // Right is tried before left and each must beat the best so far, so a tie keeps the front
    // lane, and then the right one.
    for (int candidate : {l + 1, l - 1}) {
        if (candidate < 0 || candidate >= lanes) continue;
        if (score(candidate) > best) {
            best = score(candidate);
            chosen = candidate;
        }
    }
    return chosen;
}

// Scans upward like RocketRocketPoint, but x comes from the lane RocketBombLane picks while the
// starting y is still the front attacker's.
engine::Vector3 SkillCard::RocketBombPoint() {
    const int front = GetTheFrontRunWay();
    const AttackerSpawner* s = front < static_cast<int>(allSpawner.size())
                                   ? allSpawner[static_cast<std::size_t>(front)]
                                   : nullptr;
    if (!s || s->attackList.empty() || !s->attackList.front()) return GetTheFrontTarget();
    const engine::Vector3 t = s->attackList.front()->transform()->position();
    const int lane = RocketBombLane();
    const float x = allSpawner[static_cast<std::size_t>(lane)]->transform()->position().x;
    engine::Vector3 best{x, t.y, t.z};
    // Half the spacing as reach makes a thinner row than for Rocket_Rocket: with 0.5 it is 0.25 up
    // and down.
    std::size_t bestCount =
        FindEnemyRectRandom2(runWayInterval / 2, 8 * runWayInterval, best).size();
    const Points* p = Field();
    const float top = p ? p->runWayUpy : t.y;
    for (float y = t.y; y < top;) {
        y += 0.5f;
        const engine::Vector3 c{x, y, t.z};
        const std::size_t n =
            FindEnemyRectRandom2(runWayInterval / 2, 8 * runWayInterval, c).size();
        if (n > bestCount) {
            best = c;
            bestCount = n;
        }
    }
    return best;
}

// Tries the front target and the points one lane to its right and left, and keeps the one with the
// most attackers. The front target comes first and wins ties. The victims pointer may be null when
// only the point is wanted.
engine::Vector3 SkillCard::BombBombPoint(std::vector<Attacker*>* victims) {
    const engine::Vector3 f = GetTheFrontTarget();
    const engine::Vector3 candidates[] = {f, f + engine::Vector3{runWayInterval, 0, 0},
                                          f - engine::Vector3{runWayInterval, 0, 0}};
    engine::Vector3 best = f;
    std::vector<Attacker*> bestSet;
    bool first = true;
    for (const engine::Vector3& p : candidates) {
        // The search doubles the height again, so a range of 0.75 reaches about 3 up and 0.75 to
        // each side. With lanes 0.5 apart that takes in the point's own lane and one on either
        // side.
        std::vector<Attacker*> set = FindEnemyRectRandom(2 * bombEffectRange, bombEffectRange, p);
        if (first || set.size() > bestSet.size()) {
            best = p;
            bestSet = std::move(set);
            first = false;
        }
    }
    if (victims) *victims = std::move(bestSet);
    return best;
}

// Picks one of the two middle lanes of eight, index 3 or 4, and falls back to x 0 when that lane
// is absent.
float SkillCard::GetTargetX() {
    const std::size_t lane = engine::Random::Range(0, 2) == 0 ? 3 : 4;
    if (lane >= allSpawner.size() || !allSpawner[lane]) return 0;
    return allSpawner[lane]->transform()->position().x;
}

// Goes down from the boss's upper edge by whole lane spacings, at least one. With edges at 4 and 2
// and a spacing of 0.5, k is 4 and a draw of 2 gives y 3. The spacing is a divisor and must not be
// zero.
float SkillCard::GetTargetY(Boss* b) {
    if (!b) return 0;
    const int k = static_cast<int>(std::floor((b->BossUpY() - b->BossDownY()) / runWayInterval));
    const int c = k <= 1 ? 1 : engine::Random::Range(1, k);
    return b->BossUpY() - static_cast<float>(c) * runWayInterval;
}

// Gives a point level with the boss in a lane to the left or right for 1, and a point above or
// below it in a middle lane for 0. Other numbers give x and y 0 at the boss's depth.
engine::Vector3 SkillCard::GetBossTargetPos(int num) {
    Boss* b = boss.get();
    const Points* p = Field();
    if (!b || !p) return {0, 0, 0};
    const float z = b->transform()->position().z;
    auto laneX = [&](int lane) {
        const auto i = static_cast<std::size_t>(lane);
        return i < allSpawner.size() && allSpawner[i] ? allSpawner[i]->transform()->position().x
                                                      : 0.0f;
    };
    // Taking 1 for small k keeps the draw from getting an empty range and leaves at least one
    // spacing between point and boss.
    auto step = [](int k) { return k <= 1 ? 1 : engine::Random::Range(1, k); };
    if (num == 1) {
        const bool left = engine::Random::Range(0, 2) == 0;
        const float x =
            left ? laneX(engine::Random::Range(0, 3)) : laneX(engine::Random::Range(5, 8));
        return {x, GetTargetY(b), z};
    }
    if (num != 0) return {0, 0, z};
    // A side counts as open only with a full spacing between the boss and the field's edge. With
    // the field's top at 5, the boss's at 4.7 and a spacing of 0.5, 5 is less than 5.2, so above
    // is ruled out.
    const bool noRoomAbove = p->runWayUpy < b->BossUpY() + runWayInterval;
    const bool noRoomBelow = b->BossDownY() < p->runWayDowny + runWayInterval;
    bool above;
    // Tested first, so when neither side has room the point goes below the boss.
    if (noRoomAbove) {
        above = false;
    } else if (noRoomBelow) {
        above = true;
    } else {
        above = engine::Random::Range(0, 2) == 0;
    }
    const float x = GetTargetX();
    if (above) {
        // Counts the whole spacings that fit between boss and top edge: from 4 to 6 at 0.5 there
        // are 4, and a draw of 2 puts the point at y 5.
        const int k = static_cast<int>(std::floor((p->runWayUpy - b->BossUpY()) / runWayInterval));
        return {x, b->BossUpY() + static_cast<float>(step(k)) * runWayInterval, z};
    }
    // The mirror case, measured from the boss's lower edge down to the field's bottom, hence the
    // subtraction.
    const int k = static_cast<int>(std::floor((b->BossDownY() - p->runWayDowny) / runWayInterval));
    return {x, b->BossDownY() - static_cast<float>(step(k)) * runWayInterval, z};
}
