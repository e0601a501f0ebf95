/*
 * Creates scene objects, attaches components and looks objects up by name, path or tag. Create and
 * Attach pass new objects and components to the Engine, which holds the shared object list and
 * brings activation up to date. The searches scan that list from the front, passing over empty
 * slots, inactive objects and those already queued for destruction.
 */
#include "GameObject.h"

#include "Engine.h"
#include "Log.h"
#include "Visual.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& e = Engine::Get();
    // The batch holds activation back until the transform and the parent are set; inside an outer
    // batch it waits for that one to end.
    e.BeginBatch();
    GameObject* go = e.NewObject(std::move(name));
    go->AddComponent<Transform>();
    if (parent) go->transform_->SetParent(parent, false);
    e.batchRoots_.push_back(go);
    e.EndBatch();
    return go;
}

bool GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    // The first Transform becomes transform_. A second one is refused and freed with the local
    // unique_ptr, so AddComponent returns null.
    if (!transform_) {
        if (c->engineKind_ == EngineKind::Transform) transform_ = static_cast<Transform*>(c);
    } else if (c->engineKind_ == EngineKind::Transform) {
        Log::Error("GameObject '" + name + "' already has a Transform");
        return false;
    }
    components_.push_back(std::move(component));
    c->skipPhases_ = 0;
    Engine::Get().RefreshComponent(c);
    return true;
}

void GameObject::SetActive(bool active) {
    // An unchanged flag must not trigger another refresh of the hierarchy.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Get().RefreshHierarchy(this);
}

int GameObject::ChildCount() const {
    return transform_->childCount();
}
GameObject* GameObject::Child(int index) const {
    return transform_->GetChild(index)->gameObject();
}
GameObject* GameObject::Parent() const {
    Transform* p = transform_->parent();
    return p ? p->gameObject() : nullptr;
}

static GameObject* FindRootNamed(std::string_view name) {
    for (const auto& o : Engine::Get().objects()) {
        if (o && !o->IsDestroying() && o->transform()->parent() == nullptr && o->name == name &&
            o->activeInHierarchy())
            return o.get();
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::string_view path = nameOrPath;
    if (!path.empty() && path[0] == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    // "/a/b/c" looks for a root "a", then for "b/c" below it. Only the first matching root is
    // tried.
    if (slash != std::string_view::npos) {
        GameObject* root = FindRootNamed(path.substr(0, slash));
        if (!root) return nullptr;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
    }
    // Without a second slash, "/a" is searched as "a" and may match an object at any depth.
    for (const auto& o : Engine::Get().objects()) {
        if (o && !o->IsDestroying() && o->activeInHierarchy() && o->name == path) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& o : Engine::Get().objects()) {
        if (o && !o->IsDestroying() && o->activeInHierarchy() && o->tag == tag)
            out.push_back(o.get());
    }
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& o : Engine::Get().objects()) {
        if (o && !o->IsDestroying() && o->activeInHierarchy() && o->tag == tag) return o.get();
    }
    return nullptr;
}

}  // namespace engine
