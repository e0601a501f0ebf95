#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Object.h"

namespace engine {

class Component;
class Transform;

// A scene object: a name, a tag, an active flag, a transform and components.
// Create it with GameObject::Create; the engine owns it until it is destroyed.
class GameObject : public Object {
public:
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // First active object with this name; "a/b" walks from a root object down.
    static GameObject* Find(std::string_view nameOrPath);
    // Every live object with this tag, in creation order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    // True once Destroy was asked for (the object lives until the end of the frame).
    bool IsDestroying() const { return destroyQueued_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        return Attach(std::move(owned)) ? raw : nullptr;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;

    explicit GameObject(std::string n);
    // False (and the component is dropped) when it cannot be attached.
    bool Attach(std::unique_ptr<Component> component);
    int ChildCount() const;
    GameObject* Child(int index) const;
    GameObject* Parent() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool dontDestroyOnLoad_ = false;
    bool dead_ = false;
    std::uint32_t refreshStamp_ = 0;  // the batch end that last refreshed it
};

}  // namespace engine

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0, n = ChildCount(); i < n; ++i) {
        if (T* t = Child(i)->template GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (int i = 0, n = ChildCount(); i < n; ++i)
        Child(i)->CollectInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->Parent()) {
        if (T* c = g->template GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine

#include "Transform.h"
