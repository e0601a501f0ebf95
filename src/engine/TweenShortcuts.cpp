/*
 * Starts tweens by filling in slots that TweenManager owns; no value moves here, the manager plays
 * them at its own updates. A call first checks that there is something to drive, then has the
 * manager create a tween of a fixed kind, writes the end value and callbacks into its data, binds
 * a target if there is one and returns the handle. Transform tweens share one helper, while
 * getter/setter and virtual tweens write their data directly. Vectors, colours and floats all
 * travel as one four-number TweenValue, so the kind given at creation must match what was packed.
 */
#include "TweenShortcuts.h"

#include <string>

#include "Log.h"
#include "Transform.h"
#include "TweenManager.h"

namespace engine {

using detail::TweenKind;
using detail::TweenValue;

namespace {

// Common path of the transform tweens. `what` serves only the log line. The null check comes
// before Create, so a refused call takes no slot and returns an empty handle.
Tween TransformTween(const char* what, Transform* t, TweenKind kind, TweenValue end,
                     float duration) {
    if (!t) {
        Log::Error(std::string(what) + ": no transform to tween");
        return {};
    }
    TweenManager& m = TweenManager::Get();
    Tween tween = m.Create(kind, duration);
    // Data is used unchecked because the tween was created just above; callers that may hold an
    // empty handle have to test the result.
    m.Data(tween)->end = end;
    m.SetTarget(tween, t);
    return tween;
}

// Unused components are filled with zero; which ones count depends on the tween's kind.
TweenValue Pack(Vector3 v) {
    return {{v.x, v.y, v.z, 0}};
}
TweenValue Pack(Color c) {
    return {{c.r, c.g, c.b, c.a}};
}
TweenValue Pack(float f) {
    return {{f, 0, 0, 0}};
}

}  // namespace

Tween DOMove(Transform* t, Vector3 end, float duration) {
    return TransformTween("DOMove", t, TweenKind::Move, Pack(end), duration);
}
Tween DOMoveX(Transform* t, float endX, float duration) {
    // The value sits in the slot of its own axis: an endX of 5 packs as {5, 0, 0, 0}, and an endY
    // of 5 in DOMoveY as {0, 5, 0, 0}. The zeros are padding, not targets for the other axes.
    return TransformTween("DOMoveX", t, TweenKind::MoveX, Pack(Vector3{endX, 0, 0}), duration);
}
Tween DOMoveY(Transform* t, float endY, float duration) {
    return TransformTween("DOMoveY", t, TweenKind::MoveY, Pack(Vector3{0, endY, 0}), duration);
}
Tween DOLocalMove(Transform* t, Vector3 end, float duration) {
    return TransformTween("DOLocalMove", t, TweenKind::LocalMove, Pack(end), duration);
}
Tween DOLocalMoveX(Transform* t, float endX, float duration) {
    return TransformTween("DOLocalMoveX", t, TweenKind::LocalMoveX, Pack(Vector3{endX, 0, 0}),
                          duration);
}
Tween DOLocalMoveY(Transform* t, float endY, float duration) {
    return TransformTween("DOLocalMoveY", t, TweenKind::LocalMoveY, Pack(Vector3{0, endY, 0}),
                          duration);
}
Tween DOScale(Transform* t, Vector3 end, float duration) {
    return TransformTween("DOScale", t, TweenKind::Scale, Pack(end), duration);
}
Tween DOScale(Transform* t, float end, float duration) {
    // One factor for all three axes: 2 becomes the end scale {2, 2, 2}.
    return DOScale(t, Vector3{end, end, end}, duration);
}

Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    Tween tween = TransformTween("DORotate", t, TweenKind::Rotate, Pack(endEuler), duration);
    // With a null transform the handle is empty and there is no data to set the mode on, hence the
    // test that TransformTween does not need.
    if (auto* r = TweenManager::Get().Data(tween)) r->rotateMode = mode;
    return tween;
}
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    Tween tween =
        TransformTween("DOLocalRotate", t, TweenKind::LocalRotate, Pack(endEuler), duration);
    if (auto* r = TweenManager::Get().Data(tween)) r->rotateMode = mode;
    return tween;
}

Tween DOValue(Object* target, std::function<float()> getter, std::function<void(float)> setter,
              float end, float duration) {
    // Both callbacks are tested before Create, so a refused call leaves no half-filled tween
    // playing.
    if (!getter || !setter) {
        Log::Error("DOValue: a getter and a setter are both needed");
        return {};
    }
    TweenManager& m = TweenManager::Get();
    Tween tween = m.Create(TweenKind::Float, duration);
    detail::TweenData* r = m.Data(tween);
    r->getFloat = std::move(getter);
    r->setFloat = std::move(setter);
    r->end = Pack(end);
    // Binding is what lets KillTweensOf find this tween and what ends it with its target. With a
    // null target, whatever the callbacks capture must outlive the tween by other means.
    m.SetTarget(tween, target);
    return tween;
}

Tween DOValue(Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
              Vector3 end, float duration) {
    if (!getter || !setter) {
        Log::Error("DOValue: a getter and a setter are both needed");
        return {};
    }
    TweenManager& m = TweenManager::Get();
    Tween tween = m.Create(TweenKind::Vector, duration);
    detail::TweenData* r = m.Data(tween);
    r->getVector = std::move(getter);
    r->setVector = std::move(setter);
    r->end = Pack(end);
    m.SetTarget(tween, target);
    return tween;
}

Tween DOValue(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
              Color end, float duration) {
    if (!getter || !setter) {
        Log::Error("DOValue: a getter and a setter are both needed");
        return {};
    }
    TweenManager& m = TweenManager::Get();
    Tween tween = m.Create(TweenKind::Color, duration);
    detail::TweenData* r = m.Data(tween);
    r->getColor = std::move(getter);
    r->setColor = std::move(setter);
    r->end = Pack(end);
    m.SetTarget(tween, target);
    return tween;
}

Tween DOVirtualFloat(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Error("DOVirtualFloat: nothing receives the value");
        return {};
    }
    TweenManager& m = TweenManager::Get();
    Tween tween = m.Create(TweenKind::Float, duration);
    detail::TweenData* r = m.Data(tween);
    // The start is given by the caller, so no getter is set; fromFixed marks `from` as already
    // valid. No target is bound here either, so destroying an object that onValue points to does
    // not stop the tween.
    r->fromFixed = true;
    r->from = Pack(from);
    r->end = Pack(to);
    r->setFloat = std::move(onValue);
    return tween;
}

Tween DOVirtualVector3(Vector3 from, Vector3 to, float duration,
                       std::function<void(Vector3)> onValue) {
    if (!onValue) {
        Log::Error("DOVirtualVector3: nothing receives the value");
        return {};
    }
    TweenManager& m = TweenManager::Get();
    Tween tween = m.Create(TweenKind::Vector, duration);
    detail::TweenData* r = m.Data(tween);
    // Same scheme as DOVirtualFloat: a fixed start in place of a getter.
    r->fromFixed = true;
    r->from = Pack(from);
    r->end = Pack(to);
    r->setVector = std::move(onValue);
    return tween;
}

Tween DOVirtualColor(Color from, Color to, float duration, std::function<void(Color)> onValue) {
    if (!onValue) {
        Log::Error("DOVirtualColor: nothing receives the value");
        return {};
    }
    TweenManager& m = TweenManager::Get();
    Tween tween = m.Create(TweenKind::Color, duration);
    detail::TweenData* r = m.Data(tween);
    r->fromFixed = true;
    r->from = Pack(from);
    r->end = Pack(to);
    r->setColor = std::move(onValue);
    return tween;
}

Tween DOInterval(float duration) {
    return TweenManager::Get().Create(TweenKind::Interval, duration);
}

// An interval whose completion runs `call`. Killing the returned tween before the delay is over,
// without completing it, cancels the call.
Tween DODelayedCall(float delay, std::function<void()> call, bool realTime) {
    Tween tween = DOInterval(delay);
    tween.OnComplete(std::move(call)).SetUpdate(realTime);
    return tween;
}

int KillTweensOf(const Object* target, bool complete) {
    return TweenManager::Get().KillTweensOf(target, complete);
}

bool IsTweening(const Object* target) {
    return TweenManager::Get().IsTweening(target);
}

}  // namespace engine
