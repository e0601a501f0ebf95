/*
 * Stores tweens in reusable slots and plays them frame by frame. UpdateTweens advances the
 * unpaused top-level tweens through Advance, which turns elapsed time into a local time for Goto;
 * simple tweens then write an eased value, while sequences move along a timeline and call Goto for
 * their items. User callbacks may kill a tween in the middle of this, so the playing code compares
 * the slot's generation before it goes on. Die only marks a slot as ended; Sweep empties it and
 * offers it for reuse at the end of UpdateTweens.
 */
#include "TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Component.h"
#include "Engine.h"
#include "GameObject.h"
#include "Log.h"
#include "Time.h"
#include "Transform.h"

namespace engine {

using detail::SequenceItem;
using detail::TweenData;
using detail::TweenKind;
using detail::TweenValue;

namespace {

// Slack in seconds for rounding in summed frame times, so a tween a hair short of its end still
// counts as finished.
constexpr double kEpsilon = 1e-6;
constexpr std::uint32_t kNoParent = UINT32_MAX;

// One loop without the delay. A sequence's length grows as items are added, while its `duration`
// stays 0.
double LoopLength(const TweenData& r) {
    return r.kind == TweenKind::Sequence ? r.length : static_cast<double>(r.duration);
}

// The delay counts once, not per loop: delay 1, length 2 and 3 loops give 7. Endless tweens give
// infinity, which elapsed time never reaches.
double TotalLength(const TweenData& r) {
    if (r.loops < 0) return std::numeric_limits<double>::infinity();
    return r.delay + LoopLength(r) * r.loops;
}

// Loop index and progress in it at `t` seconds after the delay. The end of the
// last loop reads as progress 1 of that loop.
void LoopPoint(double t, double length, int loops, std::int64_t& loop, double& progress) {
    // Without a length there is nothing to divide by, so the last loop reads as complete at once.
    if (length <= 0) {
        loop = loops > 0 ? loops - 1 : 0;
        progress = 1;
        return;
    }
    // With length 2 and 3 loops, t = 5 gives loop 2 at progress 0.5, and t = 6 gives loop 2 at
    // progress 1. Without this case t = 6 would read as the start of a fourth loop.
    if (loops > 0 && t >= length * loops - kEpsilon) {
        loop = loops - 1;
        progress = 1;
        return;
    }
    if (t < 0) t = 0;
    loop = static_cast<std::int64_t>(std::floor(t / length));
    progress = (t - static_cast<double>(loop) * length) / length;
    if (progress < 0) progress = 0;
    if (progress > 1) progress = 1;
}

// `hasTarget` tells a tween whose target is gone from one that never had a target and may play on.
bool TargetLost(const TweenData& r) {
    return r.hasTarget && !r.target.get();
}

// Start and Apply cast the target to Transform for these kinds without checking it, so a new kind
// that drives something else must be excluded here.
bool IsTransformKind(TweenKind k) {
    return k != TweenKind::Float && k != TweenKind::Vector && k != TweenKind::Color &&
           k != TweenKind::Interval && k != TweenKind::Sequence;
}

TweenValue Pack(Vector3 v) {
    return {{v.x, v.y, v.z, 0}};
}
TweenValue Pack(Color c) {
    return {{c.r, c.g, c.b, c.a}};
}
Vector3 AsVector(const TweenValue& t) {
    return {t.v[0], t.v[1], t.v[2]};
}

// Into (-180, 180].
float WrapAngle(float a) {
    // fmod leaves a value between -360 and 360, so one correction is enough: 350 becomes -10, -340
    // becomes 20, and -180 becomes 180.
    a = std::fmod(a, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// Captures the start value and works out the end value.
void Start(TweenData& r) {
    r.started = true;
    auto* tr = IsTransformKind(r.kind) ? static_cast<Transform*>(r.target.get()) : nullptr;
    switch (r.kind) {
        case TweenKind::Float:
            // A from-to tween already holds its start value, so the getter is not called.
            if (!r.fromFixed) r.from.v[0] = r.getFloat();
            break;
        case TweenKind::Vector:
            if (!r.fromFixed) r.from = Pack(r.getVector());
            break;
        case TweenKind::Color:
            if (!r.fromFixed) r.from = Pack(r.getColor());
            break;
        case TweenKind::Move:
        case TweenKind::MoveX:
        case TweenKind::MoveY:
            r.from = Pack(tr->position());
            break;
        case TweenKind::LocalMove:
        case TweenKind::LocalMoveX:
        case TweenKind::LocalMoveY:
            r.from = Pack(tr->localPosition);
            break;
        case TweenKind::Scale:
            r.from = Pack(tr->localScale);
            break;
        case TweenKind::Rotate:
            r.from = Pack(tr->eulerAngles());
            break;
        case TweenKind::LocalRotate:
            r.from = Pack(tr->localEulerAngles());
            break;
        case TweenKind::Interval:
        case TweenKind::Sequence:
            // These kinds write no value of their own, so there is nothing to capture.
            return;
    }
    int first = 0, count = 4;
    // Single-axis kinds read their end value from that axis alone: index 0 for x, index 1 for y.
    if (r.kind == TweenKind::MoveX || r.kind == TweenKind::LocalMoveX) count = 1;
    if (r.kind == TweenKind::MoveY || r.kind == TweenKind::LocalMoveY) first = 1, count = 1;
    // Starting from a copy gives the components outside the range a change of 0.
    r.to = r.from;
    for (int i = first; i < first + count; ++i) {
        r.to.v[i] = r.relative ? r.from.v[i] + r.end.v[i] : r.end.v[i];
    }
    const bool rotation = r.kind == TweenKind::Rotate || r.kind == TweenKind::LocalRotate;
    // From 350 to 10 the difference -340 wraps to 20, so the tween runs to 370 and turns 20
    // degrees forwards. A relative end is already a difference and is not shortened.
    if (rotation && r.rotateMode == RotateMode::Fast && !r.relative) {
        for (int i = 0; i < 3; ++i)
            r.to.v[i] = r.from.v[i] + WrapAngle(r.end.v[i] - r.from.v[i]);
    }
    for (int i = 0; i < 4; ++i)
        r.change.v[i] = r.to.v[i] - r.from.v[i];
}

// Writes the value at eased progress `eased` of loop `increments` (Incremental loops).
void Apply(TweenData& r, float eased, std::int64_t increments) {
    TweenValue v;
    for (int i = 0; i < 4; ++i) {
        // The ends are written exactly, not recomputed from the change.
        float base = eased == 1.0f ? r.to.v[i] : r.from.v[i] + r.change.v[i] * eased;
        // Each finished loop adds one whole change: from 0 to 10, halfway through loop 2, gives 5
        // + 20 = 25.
        if (increments != 0) base += r.change.v[i] * static_cast<float>(increments);
        v.v[i] = base;
    }
    auto* tr = IsTransformKind(r.kind) ? static_cast<Transform*>(r.target.get()) : nullptr;
    switch (r.kind) {
        case TweenKind::Float:
            if (r.setFloat) r.setFloat(v.v[0]);
            break;
        case TweenKind::Vector:
            if (r.setVector) r.setVector(AsVector(v));
            break;
        case TweenKind::Color:
            if (r.setColor) r.setColor(Color{v.v[0], v.v[1], v.v[2], v.v[3]});
            break;
        case TweenKind::Move:
            tr->SetPosition(AsVector(v));
            break;
        case TweenKind::MoveX: {
            // The position is read afresh and only x replaced, so another tween can move the other
            // axes at the same time.
            Vector3 p = tr->position();
            p.x = v.v[0];
            tr->SetPosition(p);
            break;
        }
        case TweenKind::MoveY: {
            Vector3 p = tr->position();
            p.y = v.v[1];
            tr->SetPosition(p);
            break;
        }
        case TweenKind::LocalMove:
            tr->localPosition = AsVector(v);
            break;
        case TweenKind::LocalMoveX:
            tr->localPosition.x = v.v[0];
            break;
        case TweenKind::LocalMoveY:
            tr->localPosition.y = v.v[1];
            break;
        case TweenKind::Scale:
            tr->localScale = AsVector(v);
            break;
        case TweenKind::Rotate:
            tr->SetEulerAngles(AsVector(v));
            break;
        case TweenKind::LocalRotate:
            tr->SetLocalEulerAngles(AsVector(v));
            break;
        case TweenKind::Interval:
        case TweenKind::Sequence:
            break;
    }
}

// Releases the callbacks with whatever they captured. The generation is left alone, because it
// must keep old handles inactive after the slot is reused.
void ClearSlot(TweenData& r) {
    r.target.reset();
    r.owner = nullptr;
    r.getFloat = nullptr;
    r.setFloat = nullptr;
    r.getVector = nullptr;
    r.setVector = nullptr;
    r.getColor = nullptr;
    r.setColor = nullptr;
    r.onComplete = nullptr;
    r.onUpdate = nullptr;
    r.onKill = nullptr;
    r.items.clear();  // keeps its capacity for the next sequence
}

}  // namespace

TweenManager& TweenManager::Get() {
    // Never destroyed, so handles and callbacks stay valid during static destruction.
    static TweenManager* manager = [] {
        auto* m = new TweenManager();
        Engine::Get().RegisterModule(m);
        return m;
    }();
    return *manager;
}

// ---- storage ----------------------------------------------------------------

Tween TweenManager::Create(TweenKind kind, float duration) {
    std::uint32_t index;
    // The slot freed last is reused first; storage grows only when none is free.
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    TweenData& r = slots_[index];
    r.alive = true;
    // A reused slot still holds its former tween's settings, so a setting added to TweenData must
    // be reset in this block too.
    r.nested = r.started = r.paused = r.realTime = r.relative = r.fromFixed = r.hasTarget = false;
    r.kind = kind;
    // A sequence defaults to linear time so that its items play at their own speed; an ease here
    // would bend the whole timeline.
    r.ease = kind == TweenKind::Sequence ? Ease::Linear : kDefaultEase;
    r.loopType = LoopType::Restart;
    r.rotateMode = RotateMode::Fast;
    r.overshoot = kDefaultOvershoot;
    r.duration = duration > 0 ? duration : 0;  // also turns NaN into 0
    r.delay = 0;
    r.loops = 1;
    r.elapsed = r.local = 0;
    r.from = r.to = r.change = r.end = TweenValue{};
    r.length = r.lastStart = r.position = 0;
    r.loop = 0;
    r.parent = kNoParent;
    ++alive_;
    // New tweens start out top-level. One that joins a sequence is dropped from this list by the
    // next UpdateTweens.
    active_.push_back(index);
    return Tween(index, r.generation);
}

// Resolves a handle, giving null for an empty one or for a tween that has ended, even if its slot
// now serves another. Don't keep the pointer, since the slot may later hold a different tween.
TweenData* TweenManager::Data(const Tween& t) {
    if (t.generation_ == 0 || t.index_ >= slots_.size()) return nullptr;
    TweenData& r = slots_[t.index_];
    return r.alive && r.generation == t.generation_ ? &r : nullptr;
}

const TweenData* TweenManager::Data(const Tween& t) const {
    return const_cast<TweenManager*>(this)->Data(t);
}

void TweenManager::SetTarget(const Tween& t, Object* target) {
    TweenData* r = Data(t);
    if (!r) return;
    // The cast to Transform in Start and Apply depends on this target, so it cannot be replaced.
    if (IsTransformKind(r->kind) && r->hasTarget) {
        Log::Warning("a transform tween stays bound to the transform it moves");
        return;
    }
    r->target = Ref<Object>(target);
    r->hasTarget = target != nullptr;
    // For a component the owner is its game object, so OnObjectFreed finds the tween by that
    // object. Other kinds of target leave the owner null and are noticed by TargetLost on the next
    // step.
    r->owner = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        r->owner = go;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        r->owner = c->gameObject();
    }
}

// Ends a tween and, for a sequence, its living items as well. Items get their OnKill before the
// sequence does. A second call returns at once, so a tween dies only once.
void TweenManager::Die(std::uint32_t index, bool callOnKill) {
    TweenData& r = slots_[index];
    if (!r.alive) return;
    r.alive = false;
    // The new generation makes every existing handle stale before a callback runs. Zero is skipped
    // on wrap-around because it marks an empty handle.
    if (++r.generation == 0) r.generation = 1;
    --alive_;
    // Storage stays untouched until the sweep: a callback of this tween may be running.
    dying_.push_back(index);
    for (const SequenceItem& it : r.items) {
        if (Alive(it.index, it.generation)) Die(it.index, callOnKill);
    }
    if (callOnKill && r.onKill) r.onKill();
}

// Must run after UpdateTweens has removed dead entries from `active_`. Otherwise a reused slot
// could be listed twice and advance twice per frame.
void TweenManager::Sweep() {
    for (std::uint32_t index : dying_) {
        ClearSlot(slots_[index]);
        free_.push_back(index);
    }
    dying_.clear();
}

// ---- playing ----------------------------------------------------------------

void TweenManager::Goto(std::uint32_t index, double local) {
    if (slots_[index].kind == TweenKind::Sequence) {
        GotoSequence(index, local);
    } else {
        GotoTweener(index, local);
    }
}

void TweenManager::GotoTweener(std::uint32_t index, double local) {
    TweenData& r = slots_[index];
    if (TargetLost(r)) {
        // A tween that lost its target ends without OnComplete or OnKill.
        Die(index, false);
        return;
    }
    r.local = local;
    if (local < r.delay) {
        // Only a sequence playing backwards brings a started tween back here.
        if (r.started) Apply(r, 0, 0);
        return;
    }
    // Capturing the start only now lets a tween begin from wherever earlier ones left the
    // property.
    if (!r.started) Start(r);
    std::int64_t loop;
    double progress;
    LoopPoint(local - r.delay, r.duration, r.loops, loop, progress);
    // Odd loops run backwards, so a yoyo tween with 2 loops ends at progress 0, back on its start
    // value.
    if (r.loopType == LoopType::Yoyo && (loop & 1)) progress = 1 - progress;
    const float eased = EvaluateEase(r.ease, static_cast<float>(progress), r.overshoot);
    Apply(r, eased, r.loopType == LoopType::Incremental ? loop : 0);
}

void TweenManager::GotoSequence(std::uint32_t index, double local) {
    TweenData& s = slots_[index];
    const std::uint32_t gen = s.generation;
    if (TargetLost(s)) {
        Die(index, false);
        return;
    }
    s.local = local;
    if (local < s.delay) {
        if (!s.started) return;
        // A sequence rewound into its own delay shows its first moment instead of stopping
        // partway.
        local = s.delay;
    }
    s.started = true;
    std::int64_t loop;
    double progress;
    LoopPoint(local - s.delay, s.length, s.loops, loop, progress);
    const bool yoyo = s.loopType == LoopType::Yoyo;
    // The timeline position at which a loop ends or begins; an odd yoyo loop runs from the full
    // length down to 0.
    auto loopEnd = [&](std::int64_t l) { return yoyo && (l & 1) ? 0.0 : s.length; };
    auto loopStart = [&](std::int64_t l) { return yoyo && (l & 1) ? s.length : 0.0; };
    auto resetPass = [&] {
        for (SequenceItem& it : s.items)
            it.done = false;
    };
    // Every loop boundary crossed plays out, so each loop's callbacks fire.
    while (s.loop < loop) {
        SetTimelinePosition(index, loopEnd(s.loop));
        if (!Alive(index, gen)) return;
        ++s.loop;
        resetPass();
        if (!yoyo) {
            SetTimelinePosition(index, 0);
            if (!Alive(index, gen)) return;
        }
    }
    // The mirror case, for a sequence nested in one that moves backwards: return to the start of
    // each loop, then enter the previous loop at its end.
    while (s.loop > loop) {
        SetTimelinePosition(index, loopStart(s.loop));
        if (!Alive(index, gen)) return;
        --s.loop;
        resetPass();
        if (!yoyo) {
            SetTimelinePosition(index, s.length);
            if (!Alive(index, gen)) return;
        }
    }
    if (yoyo && (loop & 1)) progress = 1 - progress;
    double position = s.length;
    // At progress 1 the exact length is used, so easing and rounding cannot leave the last items
    // unfinished.
    if (progress < 1) {
        position = s.ease == Ease::Linear
                       ? progress * s.length
                       : EvaluateEase(s.ease, static_cast<float>(progress), s.overshoot) * s.length;
    }
    SetTimelinePosition(index, position);
}

// Plays each item up to `position`. With A at 0 lasting 1 and B at 1 lasting 2, position 1.5 puts
// A at its end, reports A complete, and puts B at 0.5. The function returns as soon as a callback
// has ended the sequence.
void TweenManager::SetTimelinePosition(std::uint32_t index, double position) {
    TweenData& s = slots_[index];
    const std::uint32_t gen = s.generation;
    const bool forward = position >= s.position;
    s.position = position;
    // Forwards items play in timeline order, backwards in reverse, so an item that
    // chains from an earlier one on the same property always reads its final value.
    const std::size_t n = s.items.size();
    for (std::size_t k = 0; k < n; ++k) {
        SequenceItem& it = s.items[forward ? k : n - 1 - k];
        // Items can be killed on their own; they stay in the list and are passed over.
        if (!Alive(it.index, it.generation)) continue;
        const double local = position - it.start;
        double clamped;
        if (local < 0) {
            if (it.applied < 0) continue;  // never reached: leave its target alone
            // Moving back before an item that has played puts it at its start value.
            clamped = 0;
        } else {
            clamped = local >= it.length - kEpsilon ? it.length : local;
        }
        // An item whose time has not changed is not written again, so a finished item leaves its
        // property free for later ones. A zero-length item still plays once, since `applied`
        // starts at -1.
        if (clamped != it.applied) {
            it.applied = clamped;
            Goto(it.index, clamped);
            if (!Alive(index, gen)) return;
            TweenData& c = slots_[it.index];
            if (Alive(it.index, it.generation) && c.started && c.onUpdate) {
                c.onUpdate();
                if (!Alive(index, gen)) return;
            }
        }
        // Completion is reported only when moving forwards and once per pass; `done` is set before
        // the callback so that Kill can tell it has been reported.
        if (forward && !it.done && clamped >= it.length && Alive(it.index, it.generation)) {
            it.done = true;
            TweenData& c = slots_[it.index];
            if (c.onComplete) {
                c.onComplete();
                if (!Alive(index, gen)) return;
            }
        }
    }
}

void TweenManager::Advance(std::uint32_t index, float dt) {
    TweenData& r = slots_[index];
    const std::uint32_t gen = r.generation;
    // With infinite total time and no length it would never finish, so it is turned into a single
    // loop.
    if (r.loops < 0 && LoopLength(r) <= 0) {
        Log::Warning("an endless tween without duration plays once");
        r.loops = 1;
    }
    r.elapsed += dt;
    const double total = TotalLength(r);
    const bool finished = r.elapsed + kEpsilon >= total;
    // The last step goes to the exact total rather than past it: with total 1 and elapsed 1.02 the
    // tween is placed at 1.
    Goto(index, finished ? total : r.elapsed);
    if (!Alive(index, gen)) return;
    // `started` is still false during the delay, which keeps OnUpdate silent until a value has
    // been written.
    if (r.started && r.onUpdate) {
        r.onUpdate();
        if (!Alive(index, gen)) return;
    }
    if (finished) Finish(index);
}

void TweenManager::Finish(std::uint32_t index) {
    TweenData& r = slots_[index];
    const std::uint32_t gen = r.generation;
    // OnComplete runs while the tween is still active, so its handle works inside the callback. If
    // the callback kills the tween, Die has already been called and must not follow again.
    if (r.onComplete) {
        r.onComplete();
        if (!Alive(index, gen)) return;
    }
    Die(index, true);
}

void TweenManager::UpdateTweens() {
    // Tweens made during this pass wait for the next frame.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t index = active_[i];
        const TweenData& r = slots_[index];
        // Entries may have died or joined a sequence earlier in this pass; their removal waits
        // until the loop is over so the indices stay in place.
        if (!r.alive || r.nested || r.paused) continue;
        Advance(index, r.realTime ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    std::erase_if(active_, [this](std::uint32_t index) {
        const TweenData& r = slots_[index];
        return !r.alive || r.nested;
    });
    Sweep();
}

// ---- control ----------------------------------------------------------------

void TweenManager::Kill(const Tween& t, bool complete) {
    TweenData* r = Data(t);
    if (!r) return;
    const std::uint32_t index = t.index_;
    // Such a tween is still killed, but without a second jump to its end or a second OnComplete.
    if (complete && r->nested) {
        // A nested tween its sequence already completed does not complete twice.
        for (const SequenceItem& it : slots_[r->parent].items) {
            if (it.index == index && it.done) complete = false;
        }
    }
    if (complete) {
        if (r->loops < 0) {
            // An endless tween ends with its current loop.
            const double length = LoopLength(*r);
            const double played = std::max(0.0, r->elapsed - r->delay);
            // Makes the loop count finite, counting the one in progress: length 2 with 5 seconds
            // played gives floor(2.5) + 1 = 3 loops, ending at 6. The cap keeps the result within
            // an int.
            r->loops = static_cast<int>(std::min(std::floor(played / length) + 1, 2.0e9));
        }
        // Jumps to the end value first, so OnComplete sees the property in its final state.
        Goto(index, TotalLength(*r));
        if (!Alive(index, t.generation_)) return;
        Finish(index);
        return;
    }
    Die(index, true);
}

void TweenManager::SetPaused(const Tween& t, bool paused) {
    TweenData* r = Data(t);
    if (!r) return;
    if (r->nested) {
        Log::Warning("a tween inside a sequence plays with its sequence and cannot pause alone");
        return;
    }
    r->paused = paused;
}

bool TweenManager::IsPlaying(const Tween& t) const {
    const TweenData* r = Data(t);
    if (!r) return false;
    // Climbs to the outermost sequence, whose pause state governs everything inside it.
    for (;;) {
        if (!r->nested) return !r->paused;
        r = &slots_[r->parent];
    }
}

float TweenManager::Duration(const Tween& t, bool includeLoops) const {
    const TweenData* r = Data(t);
    if (!r) return 0;
    // The delay is left out here, unlike in TotalLength.
    const double length = LoopLength(*r);
    if (!includeLoops) return static_cast<float>(length);
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(length * r->loops);
}

int TweenManager::CompletedLoops(const Tween& t) const {
    const TweenData* r = Data(t);
    if (!r || !r->started) return 0;
    const double length = LoopLength(*r);
    if (length <= 0) return 0;
    // `local` is kept for nested and top-level tweens alike, while `elapsed` advances only for
    // top-level ones. With length 0.5 and 1.2 seconds played, floor(2.4) gives 2 loops.
    const double played = r->local - r->delay;
    auto loops = static_cast<std::int64_t>(std::floor((played + kEpsilon) / length));
    if (r->loops > 0) loops = std::min<std::int64_t>(loops, r->loops);
    return static_cast<int>(std::max<std::int64_t>(0, loops));
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    // Collect first: callbacks of the killed tweens may start new ones on the target.
    scratch_.clear();
    // Scans the slots rather than `active_`, because tweens inside sequences must be found too.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const TweenData& r = slots_[i];
        if (r.alive && r.hasTarget && r.target.get() == target) {
            scratch_.push_back(Tween(i, r.generation));
        }
    }
    int killed = 0;
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        const Tween t = scratch_[i];
        if (!Data(t)) continue;  // went with a sequence killed before it
        Kill(t, complete);
        ++killed;
    }
    scratch_.clear();
    return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (const TweenData& r : slots_) {
        if (r.alive && r.hasTarget && r.target.get() == target) return true;
    }
    return false;
}

void TweenManager::KillAll(bool complete) {
    scratch_.clear();
    for (std::uint32_t index : active_) {
        const TweenData& r = slots_[index];
        // Only top-level tweens are collected, as nested ones end with their sequence. Tweens that
        // callbacks start meanwhile are not in the list and live on.
        if (r.alive && !r.nested) scratch_.push_back(Tween(index, r.generation));
    }
    for (std::size_t i = 0; i < scratch_.size(); ++i)
        Kill(scratch_[i], complete);
    scratch_.clear();
}

// ---- sequences ----------------------------------------------------------------

TweenData* TweenManager::BuildableSequence(const Tween& sequence) {
    TweenData* s = Data(sequence);
    if (!s) return nullptr;  // an ended sequence: nothing to build
    if (s->kind != TweenKind::Sequence) {
        Log::Warning("only a sequence takes items");
        return nullptr;
    }
    // Elapsed time is checked as well because a sequence in its delay has not started but is
    // already running.
    if (s->started || s->elapsed > 0) {
        Log::Warning("a sequence cannot take items once it has started");
        return nullptr;
    }
    return s;
}

void TweenManager::AddToSequence(const Tween& sequence, const Tween& item, Placement where,
                                 float atTime) {
    TweenData* s = BuildableSequence(sequence);
    if (!s) return;
    TweenData* c = Data(item);
    if (!c) {
        Log::Warning("a sequence cannot take a tween that has ended");
        return;
    }
    if (c->nested) {
        Log::Warning("a tween can be in one sequence only");
        return;
    }
    if (c->started || c->elapsed > 0) {
        Log::Warning("a sequence cannot take a tween that has started playing");
        return;
    }
    // Walks from the receiving sequence up through its parents. Accepting one of them, or the
    // sequence itself, would make a cycle in which Goto and IsPlaying never end.
    for (std::uint32_t p = sequence.index_; p != kNoParent; p = slots_[p].parent) {
        if (p == item.index_) {
            Log::Warning("a sequence cannot contain itself");
            return;
        }
    }
    if (c->loops < 0) {
        Log::Warning("endless loops inside a sequence play once");
        // An infinite item would give the timeline an infinite length, and nothing could be
        // appended after it.
        c->loops = 1;
    }
    c->nested = true;
    // A paused tween loses its pause on joining, since Play is refused inside a sequence and could
    // not lift it.
    c->paused = false;
    c->parent = sequence.index_;
    // Measured once, here. Later changes to the item's delay or loops do not alter its place or
    // length on the timeline.
    const double length = TotalLength(*c);
    double start = 0;
    switch (where) {
        case Placement::Append:
            start = s->length;
            break;
        case Placement::Join:
            start = s->lastStart;
            break;
        case Placement::Insert:
            start = atTime > 0 ? atTime : 0;
            break;
        case Placement::Prepend:
            // Shifts everything later: items at 0 and 1 move to 2 and 3 when a tween of length 2
            // goes in front.
            for (SequenceItem& it : s->items)
                it.start += length;
            s->length += length;
            break;
    }
    SequenceItem entry{item.index_, item.generation_, start, length};
    if (where == Placement::Prepend) {
        s->items.insert(s->items.begin(), entry);
    } else {
        // Inserts after items with an equal start, so joined items play in the order they were
        // added.
        auto at =
            std::upper_bound(s->items.begin(), s->items.end(), start,
                             [](double value, const SequenceItem& it) { return value < it.start; });
        s->items.insert(at, entry);
    }
    // Insert may reach past the end: a tween of length 1 put at 5 stretches a timeline of 2 to 6.
    // A shorter joined item leaves the length as it is.
    s->length = std::max(s->length, start + length);
    s->lastStart = start;
}

// An interval is only empty time and takes no slot. Appending 1 second to a timeline of 2 sets
// `lastStart` to 2 and the length to 3, so a following Join starts together with the interval.
void TweenManager::AddInterval(const Tween& sequence, float seconds, bool prepend) {
    TweenData* s = BuildableSequence(sequence);
    if (!s) return;
    const double d = seconds > 0 ? seconds : 0;
    if (prepend) {
        for (SequenceItem& it : s->items)
            it.start += d;
        s->lastStart = 0;
    } else {
        s->lastStart = s->length;
    }
    s->length += d;
}

void TweenManager::AddCallback(const Tween& sequence, std::function<void()> call, bool append,
                               float atTime) {
    // Checked before Create, or a refused callback would be left as a top-level tween and fire by
    // itself.
    if (!BuildableSequence(sequence)) return;
    // A callback is a zero-length interval whose OnComplete fires when the timeline passes it
    // forwards.
    Tween cb = Create(TweenKind::Interval, 0);
    Data(cb)->onComplete = std::move(call);
    AddToSequence(sequence, cb, append ? Placement::Append : Placement::Insert, atTime);
}

// ---- engine hooks -------------------------------------------------------------

void TweenManager::OnObjectFreed(GameObject& object) {
    if (alive_ == 0) return;
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const TweenData& r = slots_[i];
        if (r.alive && r.owner == &object) Die(i, false);
    }
}

// Drops every tween without callbacks but keeps the slots. Living ones get a new generation so
// that handles from before the reset stay inactive; dead ones got theirs in Die.
void TweenManager::OnReset() {
    free_.clear();
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        TweenData& r = slots_[i];
        if (r.alive && ++r.generation == 0) r.generation = 1;
        r.alive = false;
        ClearSlot(r);
    }
    // Filled in reverse because Create takes from the back, so slot 0 is handed out first.
    for (std::uint32_t i = static_cast<std::uint32_t>(slots_.size()); i-- > 0;)
        free_.push_back(i);
    active_.clear();
    dying_.clear();
    scratch_.clear();
    alive_ = 0;
}

}  // namespace engine
