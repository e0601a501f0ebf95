#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Math.h"
#include "Object.h"

namespace engine {

class GameObject;
class Transform;
struct Template;

// Copies of one template kept for reuse: a finished copy stays inactive in the
// scene and the next Get hands it out again instead of building a new one.
//
// A copy is idle while it is inactive: Release switches it off, or it switches
// itself off (a particle burst whose stop action is Disable). Get makes an idle
// copy look as new: its delayed calls are cancelled, every object and component of
// it takes a new identity (Object::Reissue: Refs to the finished copy read none,
// instance ids are the next ones), particle systems forget their bursts, the root
// gets back the placement it had when it was built, and it becomes the last child
// of the requested parent before it is switched on again. Whatever else a user
// changed on a copy it sets again after Get.
//
// The copies are ordinary scene objects: they go with their parent or their scene
// like any other; the pool only keeps weak references to them.
class GameObjectPool {
public:
    GameObjectPool() = default;
    explicit GameObjectPool(const Template* tpl) : template_(tpl) {}

    void SetTemplate(const Template* tpl) { template_ = tpl; }
    const Template* GetTemplate() const { return template_; }

    // Runs once on every new copy, right after it is built; returning false leaves
    // that copy out of the pool (it lives and dies as a plain instance).
    std::function<bool(GameObject&)> adopt;

    // An idle copy, or a new one when none is idle (none without a template), under
    // `parent` as Instantiate(template, parent, false) places it.
    GameObject* Get(Transform* parent);
    // Switches a copy of this pool off for a later Get; its delayed calls are
    // cancelled and Refs to it read none from now on. False (and nothing done) for
    // an object that is not a live copy of this pool.
    bool Release(GameObject* copy);

    // Live copies, in flight or idle.
    std::size_t copyCount() const;
    std::size_t idleCount() const;
    // Copies built so far (freed ones included).
    std::size_t builtCount() const { return built_; }

private:
    struct Copy {
        Ref<GameObject> object;
        Vector3 localPosition;
        Quaternion localRotation;
        Vector3 localScale;
    };

    static bool IsIdle(const GameObject* go);
    Copy* Find(const GameObject* go);
    void Prune();

    const Template* template_ = nullptr;
    std::vector<Copy> copies_;
    std::size_t built_ = 0;
};

}  // namespace engine
