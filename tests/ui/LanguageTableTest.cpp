#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "board/EditorLevelMgr.h"
#include "config/LanguageInfo.h"
#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "game/PlayerprefsMg.h"
#include "ui/ActivityPanel.h"
#include "ui/ActivityPopups.h"
#include "ui/BuyPopus.h"
#include "ui/GameConst.h"
#include "ui/GamePanel.h"
#include "ui/LanguageBase.h"
#include "ui/LoadingPanel.h"
#include "ui/SettingPopups.h"
#include "ui/ShopPanel.h"
#include "ui/StartPanel.h"
#include "ui/UiParts.h"

namespace uitest {
namespace {

// Every text id the screens name in code.
const std::vector<int> kScreenTextIds = {
    StartPanel::kLevelTextId, StartPanel::kTitleTextId, LoadingPanel::kCaptionTextId,
    GamePanel::kLifeLabelTextId, GamePanel::kWaveLabelTextId, GamePanel::kTipsTextId,
    ShopPanel::kFullTextId, ShopPanel::kAdTextId, ShopPanel::kTitleTextId, ShopPanel::kRefillTextId,
    ShopPanel::kPropsTextId, uiparts::kTimeDaysId, uiparts::kTimeHoursId, uiparts::kTimeMinutesId,
    BuyPopus::kTitleTextId, BuyPopus::kAdTextId, BuyPopus::kAdLeftTextId,
    SettingPopups::kTitleTextId, SettingPopups::kChineseTextId, SettingPopups::kEnglishTextId,
    ActivityPopups::kNoLimitId, ActivityPopups::kEndedId, ActivityPopups::kPlayId,
    ActivityGetPopups::kClaimId, ActivityGetPopups::kRewardsId, ActivityGetPopups::kCloseId,
    LongTimeActiveItem::kStagePrefixId, LongTimeActiveItem::kStageSuffixId,
    ShortTimeActiveItem::kQuestOverId, ShortTimeActiveItem::kBuffOverId,
    // The level popup's titles.
    13, 15};

// Closing punctuation a Chinese line must not start with.
const std::vector<std::string> kClosing = {"，", "。", "！", "？", "、", "：", "；", "）", "》",
                                           "」", "』", "”",  "…",  ",",  ".",  "!",  "?"};

// With the levels and a game manager on a fresh save, so the screens fill their texts
// as in the game.
class LanguageTableTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* levels = engine::GameObject::Create("EditorLevelMgr");
        levels->AddComponent<EditorLevelMgr>();
        engine::DontDestroyOnLoad(levels);
        auto* gmObject = engine::GameObject::Create("GameMgr");
        GameMgr* game = gmObject->AddComponent<GameMgr>();
        engine::DontDestroyOnLoad(gmObject);
        game->InitActivityInfo();
        Step();
    }
    void TearDown() override {
        PlayerprefsMg::Clear();
        UiFixture::TearDown();
    }
};

// Every text record of the configuration asset has both translations (and a Chinese
// one that does not start with closing punctuation); every text id the screens name,
// the tables use, or any registered template with texts asks for (by its localisers
// or its code, shown in both languages) has a record.
TEST_F(LanguageTableTest, EveryTextHasAChineseAndAnEnglishTranslation) {
    ResourcesMgr* res = ResourcesMgr::getInst();
    ASSERT_NE(res, nullptr);
    const LanguageData* table = res->GetLanguageData();
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(table->languageAllData.empty());
    for (const LanguageInfo& info : table->languageAllData) {
        ASSERT_GE(info.languageLst.size(), 2u) << "text " << info.Id;
        const std::string& cn = info.languageLst[kChinese];
        EXPECT_FALSE(cn.empty()) << "text " << info.Id << " has no Chinese";
        EXPECT_FALSE(info.languageLst[kEnglish].empty()) << "text " << info.Id << " has no English";
        for (const std::string& mark : kClosing)
            EXPECT_NE(cn.rfind(mark, 0), 0u) << "text " << info.Id << " starts with " << mark;
    }

    std::set<int> ids(kScreenTextIds.begin(), kScreenTextIds.end());
    for (const auto& record : res->getActivityExcelProps()) {
        ids.insert(record.titleNameId);
        ids.insert(record.acivityDesId);
    }
    for (const auto& prop : res->getPropItemExcelProps())
        ids.insert(prop.nameId);
    for (const auto& guide : res->getGuideInfoLst())
        ids.insert(guide.dialogMsgIdList.begin(), guide.dialogMsgIdList.end());
    // Every template that holds texts, opened and shown in both languages: the texts
    // its localisers and its code fill are all looked up.
    std::set<int> pictureIds;
    std::set<std::string> walked;
    for (const std::string& path : engine::Resources::TemplatePaths()) {
        const engine::Template* tpl = engine::Resources::LoadTemplate(path);
        ASSERT_NE(tpl, nullptr) << path;
        engine::GameObject* go =
            engine::Instantiate(*tpl, Layer(UILayers::UILT_Popout)->transform(), false);
        ASSERT_NE(go, nullptr) << path;
        if (go->GetComponentsInChildren<engine::Text>(true).empty()) {
            engine::Destroy(go);
            Step();
            continue;
        }
        walked.insert(path);
        for (LanguageTxt* txt : go->GetComponentsInChildren<LanguageTxt>(true)) {
            for (const auto& info : txt->languageInfos)
                ids.insert(info.keyID);
        }
        for (LanguageImage* img : go->GetComponentsInChildren<LanguageImage>(true)) {
            for (const auto& info : img->languageInfos)
                pictureIds.insert(info.keyID);
        }
        Step();
        for (int lang : {kChinese, kEnglish}) {
            language->setLanguageId(lang);
            Step();
        }
        engine::Destroy(go);
        Step();
    }
    for (const char* screen : {GameConst::PATH_UI_StartPanel, GameConst::PATH_UI_StartPopups,
                               GameConst::PATH_UI_GamePanel, GameConst::PATH_UI_ShopPanel,
                               GameConst::PATH_UI_SettingPopups, GameConst::PATH_UI_WinPopups,
                               GameConst::PATH_UI_ActivityPopups, GameConst::PATH_UI_GuideView})
        EXPECT_EQ(walked.count(std::string("Prefabs/UI/") + screen), 1u) << screen;
    EXPECT_FALSE(pictureIds.empty());
    ids.insert(pictureIds.begin(), pictureIds.end());
    for (int id : language->missingTextIds)
        ADD_FAILURE() << "a template asks for text " << id << ", which the table lacks";

    for (int id : ids)
        EXPECT_NE(table->getConfigByID(id), nullptr) << "text " << id << " is missing";
    // A picture's texts name sprites the resources hold, in both languages.
    for (int id : pictureIds) {
        const LanguageInfo* info = table->getConfigByID(id);
        ASSERT_NE(info, nullptr) << "picture text " << id;
        for (int lang : {kChinese, kEnglish}) {
            EXPECT_TRUE(res->loadSprite(info->languageLst[static_cast<std::size_t>(lang)]))
                << "picture text " << id << ": no sprite " << info->languageLst[lang];
        }
    }
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Template localisers fill on enabling and on every switch; an id the table lacks
// leaves the label empty, and a picture takes the sprite its text names.
TEST_F(LanguageTableTest, TemplateLocalisersFollowTheLanguageAndEmptyAMissingText) {
    auto* go = engine::GameObject::Create("probe", Layer(UILayers::UILT_Popout)->transform());
    go->SetActive(false);
    auto* known =
        engine::GameObject::Create("known", go->transform())->AddComponent<engine::Text>();
    auto* missing =
        engine::GameObject::Create("missing", go->transform())->AddComponent<engine::Text>();
    missing->text = "left over";
    LocaliseText(known, SettingPopups::kTitleTextId);
    LocaliseText(missing, 99999);
    go->SetActive(true);
    EXPECT_EQ(known->text, "Settings");
    EXPECT_EQ(missing->text, "");
    language->setLanguageId(kChinese);
    EXPECT_EQ(known->text, "设置");
    // Disabled, it stops listening; enabled again, it catches up.
    go->SetActive(false);
    language->setLanguageId(kEnglish);
    EXPECT_EQ(known->text, "设置");
    go->SetActive(true);
    EXPECT_EQ(known->text, "Settings");
}

}  // namespace
}  // namespace uitest
