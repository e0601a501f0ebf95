#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "UiFixture.h"
#include "ui/LanguageMgr.h"
#include "ui/UIBase.h"

namespace uitest {
namespace {

// Sets LANGUAGE for one test and puts the old value back.
class DeviceLanguage {
public:
    explicit DeviceLanguage(const char* locale) {
        if (const char* old = std::getenv("LANGUAGE")) old_ = old;
        setenv("LANGUAGE", locale, 1);
    }
    ~DeviceLanguage() {
        if (old_) {
            setenv("LANGUAGE", old_->c_str(), 1);
        } else {
            unsetenv("LANGUAGE");
        }
    }

private:
    std::optional<std::string> old_;
};

class CountingWidget : public UIBase {
public:
    int fills = 0;
    void updateLanguage(const std::string&) override { ++fills; }
};

struct DeviceCase {
    const char* locale;
    int saved;     // the id copied from the save before the end of the first frame
    int expected;  // the id in use afterwards
};

class LanguageChoiceTest : public UiFixture, public ::testing::WithParamInterface<DeviceCase> {};

// A fresh install takes the device's language (Chinese variants to CN, anything
// else to EN); a saved choice is kept whatever the device says.
TEST_P(LanguageChoiceTest, TheLanguageIsChosenAtTheEndOfTheFirstFrame) {
    const DeviceCase c = GetParam();
    DeviceLanguage device(c.locale);
    auto* go = engine::GameObject::Create("LanguageMgr2");
    auto* fresh = go->AddComponent<LanguageMgr>();
    auto* widgetObject = engine::GameObject::Create("widget", canvas->transform());
    auto* widget = widgetObject->AddComponent<CountingWidget>();
    EXPECT_EQ(LanguageMgr::getInst(), fresh);
    fresh->languageId = c.saved;
    Step();
    EXPECT_EQ(fresh->languageId, c.expected);
    // The choice is announced to every enabled widget.
    EXPECT_EQ(widget->fills, 1);
}

INSTANTIATE_TEST_SUITE_P(Devices, LanguageChoiceTest,
                         ::testing::Values(DeviceCase{"zh_CN.UTF-8", -1, 0},
                                           DeviceCase{"zh_TW.UTF-8", -1, 0},
                                           DeviceCase{"en_US.UTF-8", -1, 1},
                                           DeviceCase{"de_DE.UTF-8", -1, 1},
                                           DeviceCase{"en_US.UTF-8", 0, 0}));

class LanguageMgrTest : public UiFixture {};

TEST_F(LanguageMgrTest, TextsComeFromTheTableInTheCurrentLanguage) {
    language->languageId = kEnglish;
    EXPECT_EQ(language->getLanguageTxt(62), "Cube Siege");
    language->languageId = kChinese;
    EXPECT_EQ(language->getLanguageTxt(62), "方块围城");
}

TEST_F(LanguageMgrTest, AMissingTextOrLanguageGivesAnEmptyText) {
    EXPECT_EQ(language->getLanguageTxt(999999), "");
    EXPECT_EQ(Errors(), 0u);
    language->languageId = 5;  // FR: the table holds CN and EN only
    EXPECT_EQ(language->getLanguageTxt(62), "");
    EXPECT_EQ(Errors(), 1u);
    language->languageId = -1;
    EXPECT_EQ(language->getLanguageTxt(62), "");
}

TEST_F(LanguageMgrTest, ASwitchReachesEveryEnabledWidgetAndSkipsFreedOnes) {
    auto* a = engine::GameObject::Create("a", canvas->transform())->AddComponent<CountingWidget>();
    auto* b = engine::GameObject::Create("b", canvas->transform())->AddComponent<CountingWidget>();
    auto* c = engine::GameObject::Create("c", canvas->transform())->AddComponent<CountingWidget>();
    b->gameObject()->SetActive(false);
    engine::Destroy(c->gameObject());
    Step();
    language->setLanguageId(kChinese);
    EXPECT_EQ(language->languageId, kChinese);
    EXPECT_EQ(a->fills, 1);
    EXPECT_EQ(b->fills, 0);
}

}  // namespace
}  // namespace uitest
