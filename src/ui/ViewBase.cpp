/*
 * Turns the engine's life-cycle calls into the operations that screens override, and instantiates
 * templates on request.
 */
#include "ui/ViewBase.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

void ViewBase::Awake() {
    InitView();
}

void ViewBase::OnEnable() {
    OpenView();
    RefreshView();
    UIBase::OnEnable();
}

void ViewBase::OnDestroy() {
    CloseView();
}

void ViewBase::LoadAsset(const engine::Template* tpl,
                         std::function<void(engine::GameObject*)> doneCallBack) {
    if (!tpl) {
        engine::Log::Error("LoadAsset: no template");
        return;
    }
    engine::GameObject* go = engine::Instantiate(*tpl);
    // Without a callback the copy is still created, but its pointer reaches nobody.
    if (doneCallBack) doneCallBack(go);
}
