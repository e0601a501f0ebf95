// The start screen once the last level is won: it says every level is won and
// offers the hardest levels to play again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "board/EditorLevelMgr.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "ui/StartPanel.h"
#include "ui/StartPopups.h"

namespace uitest {
namespace {

// Uses the game's own levels, so the expected numbers are worked out from levelDataDic and the
// tests keep holding when levels are added or their difficulty changes.
class StartPanelEndOfContentTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* levels = engine::GameObject::Create("EditorLevelMgr");
        levelMgr = levels->AddComponent<EditorLevelMgr>();
        engine::DontDestroyOnLoad(levels);
        auto* gmObject = engine::GameObject::Create("GameMgr");
        game = gmObject->AddComponent<GameMgr>();
        engine::DontDestroyOnLoad(gmObject);
        game->engryNum = 5;
        game->InitActivityInfo();
        // Runs the components' first frame before a test sets its level numbers, so nothing done
        // in that frame can overwrite them.
        Step();
    }
    // Takes the last key of the sorted dictionary, which is the highest level number. There must
    // be at least one level, as an empty dictionary has no last entry to read.
    int LastLevel() const { return levelMgr->levelDataDic.rbegin()->first; }
    ::StartPanel* Open() {
        // The frame after opening lets the new screen finish its first update before its texts are
        // read.
        ui->OpenStartPanel();
        Step();
        return ui->StartPanel();
    }
    GameMgr* game = nullptr;
    EditorLevelMgr* levelMgr = nullptr;
};

TEST_F(StartPanelEndOfContentTest, BeforeTheLastLevelIsWonThereIsNoEndOfContentPanel) {
    // The highest level won decides, not the current one: curLevel already names the last level
    // here, and the panel must still stay hidden.
    game->curMaxLevel = LastLevel() - 1;
    game->curLevel = LastLevel();
    ::StartPanel* start = Open();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->allWonTr);
    EXPECT_FALSE(start->allWonTr->gameObject()->activeSelf());
    EXPECT_FALSE(::StartPanel::IsEveryLevelWon());
    EXPECT_EQ(start->LevelTxt->text, "Level " + std::to_string(LastLevel()));
}

TEST_F(StartPanelEndOfContentTest, AfterTheLastLevelItSaysSoAndOffersTheHardestLevels) {
    game->curMaxLevel = LastLevel();
    game->curLevel = 7;  // where play goes on after the last level
    ::StartPanel* start = Open();
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->allWonTr);
    EXPECT_TRUE(start->allWonTr->gameObject()->activeSelf());
    EXPECT_EQ(start->allWonTxt->text,
              "All " + std::to_string(levelMgr->levelDataDic.size()) + " levels won!");
    EXPECT_EQ(start->replayCaptionTxt->text, "Play the hardest ones again:");

    // The hardest by their difficulty, the later first among equals.
    const std::vector<int> hardest = ::StartPanel::HardestLevels(::StartPanel::kReplayCount);
    ASSERT_EQ(hardest.size(), static_cast<std::size_t>(::StartPanel::kReplayCount));
    EXPECT_EQ(start->replayLevels(), hardest);
    // A starting bound far above the difficulties, so the first comparison passes and each later
    // one checks that the list never rises.
    int previousDifficulty = 1 << 30;
    for (std::size_t i = 0; i < hardest.size(); ++i) {
        const int difficulty =
            static_cast<int>(levelMgr->getLevelData(hardest[i])->levelDifficulty);
        EXPECT_LE(difficulty, previousDifficulty);
        previousDifficulty = difficulty;
        EXPECT_EQ(start->replayTxts[i]->text, "Level " + std::to_string(hardest[i]));
    }
    // After the loop above, previousDifficulty holds the lowest difficulty on offer. A level left
    // out may equal it, since the list is cut at kReplayCount, but not exceed it: if the last one
    // offered has 4, a left-out 4 passes and a 5 fails.
    for (const auto& [number, data] : levelMgr->levelDataDic) {
        if (std::find(hardest.begin(), hardest.end(), number) != hardest.end()) continue;
        EXPECT_LE(static_cast<int>(data->levelDifficulty), previousDifficulty) << number;
    }

    // A replay button makes its level the current one and opens the level popup.
    ASSERT_TRUE(start->replayBtns[1]);
    // The second button is used because a handler that always took the first level would go
    // unnoticed on button 0. Invoke runs the click handlers directly, without a simulated tap.
    start->replayBtns[1]->onClick.Invoke();
    Step();
    EXPECT_EQ(game->curLevel, hardest[1]);
    EXPECT_EQ(start->LevelTxt->text, "Level " + std::to_string(hardest[1]));
    EXPECT_NE(ui->StartPopups(), nullptr);
}

TEST_F(StartPanelEndOfContentTest, TheEndOfContentTextsFollowTheLanguage) {
    game->curMaxLevel = LastLevel();
    ::StartPanel* start = Open();
    ASSERT_NE(start, nullptr);
    // The language changes after the panel was filled in English, so these texts can only be right
    // if the open screen refills them.
    language->setLanguageId(kChinese);
    Step();
    EXPECT_EQ(start->allWonTxt->text,
              "全部" + std::to_string(levelMgr->levelDataDic.size()) + "关均已通关！");
    EXPECT_EQ(start->replayCaptionTxt->text, "再战最难的关卡：");
}

}  // namespace
}  // namespace uitest
