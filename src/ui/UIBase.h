#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/UIListener.h"

namespace engine {
struct Template;
class Transform;
}  // namespace engine

// Base of every widget and screen: refills its texts when the language changes
// (while it is enabled), pointer callbacks through a UIListener, and the common
// pop-in and dialog animations, which play on real time so they run while the
// game is paused (time scale 0). A widget that overrides OnEnable or OnDisable
// calls the base's.
class UIBase : public engine::Component {
public:
    // The widget has its data, so its texts may be filled.
    bool finishInit = false;
    // The language id the texts were last filled for.
    int preLanguageId = -1;
    // Seconds of the pop-in and close animations.
    float ationDutation = 0.3f;
    // Scale factor the pop-in starts from.
    float startScaleDouble = 0.5f;
    // The scene object "Canvas", found on first use by LoadPanelAsset.
    engine::Ref<engine::GameObject> uiCanvas;

    // Fills the texts; the base has none.
    virtual void updateLanguage(const std::string& data);

    // Listens to the language event while enabled; fills the texts on enabling
    // once the data is in place.
    void OnEnable() override;
    void OnDisable() override;

    // Refills the texts when the language changed since they were last filled.
    // Widgets call it once their data is in place (after setting finishInit).
    void checkLanguageUpdate();

    template <class T>
    static T* GetOrAddComponet(engine::GameObject* go) {
        if (!go) return nullptr;
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }

    // Put the callback into the object's UIListener (added when missing).
    void OnClickDown(engine::GameObject* go, UIListener::Callback callback);
    void OnClickUp(engine::GameObject* go, UIListener::Callback callback);
    void OnClickDrag(engine::GameObject* go, UIListener::Callback callback);
    void OnClick(engine::GameObject* go, UIListener::Callback callback);
    void OnClickEnter(engine::GameObject* go, UIListener::Callback callback);
    void OnClickExit(engine::GameObject* go, UIListener::Callback callback);
    // Repeats `callback` every `minTimer` seconds while the object is held.
    void RegisterContinueClick(engine::GameObject* go, UIListener::Callback callback,
                               float minTimer);

    // Pop-in of a popup's panel: from startScaleDouble of its x scale back to that
    // scale on every axis, over ationDutation, with OutBack (or `ease`).
    void playAtion(engine::Transform* tr);
    void playAtion(engine::Transform* tr, engine::Ease ease);
    // Shrinks the object to nothing while moving it to the world position `toPos`.
    void closeAtion(engine::Transform* tr, engine::Vector3 toPos, engine::Ease ease);
    // Fade and scale of a dialog's canvas group (added when missing): in from alpha 0
    // and scale 1.3 over 0.3 s, out to alpha 0 and scale 1.3 over 0.15 s; the
    // callback (may be empty) runs at the end.
    void DailogAnimOpen(engine::GameObject* target, std::function<void()> callback);
    void DialogAnimClose(engine::GameObject* target, std::function<void()> callback);

    // Closes a popup that opened with the pop-in: from now on it takes no press and
    // lets the pointer through to what lies behind it, its whole object plays
    // DialogAnimClose (real time, so it closes while the game is paused too), and
    // at the end the object is destroyed and then `afterClose` (may be empty) runs.
    // A second call while closing does nothing.
    void ClosePopup(std::function<void()> afterClose = {});
    // ClosePopup has been called: the popup is on its way out.
    bool IsClosing() const { return closing_; }
    // The object, or one above it, belongs to a popup on its way out.
    static bool IsClosing(const engine::GameObject* go);

    // A copy of the template under the parent, at scale 1 and local position 0.
    engine::GameObject* InstantiateObject(const engine::Template* tpl, engine::Transform* parentTr);
    // A copy of the template under "Canvas", stretched over it, handed to the
    // callback. Nothing is made (and the callback is not run) without a template
    // or a canvas.
    void LoadPanelAsset(const engine::Template* tpl,
                        std::function<void(engine::GameObject*)> doneCallBack);

    // "RRGGBBAA", upper case, no "#".
    static std::string ColorToHex(engine::Color color);
    // An HTML colour ("#RRGGBB", "#RRGGBBAA"); transparent black when it does not parse.
    static engine::Color HexToColor(std::string_view hex);

    static constexpr float kDialogOpenSeconds = 0.3f;
    static constexpr float kDialogCloseSeconds = 0.15f;
    static constexpr float kDialogScale = 1.3f;

private:
    bool closing_ = false;
};
