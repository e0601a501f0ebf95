/*
 * Builds small UI scenes for tests and drives them with a simulated pointer. A test makes a canvas
 * first, because rects and images need a parent object, and then sends pointer events through the
 * fixture, which steps the engine after each one. ScreenOf links the two halves: it turns the
 * canvas positions used for building into the screen points used for tapping. That link holds only
 * at the resolution chosen in SetUp.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/SortingLayer.h"
#include "engine/Sprite.h"
#include "engine/Transform.h"
#include "support/EngineFixture.h"

namespace uitest {

using testsupport::kFrame;

// A clean engine at the design resolution with one square 100x100 px sprite.
class EngineFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        // The base setup comes first. The input, screen, layer and sprite state below belongs to
        // no object of the test, so what an earlier test left there has to be replaced.
        testsupport::EngineFixture::SetUp();
        engine::Input::Reset();
        engine::Screen::SetResolution(1080, 1920);
        engine::SortingLayer::Define({"Default"});
        engine::Sprites::Clear();
        engine::SpriteInfo square;
        square.size = {100, 100};
        engine::Sprites::Register("Textures/test/square", square);
    }
    void TearDown() override {
        testsupport::EngineFixture::TearDown();
        // Undoes a resolution changed inside a test, so that tests with another fixture don't
        // inherit it.
        engine::Screen::SetResolution(1080, 1920);
        engine::Sprites::Clear();
    }

    static void Down(float x, float y, int id = 0) {
        // The step gives each event its own turn, so Tap is a press and a release in two steps.
        engine::Input::PushPointer(engine::PointerAction::Down, x, y, id);
        Step();
    }
    static void Move(float x, float y, int id = 0) {
        engine::Input::PushPointer(engine::PointerAction::Move, x, y, id);
        Step();
    }
    static void Up(float x, float y, int id = 0) {
        engine::Input::PushPointer(engine::PointerAction::Up, x, y, id);
        Step();
    }
    static void Tap(float x, float y) {
        Down(x, y);
        Up(x, y);
    }
};

// A root overlay canvas scaled from 1080x1920 (scale 1 at the design resolution).
inline engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<engine::CanvasScaler>();
    return go;
}

// A UI object centred `pos` canvas units from its parent's centre.
inline engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent,
                                    engine::Vector2 pos, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Anchors and pivot stay as a new RectTransform has them; the centre-to-centre meaning of
    // `pos` rests on that.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

inline engine::Image* MakeImage(const std::string& name, engine::GameObject* parent,
                                engine::Vector2 pos, engine::Vector2 size) {
    return MakeRect(name, parent, pos, size)->AddComponent<engine::Image>();
}

// Screen point of a canvas position (scale 1, canvas centre at the screen centre).
inline engine::Vector2 ScreenOf(engine::Vector2 canvasPos) {
    // 540 and 960 are half of 1080 and 1920: canvas (100, -50) becomes screen (640, 910).
    return {540 + canvasPos.x, 960 + canvasPos.y};
}

}  // namespace uitest
