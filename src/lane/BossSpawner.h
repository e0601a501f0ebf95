#pragma once

#include <vector>

#include "lane/AttackerSpawnerBase.h"

class Boss;

// Releases the boss of a boss wave at the top of the middle of the field.
class BossSpawner : public AttackerSpawnerBase {
public:
    // The bosses it made that are still in play.
    std::vector<Boss*> bossList;

    void AttackerSpawn(const MonsterProps& props, float speedFactor, int num) override;

protected:
    void SkipSpawn() override;
};
