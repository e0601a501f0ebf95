/*
 * Checks an in-memory store of values of mixed types under a fixed set of declared keys. Set
 * refuses undeclared keys, and Get with a default answers in the default's type. The store is
 * static, so the fixture clears it before and after a test.
 */
#include "game/PlayerprefsMg.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/Log.h"

namespace {

class PlayerprefsMgTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        PlayerprefsMg::Clear();
    }
    void TearDown() override {
        PlayerprefsMg::Clear();
        engine::Log::SetEcho(true);
    }
};

TEST_F(PlayerprefsMgTest, ADeclaredKeyHoldsItsLatestValue) {
    EXPECT_FALSE(PlayerprefsMg::Get(PlayerprefsStr::RevivePopupsToShopInfo).has_value());
    int reopened = 0;
    // The lambda is wrapped in std::function because std::any_cast needs the exact stored type; a
    // bare lambda would be stored as its own closure type and the cast below would throw.
    std::map<std::string, std::any> info{{"CloseCB", std::function<void()>([&] { ++reopened; })}};
    PlayerprefsMg::Set(PlayerprefsStr::RevivePopupsToShopInfo, info);
    auto stored = PlayerprefsMg::Get(PlayerprefsStr::RevivePopupsToShopInfo,
                                     std::map<std::string, std::any>{});
    ASSERT_EQ(stored.count("CloseCB"), 1u);
    std::any_cast<std::function<void()>>(stored["CloseCB"])();
    EXPECT_EQ(reopened, 1);
    // A key is not tied to the type of its first value: the int replaces the map.
    PlayerprefsMg::Set(PlayerprefsStr::RevivePopupsToShopInfo, 5);
    EXPECT_EQ(PlayerprefsMg::Get(PlayerprefsStr::RevivePopupsToShopInfo, 0), 5);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0u);
}

TEST_F(PlayerprefsMgTest, AnUndeclaredKeyStoresNothing) {
    PlayerprefsMg::Set("CloseCB", 3);
    EXPECT_TRUE(engine::Log::Contains("PlayerprefsStr 不存在对应的Key值CloseCB"));
    EXPECT_FALSE(PlayerprefsMg::Get("CloseCB").has_value());
    // After the refused write the caller's default comes back, not the 3.
    EXPECT_EQ(PlayerprefsMg::Get("CloseCB", 9), 9);
    EXPECT_TRUE(PlayerprefsMg::m_Playerprefs_Dic.empty());
}

TEST_F(PlayerprefsMgTest, AValueOfAnotherTypeAnswersTheDefaultAndIsReported) {
    PlayerprefsMg::Set(PlayerprefsStr::OpenBuySkillInfo, std::string("rocket"));
    EXPECT_EQ(PlayerprefsMg::Get(PlayerprefsStr::OpenBuySkillInfo, 4), 4);
    EXPECT_TRUE(engine::Log::Contains("PlayerprefsMg Key值为OpenBuySkillInfo 对应类型为"));
    EXPECT_TRUE(engine::Log::Contains("但是获取类型为int"));
    // The mismatched read leaves the stored string in place, so asking with the right type still
    // finds it.
    EXPECT_EQ(PlayerprefsMg::Get(PlayerprefsStr::OpenBuySkillInfo, std::string()), "rocket");
}

}  // namespace
