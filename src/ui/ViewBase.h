#pragma once

#include <functional>

#include "ui/UIBase.h"

namespace engine {
class GameObject;
struct Template;
}  // namespace engine

// Base of screens and popups. The engine drives its life cycle:
// 1. at creation (Awake): InitView() finds the child objects and wires the buttons;
// 2. each time its object becomes active, right after creation too: OpenView(),
//    RefreshView(), then the language step of UIBase;
// 3. when it is destroyed: CloseView().
// Screens override the four operations; one that also overrides Awake, OnEnable or
// OnDestroy calls the base's.
class ViewBase : public UIBase {
public:
    virtual void InitView() {}
    virtual void OpenView() {}
    virtual void CloseView() {}
    virtual void RefreshView() {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // A copy of the template, handed to the callback; nothing without a template.
    void LoadAsset(const engine::Template* tpl,
                   std::function<void(engine::GameObject*)> doneCallBack);

protected:
    ViewBase() = default;
};
