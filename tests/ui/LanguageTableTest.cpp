#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "config/LanguageInfo.h"
#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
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

// Every UI template the game registers.
const std::vector<const char*> kTemplates = {GameConst::PATH_UI_StartPanel,
                                             GameConst::PATH_UI_Loading,
                                             GameConst::PATH_UI_GamePanel,
                                             GameConst::PATH_UI_ShopPanel,
                                             GameConst::PATH_UI_BuyPopups,
                                             GameConst::PATH_UI_SettingPopups,
                                             GameConst::PATH_UI_ActivityPopups,
                                             GameConst::PATH_UI_ActivityGetPopups,
                                             GameConst::PATH_UI_ActivityAwardPropItem,
                                             GameConst::PATH_UI_BuffPropShowItem};

// Closing punctuation a Chinese line must not start with.
const std::vector<std::string> kClosing = {"，", "。", "！", "？", "、", "：", "；", "）", "》",
                                           "」", "』", "”",  "…",  ",",  ".",  "!",  "?"};

class LanguageTableTest : public UiFixture {};

// Walks every text id used by a screen, a template's localiser or a table, and
// fails on a missing or empty translation in either language.
TEST_F(LanguageTableTest, EveryTextInUseHasAChineseAndAnEnglishTranslation) {
    ResourcesMgr* res = ResourcesMgr::getInst();
    ASSERT_NE(res, nullptr);
    std::set<int> ids(kScreenTextIds.begin(), kScreenTextIds.end());
    for (const auto& record : res->getActivityExcelProps()) {
        ids.insert(record.titleNameId);
        ids.insert(record.acivityDesId);
    }
    for (const auto& prop : res->getPropItemExcelProps())
        ids.insert(prop.nameId);
    for (const auto& guide : res->getGuideInfoLst())
        ids.insert(guide.dialogMsgIdList.begin(), guide.dialogMsgIdList.end());
    std::size_t localised = 0;
    std::set<int> pictureIds;
    for (const char* path : kTemplates) {
        engine::GameObject* go = res->getUI(path, Layer(UILayers::UILT_Popout)->transform(), false);
        ASSERT_NE(go, nullptr) << path;
        for (LanguageTxt* txt : go->GetComponentsInChildren<LanguageTxt>(true)) {
            for (const auto& info : txt->languageInfos) {
                ids.insert(info.keyID);
                ++localised;
            }
        }
        for (LanguageImage* img : go->GetComponentsInChildren<LanguageImage>(true)) {
            for (const auto& info : img->languageInfos)
                pictureIds.insert(info.keyID);
        }
        engine::Destroy(go);
    }
    EXPECT_GT(localised, 0u);          // the walk reached the templates' captions
    EXPECT_FALSE(pictureIds.empty());  // and their pictures
    ids.insert(pictureIds.begin(), pictureIds.end());

    const LanguageData* table = res->GetLanguageData();
    ASSERT_NE(table, nullptr);
    for (int id : ids) {
        const LanguageInfo* info = table->getConfigByID(id);
        ASSERT_NE(info, nullptr) << "text " << id << " is missing";
        ASSERT_GE(info->languageLst.size(), 2u) << "text " << id;
        const std::string& cn = info->languageLst[kChinese];
        EXPECT_FALSE(cn.empty()) << "text " << id << " has no Chinese";
        EXPECT_FALSE(info->languageLst[kEnglish].empty()) << "text " << id << " has no English";
        for (const std::string& mark : kClosing)
            EXPECT_NE(cn.rfind(mark, 0), 0u) << "text " << id << " starts with " << mark;
    }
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
