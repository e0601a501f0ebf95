#pragma once

namespace scenes {

// The looks of the special items and the board's blasts, registered as templates
// under "Prefabs/Effect/":
//  - "RockerEffect": a rocket in flight (child "SpriteRenderer", pointing up) over a
//    looping exhaust trail. Rockets, the rocket combinations and the lane's rocket
//    shots fly it.
//  - "BombEffect": a blast ring with a burst of sparks that restarts whenever it is
//    shown; bombs swell it.
//  - "BallEffect": the beam of a colour ball (BallEffect), sparkling where it
//    strikes.
//  - "HuoYanEffect": fire burning on an item, for the two-ball combination.
//  - "BombBlastParticle": the sparks a bomb leaves where it was hit; they outlive the
//    bomb.
//  - "CubeYellowParticle", "CubeBlueParticle", "CubeGreenParticle", "CubeRedParticle",
//    "AttackerHurtParticle": the shards of a blasted cube or a hit attacker.
// Nothing of them lasts longer than 2 seconds on its own: the rocket and bomb looks
// live on their item, the others remove themselves. Registering replaces whatever was
// registered under these paths before.
void RegisterEffectTemplates();

}  // namespace scenes
