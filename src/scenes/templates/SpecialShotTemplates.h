#pragma once

namespace scenes {

// The skill cards' shots under "Prefabs/Bullet/": the rocket "rocketBullet", the
// bomb "bombBullet" and the balls "greenBallBullet", "blueBallBullet",
// "redBallBullet", "yellowBallBullet" and "BallBallBullet".
void RegisterSpecialShotTemplates();

}  // namespace scenes
