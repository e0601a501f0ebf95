#pragma once

#include <optional>

#include "board/LevelEditorData.h"
#include "config/BossSkillCardProps.h"
#include "engine/Component.h"
#include "types/SkillCardType.h"

// Base of the skill cards' shots (rockets, bombs, balls): the card that made the
// shot, the wave kind when it was made and, in a boss wave, the card's boss record
// whose Ad is the damage of each strike.
class SpecialBulletBase : public engine::Component {
public:
    SkillCardType bulletType = SkillCardType::None;
    std::optional<BossSkillCardProps> bossSkillCardProps;
    LevelEditorData::WaveType waveType = LevelEditorData::WaveType::Normal;
    bool isMove = false;

    virtual void SetBossCardData(std::optional<BossSkillCardProps> props);
    virtual void Init(SkillCardType type, LevelEditorData::WaveType _waveType,
                      std::optional<BossSkillCardProps> props);
    virtual SkillCardType GetBulletType() const { return bulletType; }

    bool IsBossWave() const { return waveType == LevelEditorData::WaveType::Boss; }
    // The damage of one strike on the boss; 0 without a record.
    int BossDamage() const { return bossSkillCardProps ? bossSkillCardProps->Ad : 0; }
};
