#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ResourcesMgr.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "scenes/templates/UITemplates.h"
#include "support/EngineFixture.h"
#include "ui/LanguageMgr.h"
#include "ui/UIBase.h"
#include "ui/UILayers.h"
#include "ui/UIMgr.h"

namespace uitest {

inline constexpr int kEnglish = 1;
inline constexpr int kChinese = 0;

// The persistent UI root the first scene makes (canvas at 1080x1920, six layers,
// screen manager), the game's UI templates as the game registers them, the resource
// manager with the game's tables, and the language manager set to English. Frames of
// 1/60 s.
class UiFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::Reset();
        engine::Screen::SetResolution(1080, 1920);
        engine::Random::InitState(7);
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        scenes::RegisterUITemplates();

        auto* res = engine::GameObject::Create("ResourcesMgr");
        res->AddComponent<ResourcesMgr>();
        engine::DontDestroyOnLoad(res);
        auto* lang = engine::GameObject::Create("LanguageMgr");
        language = lang->AddComponent<LanguageMgr>();
        language->languageId = kEnglish;
        engine::DontDestroyOnLoad(lang);

        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        BuildUILayers(canvas->transform());
        ui = canvas->AddComponent<UIMgr>();
        engine::DontDestroyOnLoad(canvas);
        // The managers start and the canvas takes the screen's size.
        Step();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Input::Reset();
    }

    // Frames until `seconds` of real time have passed.
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Frames until a popup closed just now has played its close animation and gone.
    static void StepPastClose() { StepSeconds(UIBase::kDialogCloseSeconds + 1.0f / 60); }

    // Screen pixel of a canvas position (scale 1, the canvas centre at the screen's).
    static engine::Vector2 ScreenOf(engine::Vector2 canvasPos) {
        return {540 + canvasPos.x, 960 + canvasPos.y};
    }
    static void Press(engine::Vector2 screen) {
        engine::Input::PushPointer(engine::PointerAction::Down, screen.x, screen.y, 0);
        Step();
    }
    static void Release(engine::Vector2 screen) {
        engine::Input::PushPointer(engine::PointerAction::Up, screen.x, screen.y, 0);
        Step();
    }
    static void Tap(engine::Vector2 screen) {
        Press(screen);
        Release(screen);
    }
    static void TapObject(engine::GameObject* go) {
        auto point = engine::EventSystem::ScreenPointOf(go);
        ASSERT_TRUE(point.has_value()) << go->name << " is not on a canvas";
        Tap(*point);
    }

    engine::GameObject* Layer(UILayers layer) const {
        engine::Transform* t = canvas->transform()->Find(UILayerName(layer));
        return t ? t->gameObject() : nullptr;
    }
    static int ChildCount(engine::GameObject* go) { return go->transform()->childCount(); }

    engine::GameObject* canvas = nullptr;
    UIMgr* ui = nullptr;
    LanguageMgr* language = nullptr;
};

// A template of one full-screen picture (it catches the pointer) carrying the
// component T on its root.
template <class T>
void RegisterScreenTemplate(const std::string& uiPath) {
    engine::Resources::RegisterTemplate("Prefabs/UI/" + uiPath, [](engine::GameObject& root) {
        auto* rt = root.AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        auto* bg = engine::GameObject::Create("bg", root.transform());
        auto* bgRt = bg->AddComponent<engine::RectTransform>();
        bgRt->SetAnchors({0, 0}, {1, 1});
        bgRt->SetSizeDelta({0, 0});
        bg->AddComponent<engine::Image>();
        root.AddComponent<T>();
    });
}

}  // namespace uitest
