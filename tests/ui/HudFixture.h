#pragma once

#include <memory>
#include <vector>

#include "UiFixture.h"
#include "board/ImageLibrary.h"
#include "board/ItemFactory.h"
#include "board/LevelEditorData.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "game/GameScreens.h"
#include "lane/Attacker.h"
#include "lane/RunWayPanel.h"
#include "lane/SelectObjManager.h"
#include "scenes/templates/ShotTemplates.h"
#include "scenes/templates/SpecialShotTemplates.h"
#include "ui/GamePanel.h"
#include "ui/SkillCardItem.h"
#include "ui/SkillCardPanel.h"

namespace uitest {

// The HUD from its real template over a running level of `waves` waves: the game
// manager, the item pictures, the card shots' templates and container, and a lane
// controller whose field holds one attacker that stands aside (so cards can be
// spent without striking anything).
class HudFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Time::timeScale = 1;
        scenes::RegisterShotTemplates();
        scenes::RegisterSpecialShotTemplates();
        game = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        auto data = std::make_shared<LevelEditorData>();
        data->waveList.resize(5);
        game->curlevelEditorData = data;
        game->curLifeNum = 4;
        game->isStart = true;
        images = engine::GameObject::Create("ImageLibrary")->AddComponent<ImageLibrary>();
        ItemFactory::Prepare(images, nullptr);
        lanes = engine::GameObject::Create("RunWayNormal")->AddComponent<RunWayPanel>();
        engine::GameObject::Create("SelectObjManager")->AddComponent<SelectObjManager>();
        engine::GameObject* bystander = engine::GameObject::Create("Attacker");
        bystander->SetActive(false);
        attacker = bystander->AddComponent<Attacker>();
        Step();
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        UiFixture::TearDown();
    }

    ::GamePanel* OpenHud() {
        ui->OpenGamePanel();
        Step();
        return dynamic_cast<::GamePanel*>(ui->GamePanel());
    }
    SkillCardPanel* Hand() {
        ::GamePanel* hud = dynamic_cast<::GamePanel*>(ui->GamePanel());
        return hud ? hud->skillCardPanel.get() : nullptr;
    }
    // Something on the field, so a card can be spent.
    void FieldHoldsAnAttacker() { lanes->allAttackers = {attacker}; }
    // A finger press (and release) on a stack, as a player makes it.
    void Press(SkillCardItem* stack) {
        engine::Transform* click = stack->transform()->Find(SkillCardItem::kClickPath);
        ASSERT_NE(click, nullptr);
        auto point = engine::EventSystem::ScreenPointOf(click->gameObject());
        ASSERT_TRUE(point.has_value());
        UiFixture::Press(*point);
        Release(*point);
    }

    GameMgr* game = nullptr;
    ImageLibrary* images = nullptr;
    RunWayPanel* lanes = nullptr;
    Attacker* attacker = nullptr;
};

}  // namespace uitest
