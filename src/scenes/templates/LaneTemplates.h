#pragma once

#include "engine/Resources.h"

// The lane field's templates and layout numbers: lanes, spawners with their
// barriers, attackers and their figures, the boss, the colour-cube bullet and the
// health bars.
namespace scenes {

struct LaneLayout {
    // Lanes stand over the board columns: the same x, one world unit apart.
    static constexpr float kFirstLaneX = -3.5f;
    static constexpr float kLaneSpacing = 1.0f;
    static constexpr float kLaneWidth = 0.96f;
    // Where attackers appear, and where the barrier stands (just above the board).
    static constexpr float kSpawnerY = 5.4f;
    static constexpr float kLanganY = 1.62f;
    // The spawner's frame is scaled so that the barrier's place in it (44.59 units
    // down the lane) lands at kLanganY; attackers and bosses are drawn in world
    // units inside it.
    static constexpr float kBarrierDistance = 44.59f;
    static constexpr float kSpawnerScale = (kSpawnerY - kLanganY) / kBarrierDistance;
};

inline constexpr const char* kLaneTemplate = "Prefabs/RunWay/RunWayItem";
inline constexpr const char* kAttackerTemplate = "Prefabs/Attacker/Attacker";
inline constexpr const char* kBossTemplate = "Prefabs/Attacker/Boss";

// The spawner frame: at the top of a lane, own -x pointing down it.
void SetSpawnerFrame(engine::Transform& spawner, float x, float y);

void RegisterLaneTemplates();

}  // namespace scenes
