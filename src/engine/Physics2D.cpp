/*
 * Keeps the registered colliders and bodies, answers point queries over them and runs the physics
 * step. A step moves the bodies, finds overlapping pairs with a sweep along one axis, compares
 * them with contacts_, the pairs of the step before, and calls OnTriggerEnter2D for the new ones.
 * Registration works through slot_, an index stored in each collider and body that must match its
 * place in the list. Handlers run only after the sweep is finished, so they may change the lists.
 */
#include "Physics2D.h"

#include <algorithm>
#include <cmath>

#include "Collider2D.h"
#include "Engine.h"
#include "EngineModule.h"
#include "GameObject.h"
#include "Rigidbody2D.h"
#include "Time.h"
#include "Transform.h"

namespace engine {

namespace {

// World position and lossy scale of transforms, computed exactly like
// Transform::position() and lossyScale() but reusing the parent's matrix across
// siblings (the 64 cells of the board share one parent). Valid for one pass only,
// while nothing moves.
class PlacementCache {
public:
    // A root's local values are already world values and leave the cached parent alone. For a
    // child the matrix is rebuilt only when the parent differs from the last one, so siblings gain
    // only when they come one after another.
    void Place(const Transform* t, Vector3& position, Vector3& scale) {
        const Transform* parent = t->parent();
        if (!parent) {
            position = t->localPosition;
            scale = t->localScale;
            return;
        }
        if (parent != parent_) {
            parent_ = parent;
            matrix_ = parent->localToWorldMatrix();
            scale_ = parent->lossyScale();
        }
        position = matrix_.MultiplyPoint(t->localPosition);
        scale = Vector3::Scale(scale_, t->localScale);
    }

private:
    const Transform* parent_ = nullptr;
    Matrix4x4 matrix_;
    Vector3 scale_;
};

bool TakesPart(const Collider2D* c, int layerMask) {
    const GameObject* go = c->gameObject();
    // Masking with 31 keeps the shift within an int's 32 bits. Layer 3 tests the bit worth 8, so a
    // mask of 8 accepts it and a mask of 4 does not.
    return !go->IsDestroying() && (layerMask & (1 << (go->layer & 31))) != 0;
}

// One contact, the same whichever collider the sweep meets first, since Test puts the lower id in
// front. The defaulted comparison orders by first, then second: (1, 9) comes before (2, 3).
struct PairKey {
    std::uint64_t first;  // lower instance id
    std::uint64_t second;
    auto operator<=>(const PairKey&) const = default;
};

}  // namespace

class Physics2D::World : public EngineModule {
public:
    void EnsureRegistered() {
        if (!registered_) {
            registered_ = true;
            Engine::Get().RegisterModule(this);
        }
    }

    void Add(Collider2D* c) {
        if (c->slot_ >= 0) return;
        EnsureRegistered();
        c->slot_ = static_cast<int>(colliders_.size());
        colliders_.push_back(c);
    }

    void Remove(Collider2D* c) {
        if (c->slot_ < 0) return;
        auto slot = static_cast<std::size_t>(c->slot_);
        // The last entry fills the gap, so nothing else has to shift, but list order is lost. When
        // c is itself the last entry, the next line writes its own slot back, which is why slot_
        // becomes -1 only afterwards.
        colliders_[slot] = colliders_.back();
        colliders_[slot]->slot_ = c->slot_;
        colliders_.pop_back();
        c->slot_ = -1;
        // A collider that comes back later starts its contacts afresh.
        const std::uint64_t id = c->GetInstanceID();
        // std::erase_if keeps the remaining pairs in order, which ReportNewContacts relies on.
        std::erase_if(contacts_,
                      [id](const PairKey& k) { return k.first == id || k.second == id; });
    }

    void AddBody(Rigidbody2D* b) {
        if (b->slot_ >= 0) return;
        EnsureRegistered();
        b->slot_ = static_cast<int>(bodies_.size());
        bodies_.push_back(b);
    }

    void RemoveBody(Rigidbody2D* b) {
        if (b->slot_ < 0) return;
        auto slot = static_cast<std::size_t>(b->slot_);
        bodies_[slot] = bodies_.back();
        bodies_[slot]->slot_ = b->slot_;
        bodies_.pop_back();
        b->slot_ = -1;
    }

    std::size_t OverlapAll(Vector2 point, std::vector<Collider2D*>& out, int layerMask) {
        out.clear();
        PlacementCache cache;
        for (Collider2D* c : colliders_) {
            if (!TakesPart(c, layerMask)) continue;
            Vector3 position, scale;
            cache.Place(c->transform(), position, scale);
            if (c->ComputeBounds(position, scale).Contains(point)) out.push_back(c);
        }
        std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
            return a->GetInstanceID() > b->GetInstanceID();
        });
        return out.size();
    }

    Collider2D* Overlap(Vector2 point, int layerMask) {
        Collider2D* top = nullptr;
        PlacementCache cache;
        for (Collider2D* c : colliders_) {
            // An older collider cannot replace the current hit, so it is skipped before the
            // costlier placement and bounds work.
            if (top && c->GetInstanceID() < top->GetInstanceID()) continue;
            if (!TakesPart(c, layerMask)) continue;
            Vector3 position, scale;
            cache.Place(c->transform(), position, scale);
            if (c->ComputeBounds(position, scale).Contains(point)) top = c;
        }
        return top;
    }

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t contactCount() const { return contacts_.size(); }

    void PhysicsStep() override {
        MoveBodies();
        FindContacts();
        ReportNewContacts();
    }

    void OnObjectFreed(GameObject& object) override {
        // Disabling already unregistered them; this only guards against a hook
        // that was skipped.
        for (const auto& c : object.components()) {
            if (c->engineKind() == EngineKind::Collider2D) {
                auto* collider = static_cast<Collider2D*>(c.get());
                Remove(collider);
                collider->body_ = nullptr;
            } else if (c->engineKind() == EngineKind::Rigidbody2D) {
                RemoveBody(static_cast<Rigidbody2D*>(c.get()));
            }
        }
    }

    void OnReset() override {
        // Without this, Add and AddBody would take the survivors for registered and ignore them.
        for (Collider2D* c : colliders_)
            c->slot_ = -1;
        for (Rigidbody2D* b : bodies_)
            b->slot_ = -1;
        colliders_.clear();
        bodies_.clear();
        contacts_.clear();
        entries_.clear();
        found_.clear();
        events_.clear();
        Physics2D::gravity = Physics2D::kDefaultGravity;
    }

private:
    // Snapshot of one collider for the current step. The raw pointers hold because no handler runs
    // while the sweep uses them; lo and hi are filled in once the axis is known.
    struct Entry {
        float lo, hi;  // extent along the sweep axis
        Bounds2D box;
        std::uint64_t id;
        Collider2D* collider;
        const GameObject* object;
        bool body;
        bool trigger;
    };
    struct Found {
        PairKey key;
        Collider2D* first;
        Collider2D* second;
    };
    struct SortKey {
        float lo;
        std::uint32_t index;
    };
    struct Event {
        Ref<Collider2D> first;
        Ref<Collider2D> second;
    };

    void MoveBodies() {
        const float dt = Time::fixedDeltaTime;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            Rigidbody2D* b = bodies_[i];
            // Velocity changes before position, so gravity already shows in this step: from rest,
            // with default gravity, scale 1 and a dt of 0.02, velocity.y becomes -0.1962 and the
            // body drops 0.003924. A kinematic body skips gravity but still moves by its own
            // velocity.
            if (!b->isKinematic) b->velocity += Physics2D::gravity * (b->gravityScale * dt);
            const Vector2 v = b->velocity;
            if (v.x == 0 && v.y == 0) continue;
            Transform* t = b->transform();
            Vector3 p = t->position();
            p.x += v.x * dt;
            p.y += v.y * dt;
            t->SetPosition(p);
        }
    }

    // Sort-and-sweep along the axis where the colliders spread most. Only pairs
    // with a body are tested: a static collider entering the sweep meets the active
    // bodies alone, so the board's cells never meet each other.
    void FindContacts() {
        entries_.clear();
        found_.clear();
        bool anyBody = false;
        PlacementCache cache;
        double sum[2] = {0, 0}, sumSq[2] = {0, 0};
        for (Collider2D* c : colliders_) {
            if (!TakesPart(c, AllLayers)) continue;
            Vector3 position, scale;
            cache.Place(c->transform(), position, scale);
            const Bounds2D box = c->ComputeBounds(position, scale);
            const Vector2 mid = box.center();
            sum[0] += mid.x;
            sum[1] += mid.y;
            sumSq[0] += double(mid.x) * mid.x;
            sumSq[1] += double(mid.y) * mid.y;
            const bool body = c->body_ != nullptr;
            anyBody = anyBody || body;
            entries_.push_back(
                {0, 0, box, c->GetInstanceID(), c, c->gameObject(), body, c->isTrigger});
        }
        // With no body there can be no contact. found_ stays empty, so ReportNewContacts then
        // empties contacts_ too, and pairs that still overlap count as new once one side has a
        // body again.
        if (!anyBody) return;

        const double n = static_cast<double>(entries_.size());
        // This is n times the variance; the shared factor does not affect the comparison. Centres
        // at x 0, 2 and 4 give 20 - 36 / 3 = 8, while all three at y 1 give 3 - 9 / 3 = 0, so the
        // sweep runs along x. n is at least 1 here because a body was found.
        const double varX = sumSq[0] - sum[0] * sum[0] / n;
        const double varY = sumSq[1] - sum[1] * sum[1] / n;
        const bool alongX = varX >= varY;
        order_.clear();
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            e.lo = alongX ? e.box.min.x : e.box.min.y;
            e.hi = alongX ? e.box.max.x : e.box.max.y;
            order_.push_back({e.lo, i});
        }
        // Equal starts fall back to the id, so the order does not depend on slots that removals
        // have shuffled.
        std::sort(order_.begin(), order_.end(), [this](const SortKey& a, const SortKey& b) {
            if (a.lo != b.lo) return a.lo < b.lo;
            return entries_[a.index].id < entries_[b.index].id;
        });

        activeStatic_.clear();
        activeBody_.clear();
        for (const SortKey& key : order_) {
            const Entry& e = entries_[key.index];
            // A pair is tested once at most, when the one later in the order enters. Bodies sweep
            // both lists, static entries only the bodies, and an entry joins its list after its
            // own sweep so that it never meets itself.
            SweepAgainst(activeBody_, e);
            if (e.body) {
                SweepAgainst(activeStatic_, e);
                activeBody_.push_back(key.index);
            } else {
                activeStatic_.push_back(key.index);
            }
        }
        std::sort(found_.begin(), found_.end(),
                  [](const Found& a, const Found& b) { return a.key < b.key; });
    }

    // Tests `e` against the active list, dropping the entries that ended before it
    // began (the static list is only swept by bodies; each entry leaves it once).
    void SweepAgainst(std::vector<std::uint32_t>& active, const Entry& e) {
        for (std::size_t k = 0; k < active.size();) {
            const Entry& a = entries_[active[k]];
            // Entries arrive by ascending lo, so one that ended before this start cannot reach a
            // later one either and is dropped for good. The comparison is strict: a.hi 2 against
            // e.lo 2 stays, since touching counts. k does not advance, because the last entry has
            // moved into this place.
            if (a.hi < e.lo) {
                active[k] = active.back();
                active.pop_back();
                continue;
            }
            Test(a, e);
            ++k;
        }
    }

    void Test(const Entry& a, const Entry& b) {
        if (!(a.trigger || b.trigger) || a.object == b.object || !a.box.Overlaps(b.box)) return;
        if (a.id < b.id) {
            found_.push_back({{a.id, b.id}, a.collider, b.collider});
        } else {
            found_.push_back({{b.id, a.id}, b.collider, a.collider});
        }
    }

    void ReportNewContacts() {
        // Pairs found now but not in contact at the last step are new.
        events_.clear();
        std::size_t old = 0;
        for (const Found& f : found_) {
            // Both lists are sorted by key, so one forward pass finds the old pairs. With
            // contacts_ (1,2), (3,4) and found_ (1,2), (2,5), the first pair matches and is
            // skipped; for (2,5) old moves on to (3,4), which differs, so an event is made.
            while (old < contacts_.size() && contacts_[old] < f.key)
                ++old;
            if (old < contacts_.size() && contacts_[old] == f.key) continue;
            events_.push_back({Ref<Collider2D>(f.first), Ref<Collider2D>(f.second)});
        }
        // Replaced before the handlers run: if one of them unregisters a collider, Remove erases
        // its pairs from the new list, so they can be reported again later.
        contacts_.clear();
        for (const Found& f : found_)
            contacts_.push_back(f.key);

        // Handlers may destroy, deactivate or free objects: every step re-checks.
        for (Event& ev : events_) {
            if (!StillInPlay(ev.first.get()) || !StillInPlay(ev.second.get())) continue;
            Notify(ev.first, ev.second);
            Notify(ev.second, ev.first);
        }
        events_.clear();
    }

    static bool StillInPlay(const Collider2D* c) {
        return c && c->isActiveAndEnabled() && !c->gameObject()->IsDestroying();
    }

    static void Notify(const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        // Everything is fetched again on each turn, as the last handler may have freed either
        // collider or changed the component list. An enabled component appended by a handler is
        // reached too, because the size is read anew.
        for (std::size_t i = 0;; ++i) {
            Collider2D* s = self.get();
            Collider2D* o = other.get();
            if (!s || !o) return;
            const auto& components = s->gameObject()->components();
            if (i >= components.size()) return;
            Component* c = components[i].get();
            if (c->isActiveAndEnabled()) c->OnTriggerEnter2D(o);
        }
    }

    bool registered_ = false;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<PairKey> contacts_;  // sorted
    // Scratch storage kept between steps so a step allocates nothing once warm.
    std::vector<Entry> entries_;
    std::vector<SortKey> order_;
    std::vector<std::uint32_t> activeStatic_, activeBody_;
    std::vector<Found> found_;
    std::vector<Event> events_;
};

Physics2D::World& Physics2D::world() {
    // Never destroyed: colliders freed during static destruction still unregister.
    static World* w = new World();
    return *w;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return world().Overlap(point, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    world().OverlapAll(point, out, layerMask);
    return out;
}

std::size_t Physics2D::OverlapPointNonAlloc(Vector2 point, std::vector<Collider2D*>& results,
                                            int layerMask) {
    return world().OverlapAll(point, results, layerMask);
}

std::size_t Physics2D::colliderCount() {
    return world().colliderCount();
}
std::size_t Physics2D::contactCount() {
    return world().contactCount();
}

void Physics2D::Register(Collider2D* collider) {
    world().Add(collider);
}
void Physics2D::Unregister(Collider2D* collider) {
    world().Remove(collider);
}
void Physics2D::RegisterBody(Rigidbody2D* body) {
    world().AddBody(body);
}
void Physics2D::UnregisterBody(Rigidbody2D* body) {
    world().RemoveBody(body);
}

}  // namespace engine
