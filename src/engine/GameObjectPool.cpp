/*
 * Hands out copies of a template and takes them back for reuse, keeping a weak reference and the
 * starting placement for each. Get prefers an idle copy, which it retires, repositions and
 * switches on, and builds a new one only when none is idle. Release switches a copy off and
 * retires it. Retiring changes identities, so both must store a fresh Ref afterwards.
 */
#include "GameObjectPool.h"

#include <algorithm>

#include "Component.h"
#include "GameObject.h"
#include "ParticleSystem.h"
#include "Resources.h"
#include "Transform.h"

namespace engine {

namespace {
// Parents come before their children, so Retire reissues identities from the root down.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children())
        CollectSubtree(child->gameObject(), out);
}

// Cancels the delayed calls of every component of the subtree, and with `reissue`
// gives every object and component of it a new identity.
void Retire(GameObject* root, bool reissue, bool clearParticles) {
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    for (GameObject* go : objects) {
        for (const auto& c : go->components()) {
            c->CancelInvoke();
            if (clearParticles) {
                if (c->engineKind() == EngineKind::ParticleSystem)
                    static_cast<ParticleSystem*>(c.get())->Clear();
            }
        }
    }
    if (!reissue) return;
    for (GameObject* go : objects) {
        go->Reissue();
        for (const auto& c : go->components())
            c->Reissue();
    }
}
}  // namespace

// Tests the copy's own flag: one that is merely under an inactive parent still counts as in use.
// Null, from a freed copy, is not idle.
bool GameObjectPool::IsIdle(const GameObject* go) {
    return go && !go->activeSelf() && !go->IsDestroying();
}

GameObjectPool::Copy* GameObjectPool::Find(const GameObject* go) {
    if (!go) return nullptr;
    for (Copy& c : copies_) {
        if (c.object.get() == go) return &c;
    }
    return nullptr;
}

void GameObjectPool::Prune() {
    std::erase_if(copies_, [](const Copy& c) { return !c.object; });
}

GameObject* GameObjectPool::Get(Transform* parent) {
    Prune();
    for (Copy& c : copies_) {
        GameObject* go = c.object.get();
        if (!IsIdle(go)) continue;
        Retire(go, true, true);
        // The reissue made the stored Ref read none; without this the next Prune would drop the
        // copy.
        c.object = go;
        Transform* t = go->transform();
        // Leaving the parent and joining it again makes the copy its last child, as a
        // new one would be.
        t->SetParent(nullptr, false);
        t->localPosition = c.localPosition;
        t->localRotation = c.localRotation;
        t->localScale = c.localScale;
        if (parent) t->SetParent(parent, false);
        // Switched on last, so activation already sees the new identity, placement and parent.
        go->SetActive(true);
        return go;
    }
    if (!template_) return nullptr;
    GameObject* go = Instantiate(*template_, parent, false);
    if (!go) return nullptr;
    ++built_;
    // A refused copy still goes to the caller and counts in built_, but Release will return false
    // for it.
    if (adopt && !adopt(*go)) return go;
    // Read after adopt has run, so changes it makes to the root's placement are restored on reuse
    // too.
    const Transform* t = go->transform();
    copies_.push_back({Ref<GameObject>(go), t->localPosition, t->localRotation, t->localScale});
    return go;
}

bool GameObjectPool::Release(GameObject* copy) {
    Copy* c = Find(copy);
    if (!c || copy->IsDestroying()) return false;
    // A copy that switched itself off is left as it is; the next Get retires it.
    if (!copy->activeSelf()) return true;
    copy->SetActive(false);
    // Switched off first: its colliders have left their contacts under the old ids.
    Retire(copy, true, false);
    c->object = copy;
    return true;
}

std::size_t GameObjectPool::copyCount() const {
    return static_cast<std::size_t>(std::count_if(copies_.begin(), copies_.end(),
                                                  [](const Copy& c) { return bool(c.object); }));
}

// With three records, one freed, one active and one inactive, this gives 1 and copyCount gives 2.
std::size_t GameObjectPool::idleCount() const {
    return static_cast<std::size_t>(std::count_if(
        copies_.begin(), copies_.end(), [](const Copy& c) { return IsIdle(c.object.get()); }));
}

}  // namespace engine
