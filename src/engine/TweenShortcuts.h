#pragma once

#include <functional>

#include "Math.h"
#include "Tween.h"

namespace engine {

class Object;
class Transform;

// Ways to start a tween. Each returns a playing tween (none, with a log line, when
// given nothing to drive); chain settings on the result:
//   DOLocalMoveY(t, 2, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });

// Transform tweens, bound to the transform (they die with its object).
Tween DOMove(Transform* t, Vector3 end, float duration);
Tween DOMoveX(Transform* t, float endX, float duration);
Tween DOMoveY(Transform* t, float endY, float duration);
Tween DOLocalMove(Transform* t, Vector3 end, float duration);
// The X and Y tweens leave the other axes free, so an X and a Y tween can run together.
Tween DOLocalMoveX(Transform* t, float endX, float duration);
Tween DOLocalMoveY(Transform* t, float endY, float duration);
Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScale(Transform* t, float end, float duration);
// Euler angles in degrees.
Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

// A property read and written through a getter and a setter, bound to `target`:
// once the target is destroyed neither is called again, so they may hold a plain
// pointer to it. Fades and fill amounts of UI and sprite components are built on
// these. A null target leaves the tween unbound.
Tween DOValue(Object* target, std::function<float()> getter, std::function<void(float)> setter,
              float end, float duration);
Tween DOValue(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
              Vector3 end, float duration);
Tween DOValue(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
              Color end, float duration);

// A value running from `from` to `to`, handed to `onValue` at every update.
Tween DOVirtualFloat(float from, float to, float duration, std::function<void(float)> onValue);
Tween DOVirtualVector3(Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> onValue);
Tween DOVirtualColor(Color from, Color to, float duration, std::function<void(Color)> onValue);

// A tween that only waits (an interval); completes after `duration`.
Tween DOInterval(float duration);
// Calls `call` after `delay` seconds, of real time when `realTime`.
Tween DODelayedCall(float delay, std::function<void()> call, bool realTime = false);

// Kills the tweens bound to `target` (see TweenManager::KillTweensOf).
int KillTweensOf(const Object* target, bool complete = false);
bool IsTweening(const Object* target);

}  // namespace engine
