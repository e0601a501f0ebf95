/*
 * Runs one blast from start to removal: InitStart stores the aim and the range, Blast grows the
 * effect, and Strike deals the hit and destroys the bomb. The wave type decides between boss
 * damage and killing attackers. Victims are chosen either by the caller up front or by an area
 * search at the moment of the strike, so attackers who walk in during the growth are hit only in
 * the second case.
 */
#include "lane/BombBullet.h"

#include <cmath>
#include <string>

#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TweenShortcuts.h"
#include "lane/Attacker.h"
#include "lane/Boss.h"
#include "lane/RunWayPanel.h"

void BombBullet::InitStart(SkillCardType type, LevelEditorData::WaveType _waveType,
                           std::optional<BossSkillCardProps> props,
                           std::optional<std::vector<Attacker*>> attackers, Boss* _boss) {
    boss = _boss;
    SpecialBulletBase::Init(type, _waveType, std::move(props));
    switch (type) {
        case SkillCardType::Rocket_Bomb:
        case SkillCardType::Bomb_Bomb:
            bombEffectRange = 1.5f;
            break;
        default:
            bombEffectRange = 0.75f;
            break;
    }
    // An empty list counts as none given, so the bomb then searches its area instead of striking
    // nobody.
    victimsGiven_ = attackers.has_value() && !attackers->empty();
    if (victimsGiven_) {
        // Kept as Refs because an aimed attacker may be destroyed during the half second before
        // the strike; Strike drops those.
        for (Attacker* a : *attackers)
            victims_.emplace_back(a);
    }
    Blast();
}

void BombBullet::Blast() {
    engine::Log::Info("bombbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");
    engine::Ref<BombBullet> self(this);
    ResourcesMgr* res = ResourcesMgr::getInst();
    engine::GameObject* look = res ? res->getPrefab(kEffectPath, transform(), false) : nullptr;
    if (!look) {
        // Without the effect the strike still comes, after the same delay.
        Invoke("Strike", kGrowSeconds, [this] { Strike(); });
        return;
    }
    // Off and on again: its sparks start over.
    look->SetActive(false);
    look->SetActive(true);
    // With effectScale 0.5 and range 1.5 the look starts at 0.75 and grows to 1.5.
    const float start = effectScale * bombEffectRange;
    look->transform()->localScale = {start, start, start};
    engine::DOScale(look->transform(), 2 * start, kGrowSeconds).OnComplete([self] {
        if (BombBullet* bomb = self.get()) bomb->Strike();
    });
}

void BombBullet::Strike() {
    if (IsBossWave()) {
        Boss* target = boss.get();
        // An aimed bomb strikes its boss wherever it is; bossInAreaOnly adds the area test.
        if (target && (!bossInAreaOnly ||
                       CrossAreaMeetsBoss(transform()->position(), bombEffectRange, *target))) {
            target->ReduceHp(BossDamage());
        }
        engine::Destroy(gameObject());
        return;
    }
    std::vector<Attacker*> struck;
    if (victimsGiven_) {
        for (const engine::Ref<Attacker>& ref : victims_) {
            if (Attacker* a = ref.get()) struck.push_back(a);
        }
    } else {
        struck = FindEnemyRectRandom(bombEffectRange);
    }
    engine::Log::Info("00000000: " + std::to_string(struck.size()));
    // Each kill takes the attacker out of the field's list; the list here is a copy.
    for (Attacker* a : struck)
        a->ReduceHpAll();
    engine::Destroy(gameObject());
}

// The area is a tall and a wide rectangle laid over each other, without the corners. For r = 1.5,
// offsets (0.5, 1.2) and (1.2, 0.5) are inside, while (1.2, 1.2) is outside. A point at exactly
// the centre's height is outside too.
bool BombBullet::InCrossArea(engine::Vector3 centre, engine::Vector3 p, float r) {
    const float dx = std::abs(p.x - centre.x);
    const float dy = std::abs(p.y - centre.y);
    if (dy <= 0) return false;
    return (dy <= r && dx < r / 2) || (dy <= r / 2 && dx < r);
}

// Tests both rectangles of the cross against the boss's own. Touching edges count vertically but
// not horizontally, and unlike InCrossArea the centre's height isn't excluded.
bool BombBullet::CrossAreaMeetsBoss(engine::Vector3 centre, float r, const Boss& target) {
    const float left = target.BossLeftX(), right = target.BossRightX();
    const float down = target.BossDownY(), up = target.BossUpY();
    auto meets = [&](float halfW, float halfH) {
        return centre.x + halfW > left && centre.x - halfW < right && centre.y + halfH >= down &&
               centre.y - halfH <= up;
    };
    return meets(r / 2, r) || meets(r, r / 2);
}

// Judges each attacker by its position alone, not by its size. Without a field the result is
// empty.
std::vector<Attacker*> BombBullet::FindEnemyRectRandom(float r) const {
    std::vector<Attacker*> found;
    const RunWayPanel* field = RunWayPanel::getInst();
    if (!field) return found;
    const engine::Vector3 centre = transform()->position();
    for (Attacker* a : field->allAttackers) {
        if (a && InCrossArea(centre, a->transform()->position(), r)) found.push_back(a);
    }
    return found;
}
