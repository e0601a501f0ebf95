/*
 * Sets up a shot: the wave kind is stored first because it decides whether the boss record is
 * kept.
 */
#include "lane/SpecialBulletBase.h"

void SpecialBulletBase::SetBossCardData(std::optional<BossSkillCardProps> props) {
    bossSkillCardProps = std::move(props);
}

void SpecialBulletBase::Init(SkillCardType type, LevelEditorData::WaveType _waveType,
                             std::optional<BossSkillCardProps> props) {
    bulletType = type;
    waveType = _waveType;
    if (IsBossWave()) SetBossCardData(std::move(props));
}
