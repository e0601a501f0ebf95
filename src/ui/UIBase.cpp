/*
 * Supplies what widgets share: language refills, pointer callbacks, tweens, popup closing and
 * copies of templates. Texts reach updateLanguage by two paths, the language event while the
 * widget is enabled and checkLanguageUpdate, which compares language ids. Closing runs from
 * ClosePopup through DialogAnimClose to the destruction of the object, and closing_ stays set
 * throughout so that IsClosing can report it.
 */
#include "ui/UIBase.h"

#include <cstdio>
#include <utility>

#include "engine/CanvasGroup.h"
#include "engine/ComponentTweens.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenShortcuts.h"
#include "ui/LanguageMgr.h"
#include "util/EventManager.h"

namespace {
// Enabling and disabling both build their listener here, so the one removed matches the one added.
// If they differed, a disabled widget would stay subscribed.
EventManager::LanguageEvent LanguageListener(UIBase* self) {
    return EventManager::LanguageEvent::Member(self, "updateLanguage", &UIBase::updateLanguage);
}
}  // namespace

void UIBase::updateLanguage(const std::string& data) {
    (void)data;
}

void UIBase::OnEnable() {
    EventManager::getInst()->languageEvent += LanguageListener(this);
    // The event is missed while disabled, so a language change from that time is caught up here.
    // Before finishInit the widget has no data to fill its texts from.
    if (finishInit) checkLanguageUpdate();
}

void UIBase::OnDisable() {
    EventManager::getInst()->languageEvent -= LanguageListener(this);
}

// With preLanguageId at its initial -1 the first call fills the texts; after that, a call under
// the same language id returns at once. Setting the field back to -1 forces a refill.
void UIBase::checkLanguageUpdate() {
    LanguageMgr* language = LanguageMgr::getInst();
    if (!language || preLanguageId == language->languageId) return;
    updateLanguage("");
    preLanguageId = language->languageId;
}

// This and the setters below assign rather than add: an object holds one callback of each kind,
// and a new one replaces the old. A null object is ignored.
void UIBase::OnClickDown(engine::GameObject* go, UIListener::Callback callback) {
    if (auto* l = GetOrAddComponet<UIListener>(go)) l->onClickDown = std::move(callback);
}
void UIBase::OnClickUp(engine::GameObject* go, UIListener::Callback callback) {
    if (auto* l = GetOrAddComponet<UIListener>(go)) l->onClickUp = std::move(callback);
}
void UIBase::OnClickDrag(engine::GameObject* go, UIListener::Callback callback) {
    if (auto* l = GetOrAddComponet<UIListener>(go)) l->onClickDrag = std::move(callback);
}
void UIBase::OnClick(engine::GameObject* go, UIListener::Callback callback) {
    if (auto* l = GetOrAddComponet<UIListener>(go)) l->onClick = std::move(callback);
}
void UIBase::OnClickEnter(engine::GameObject* go, UIListener::Callback callback) {
    if (auto* l = GetOrAddComponet<UIListener>(go)) l->onClickEnter = std::move(callback);
}
void UIBase::OnClickExit(engine::GameObject* go, UIListener::Callback callback) {
    if (auto* l = GetOrAddComponet<UIListener>(go)) l->onClickExit = std::move(callback);
}
void UIBase::RegisterContinueClick(engine::GameObject* go, UIListener::Callback callback,
                                   float minTimer) {
    if (auto* l = GetOrAddComponet<UIListener>(go)) {
        l->RegisterContinueEvent(std::move(callback), minTimer);
    }
}

void UIBase::playAtion(engine::Transform* tr) {
    playAtion(tr, engine::Ease::OutBack);
}

void UIBase::playAtion(engine::Transform* tr, engine::Ease ease) {
    if (!tr) {
        engine::Log::Error("playAtion: no panel to animate");
        return;
    }
    // The current x scale is taken as the final size: a panel at 0.8 jumps to 0.4 and grows back
    // to 0.8. Call it only on a panel at rest, because one caught halfway through would settle at
    // the smaller scale.
    const float s = tr->localScale.x;
    tr->localScale = {startScaleDouble * s, startScaleDouble * s, 1};
    engine::DOScale(tr, s, ationDutation).SetEase(ease).SetUpdate(true);
}

// Only the animation happens here; the object is neither hidden nor destroyed at the end, which is
// left to the caller.
void UIBase::closeAtion(engine::Transform* tr, engine::Vector3 toPos, engine::Ease ease) {
    if (!tr) {
        engine::Log::Error("closeAtion: no panel to animate");
        return;
    }
    engine::DOScale(tr, 0.0f, ationDutation).SetEase(ease).SetUpdate(true);
    engine::DOMove(tr, toPos, ationDutation).SetEase(ease).SetUpdate(true);
}

namespace {
void DialogTween(engine::GameObject* target, float fromAlpha, float toAlpha, float fromScale,
                 float toScale, float seconds, std::function<void()> callback) {
    // Without a target the callback does not run either, so nothing that waits for it will follow.
    if (!target) {
        engine::Log::Error("dialog animation: no target");
        return;
    }
    auto* group = UIBase::GetOrAddComponet<engine::CanvasGroup>(target);
    engine::Transform* tr = target->transform();
    // The start values are set at once, so the dialog does not show its old alpha or scale before
    // the tween begins. The sequence then runs fade and scale side by side, and the callback
    // follows when both are done.
    group->alpha = fromAlpha;
    tr->localScale = {fromScale, fromScale, fromScale};
    engine::Sequence::Create()
        .Append(engine::DOFade(group, toAlpha, seconds))
        .Join(engine::DOScale(tr, toScale, seconds))
        .SetUpdate(true)
        .SetTarget(target)
        .OnComplete(std::move(callback));
}
}  // namespace

void UIBase::DailogAnimOpen(engine::GameObject* target, std::function<void()> callback) {
    DialogTween(target, 0, 1, kDialogScale, 1, kDialogOpenSeconds, std::move(callback));
}

void UIBase::DialogAnimClose(engine::GameObject* target, std::function<void()> callback) {
    DialogTween(target, 1, 0, 1, kDialogScale, kDialogCloseSeconds, std::move(callback));
}

// closing_ is never cleared again, since the object is destroyed at the end of the animation.
void UIBase::ClosePopup(std::function<void()> afterClose) {
    if (closing_) return;
    closing_ = true;
    engine::GameObject* go = gameObject();
    auto* group = GetOrAddComponet<engine::CanvasGroup>(go);
    group->interactable = false;
    group->blocksRaycasts = false;
    // The callback keeps the object and its own copy of afterClose, not the widget. afterClose
    // runs after Destroy and so must not count on the popup still being there.
    DialogAnimClose(go, [go, afterClose = std::move(afterClose)] {
        engine::Destroy(go);
        if (afterClose) afterClose();
    });
}

// Walks from the object up to the root and looks at every UIBase on each level, so a button deep
// inside a closing popup counts as closing too. Null gives false.
bool UIBase::IsClosing(const engine::GameObject* go) {
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (const UIBase* ui : t->gameObject()->GetComponents<UIBase>()) {
            if (ui->closing_) return true;
        }
    }
    return false;
}

engine::GameObject* UIBase::InstantiateObject(const engine::Template* tpl,
                                              engine::Transform* parentTr) {
    if (!tpl) {
        engine::Log::Error("InstantiateObject: no template");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(*tpl, parentTr, false);
    // Replaces whatever scale and position the template carries, so a copy's placement has to be
    // set after this call.
    go->transform()->localScale = {1, 1, 1};
    go->transform()->localPosition = {0, 0, 0};
    return go;
}

void UIBase::LoadPanelAsset(const engine::Template* tpl,
                            std::function<void(engine::GameObject*)> doneCallBack) {
    if (!tpl) {
        engine::Log::Error("LoadPanelAsset: no template");
        return;
    }
    // The canvas is kept once found; while there is none, each call searches again.
    if (!uiCanvas) uiCanvas = engine::GameObject::Find("Canvas");
    if (!uiCanvas) {
        engine::Log::Error("LoadPanelAsset: no scene object \"Canvas\"");
        return;
    }
    engine::GameObject* go = engine::Instantiate(*tpl, uiCanvas->transform(), false);
    auto* rt = GetOrAddComponet<engine::RectTransform>(go);
    // Anchors at opposite corners with zero offsets make the panel cover the canvas at whatever
    // size it has.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    go->transform()->localScale = {1, 1, 1};
    go->transform()->localPosition = {0, 0, 0};
    if (doneCallBack) doneCallBack(go);
}

std::string UIBase::ColorToHex(engine::Color color) {
    auto channel = [](float v) {
        // Clamping holds each channel to two hex digits, which the 9-character buffer relies on: 8
        // digits and the terminator. For example, 0.2 gives 51 and "33", while 1.5 would give more
        // than 255 and ends as "FF".
        return engine::Mathf::Clamp(engine::Mathf::RoundToInt(v * 255.0f), 0, 255);
    };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b), channel(color.a));
    return text;
}

// A failed parse looks the same as a colour that really is transparent black, so callers cannot
// tell the two apart from the result.
engine::Color UIBase::HexToColor(std::string_view hex) {
    return engine::Color::FromHtml(hex).value_or(engine::Color::clear());
}
