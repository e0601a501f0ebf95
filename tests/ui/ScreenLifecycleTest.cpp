/*
 * Opens, hides, re-enables and closes screens through the UI manager and checks which life cycle
 * calls they receive, and in what order. Probe screens append their calls to one static list that
 * they all share, so a test can read the order across several screens and clears the list before
 * the part it measures. The same probe serves as the template for both the kept game panel and the
 * pause popup. Closing is deferred: a closed screen reads as null at once, but its CloseView
 * appears only after a Step has ended the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeView.h"
#include "UiFixture.h"
#include "engine/SceneManager.h"
#include "ui/GameConst.h"
#include "ui/ViewBase.h"

namespace uitest {
namespace {

using Calls = std::vector<std::string>;

// A widget root that is no screen at all.
class NotAScreen : public engine::Component {};

class ScreenLifecycleTest : public UiFixture {
protected:
    // The call list is static and outlives a test, so it is emptied here; otherwise calls left by
    // one test would show up in the comparisons of the next.
    void SetUp() override {
        UiFixture::SetUp();
        ProbeView::calls.clear();
        RegisterScreenTemplate<ProbeView>(GameConst::PATH_UI_GamePanel);
        RegisterScreenTemplate<ProbeView>(GameConst::PATH_UI_PausePopups);
    }
    int ViewLayerChildren() const { return ChildCount(Layer(UILayers::UILT_View)); }
};

TEST_F(ScreenLifecycleTest, OpeningRunsInitThenOpenThenRefreshAndClosingRunsClose) {
    ui->OpenGamePanel();
    EXPECT_EQ(ProbeView::calls, (Calls{"InitView", "OpenView", "RefreshView"}));
    ViewBase* hud = ui->GamePanel();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->transform()->parent(), Layer(UILayers::UILT_View)->transform());

    ProbeView::calls.clear();
    ui->CloseGamePanel();
    // Gone for the game at once, destroyed at the end of the frame.
    EXPECT_EQ(ui->GamePanel(), nullptr);
    // CloseView belongs to the destruction and not to the close call, so the list stays empty
    // until the frame has run.
    EXPECT_TRUE(ProbeView::calls.empty());
    Step();
    EXPECT_EQ(ProbeView::calls, (Calls{"CloseView"}));
    EXPECT_EQ(ViewLayerChildren(), 0);
}

TEST_F(ScreenLifecycleTest, OpeningAKeptScreenTwiceMakesItOnceAndReEnablesOnlyAnInactiveOne) {
    ui->OpenGamePanel();
    ViewBase* first = ui->GamePanel();
    ui->OpenGamePanel();
    EXPECT_EQ(ui->GamePanel(), first);
    EXPECT_EQ(ViewLayerChildren(), 1);
    // Already active: no enable step runs again.
    EXPECT_EQ(ProbeView::calls, (Calls{"InitView", "OpenView", "RefreshView"}));

    // Hiding is not closing: the manager still holds this screen, so the next open re-enables it.
    // That runs OpenView and RefreshView again, while InitView ran once at creation and must not
    // repeat.
    first->gameObject()->SetActive(false);
    ProbeView::calls.clear();
    ui->OpenGamePanel();
    EXPECT_EQ(ui->GamePanel(), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(ProbeView::calls, (Calls{"OpenView", "RefreshView"}));
    EXPECT_EQ(ViewLayerChildren(), 1);
}

TEST_F(ScreenLifecycleTest, ClosingAndReopeningInOneFrameBuildsANewScreen) {
    ui->OpenGamePanel();
    ViewBase* old = ui->GamePanel();
    ui->CloseGamePanel();
    ui->OpenGamePanel();
    ViewBase* fresh = ui->GamePanel();
    ASSERT_NE(fresh, nullptr);
    // The addresses are compared before the Step, while the old object still exists. After its
    // destruction the pointer may no longer be used.
    EXPECT_NE(fresh, old);
    Step();
    EXPECT_EQ(ui->GamePanel(), fresh);
    EXPECT_EQ(ViewLayerChildren(), 1);
    EXPECT_EQ(ProbeView::calls, (Calls{"InitView", "OpenView", "RefreshView", "InitView",
                                       "OpenView", "RefreshView", "CloseView"}))
        << "the second is made at once; the first closes at the end of the frame";
}

TEST_F(ScreenLifecycleTest, AScreenThatDestroysItselfReadsAsNone) {
    ui->OpenGamePanel();
    // A Ref can still be tested after its object is destroyed, where a plain pointer would dangle.
    engine::Ref<ViewBase> held = ui->GamePanel();
    engine::Destroy(held->gameObject());
    EXPECT_EQ(ui->GamePanel(), nullptr);
    Step();
    EXPECT_EQ(ui->GamePanel(), nullptr);
    EXPECT_FALSE(held);
    // Reads the manager's stored field itself, because the getter has returned null since the
    // Destroy call and so cannot show that the reference behind it is empty too.
    EXPECT_FALSE(ui->_GamePanel);
    // Opening again makes it anew.
    ui->OpenGamePanel();
    EXPECT_NE(ui->GamePanel(), nullptr);
}

TEST_F(ScreenLifecycleTest, ClosingAScreenThatIsNotOpenDoesNothing) {
    ui->CloseGamePanel();
    // None of the four was opened, so each close meets an empty reference and has to return
    // without logging an error.
    ui->CloseStartPanel();
    ui->CloseShopPanel();
    ui->CloseGuidePanel();
    Step();
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ScreenLifecycleTest, APopupIsMadeAnewOnceTheLastCopyClosedAndOnlyThen) {
    // A button pressed twice in quick succession opens one popup.
    ui->OpenPausePopups();
    ui->OpenPausePopups();
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1);
    // The popup is destroyed behind the manager's back and lives on until the frame ends, so the
    // next open must tell a dying copy from a live one. Taking it for live would leave no popup
    // after the Step.
    engine::Destroy(Layer(UILayers::UILT_Popout)->transform()->GetChild(0)->gameObject());
    ui->OpenPausePopups();
    Step();
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1);
    EXPECT_EQ(ProbeView::calls, (Calls{"InitView", "OpenView", "RefreshView", "InitView",
                                       "OpenView", "RefreshView", "CloseView"}))
        << "the second is made at once; the first closes at the end of the frame";
}

TEST_F(ScreenLifecycleTest, ScreensSurviveASceneLoad) {
    engine::SceneManager::RegisterScene("UiTestEmpty", [] { engine::GameObject::Create("Empty"); });
    ui->OpenGamePanel();
    ui->OpenPausePopups();
    // Replaces the scene directly, without the loading panel. The screen, the popup and the
    // manager are found afterwards only if none of them belongs to the scene.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("UiTestEmpty"));
    Step();
    EXPECT_NE(ui->GamePanel(), nullptr);
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 1);
    EXPECT_EQ(UIMgr::getInst(), ui);
}

TEST_F(ScreenLifecycleTest, AMissingTemplateOrATemplateWithoutAScreenOpensNothing) {
    engine::Resources::RegisterTemplate("Prefabs/UI/" + std::string(GameConst::PATH_UI_ShopPanel),
                                        [](engine::GameObject& root) {
                                            // This root has a component, but not one derived from
                                            // ViewBase, so looking up the screen on it must fail
                                            // and the template's path is logged.
                                            root.AddComponent<engine::RectTransform>();
                                            root.AddComponent<NotAScreen>();
                                        });
    ui->OpenShopPanel();
    EXPECT_EQ(ui->ShopPanel(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("shopPanel/shopPanel"));
    // The layer is counted after a full frame, as a rejected object that was already made may go
    // only when the frame ends.
    Step();
    EXPECT_EQ(ViewLayerChildren(), 0);

    engine::Log::Clear();
    engine::Resources::RegisterTemplate(
        "Prefabs/UI/" + std::string(GameConst::PATH_UI_ActivityPopups),
        [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    EXPECT_EQ(ui->OpenActivityPopups(), nullptr);
    EXPECT_TRUE(engine::Log::Contains("startPanel/activity/activityPopups"));
    Step();
    EXPECT_EQ(ChildCount(Layer(UILayers::UILT_Popout)), 0);
}

TEST_F(ScreenLifecycleTest, OpenViewEventActivatesTheView) {
    ui->OpenGamePanel();
    ViewBase* hud = ui->GamePanel();
    hud->gameObject()->SetActive(false);
    ProbeView::calls.clear();
    ui->OpenViewEvent(hud);
    EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
    EXPECT_EQ(ProbeView::calls, (Calls{"OpenView", "RefreshView"}));
    // A null view has to be accepted; returning normally is the whole check.
    ui->OpenViewEvent(nullptr);
}

// Language refills: the enable step refills once when the language changed, and
// only once the widget's data is in place; a switch reaches every enabled widget.
TEST_F(ScreenLifecycleTest, AWidgetReEnabledAfterALanguageChangeRefillsItsTextsOnce) {
    ui->OpenGamePanel();
    auto* hud = static_cast<ProbeView*>(ui->GamePanel());
    // Enabling refills the texts only when finishInit is set, and the probe never sets it itself.
    // The check that follows moves preLanguageId from -1 to English, so that a later change can be
    // noticed.
    hud->finishInit = true;
    hud->checkLanguageUpdate();
    EXPECT_EQ(hud->preLanguageId, kEnglish);
    hud->gameObject()->SetActive(false);
    // Writes the field instead of calling setLanguageId, so no switch is announced and only the
    // comparison with preLanguageId on enabling can cause the refill.
    language->languageId = kChinese;
    ProbeView::calls.clear();
    hud->gameObject()->SetActive(true);
    EXPECT_EQ(ProbeView::calls, (Calls{"OpenView", "RefreshView", "updateLanguage"}));
    EXPECT_EQ(hud->preLanguageId, kChinese);
    ProbeView::calls.clear();
    hud->gameObject()->SetActive(false);
    hud->gameObject()->SetActive(true);
    EXPECT_EQ(ProbeView::calls, (Calls{"OpenView", "RefreshView"}));
}

TEST_F(ScreenLifecycleTest, AWidgetWithoutItsDataIsNotFilledOnEnabling) {
    ui->OpenGamePanel();
    ViewBase* hud = ui->GamePanel();
    language->languageId = kChinese;
    hud->gameObject()->SetActive(false);
    ProbeView::calls.clear();
    hud->gameObject()->SetActive(true);
    EXPECT_EQ(ProbeView::calls, (Calls{"OpenView", "RefreshView"}));
    // Still -1, the value before a first refill, because finishInit was left unset.
    EXPECT_EQ(hud->preLanguageId, -1);
}

TEST_F(ScreenLifecycleTest, ALanguageSwitchReachesEnabledWidgetsOnly) {
    ui->OpenGamePanel();
    ui->OpenPausePopups();
    auto* popup = Layer(UILayers::UILT_Popout)->transform()->GetChild(0)->gameObject();
    // Both probes write to the same list. With the popup hidden a single updateLanguage must come
    // from the game panel; two entries would mean that the popup still listened.
    popup->SetActive(false);
    ProbeView::calls.clear();
    language->setLanguageId(kChinese);
    EXPECT_EQ(ProbeView::calls, (Calls{"updateLanguage"}));
    // A closed screen no longer listens.
    ui->CloseGamePanel();
    // Lets the destruction finish. The popup is still inactive, so no enabled widget remains and
    // the list must stay empty.
    Step();
    ProbeView::calls.clear();
    language->setLanguageId(kEnglish);
    EXPECT_TRUE(ProbeView::calls.empty());
}

}  // namespace
}  // namespace uitest
