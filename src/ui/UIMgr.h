#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "ui/UILayers.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Transform;
}  // namespace engine

class ActivityGetPopups;
class ActivityPopups;
class BuyPopus;
struct PropItemExcelProps;
class LoadingPanel;
class SkillCardBtnItem;
class StartPopups;
class RunWayPanel;
class SettingPopups;
class ShopPanel;
class StartPanel;
class ViewBase;
struct PropItemExcelProps;

// The screen manager: opens and closes the screens and popups in their layers,
// keeps the long-lived screens so the rest of the game can reach them, and runs
// scene loads behind the loading panel. One instance, on the persistent UI root
// made by the first scene; it survives scene loads, and so do the screens.
//
// Kept screens (start screen, HUD, shop, tutorial overlay, level popup) are made
// once: opening one that is alive only re-activates its object. They read as none
// from the moment they are closed or destroy themselves. Every other popup is made
// anew on each call and destroys itself when closed, once its close animation has
// played; from the start of that animation it reads as closed. A screen is a template
// registered under "Prefabs/UI/" + its GameConst path; a missing template or layer
// is logged and nothing opens.
class UIMgr : public engine::Component {
public:
    ~UIMgr() override;

    static UIMgr* getInst();

    // The lane field of the level scene; it stores itself here when it is made.
    engine::Ref<RunWayPanel> _RunWayPanel;

    // Cached layer containers; see the properties below.
    engine::Ref<engine::Transform> defaultLayer;
    engine::Ref<engine::Transform> backgroundLayer;
    engine::Ref<engine::Transform> viewLayer;
    engine::Ref<engine::Transform> guideLayer;
    engine::Ref<engine::Transform> popoutLayer;
    engine::Ref<engine::Transform> loadingLayer;

    // The layer containers. A cached container that is missing (never found, or
    // gone) is looked up again by its name ("UILT_View", …); none, logged, when the
    // scene has no such object.
    engine::Transform* DefaultLayer();
    engine::Transform* BackgroundLayer();
    engine::Transform* ViewLayer();
    engine::Transform* GuideLayer();
    engine::Transform* PopoutLayer();
    engine::Transform* LoadingLayer();
    engine::Transform* GetLayer(UILayers layer);

    // Run once per frame while set: the progress check of a running scene load.
    std::function<void()> prgCB;
    // Made at the first scene load and kept.
    engine::Ref<LoadingPanel> loadingPanel;

    // The kept screens. The overlay and level popup are held as their base class
    // until their own classes exist; the HUD is a GamePanel.
    engine::Ref<::StartPanel> _StartPanel;
    engine::Ref<ViewBase> _GamePanel;
    engine::Ref<::ShopPanel> _ShopPanel;
    engine::Ref<ViewBase> _GuidePanel;
    engine::Ref<::StartPopups> startPopups;

    // The kept screens while they live; none once closed or destroyed.
    ::StartPanel* StartPanel() const;
    ViewBase* GamePanel() const;
    ::ShopPanel* ShopPanel() const;
    ViewBase* GuidePanel() const;
    ::StartPopups* StartPopups() const;

    void Awake() override;
    void Update() override;

    // Start screen, view layer, kept.
    void OpenStartPanel();
    void CloseStartPanel();
    // HUD, view layer, kept.
    void OpenGamePanel();
    void CloseGamePanel();
    // Shop, view layer, kept.
    void OpenShopPanel();
    void CloseShopPanel();
    // Tutorial overlay, guide layer, kept.
    ViewBase* OpenGuidePanel();
    void CloseGuidePanel();
    // Popups made anew on each call, in the popup layer.
    // The level popup: its start view kept while alive, and a new failure view at
    // each loss.
    ::StartPopups* OpenStartPopUps();
    ::StartPopups* OpenGameOverPopUps();
    // The prop and button the buy popup was last opened for.
    int buyPropId = 0;
    engine::Ref<SkillCardBtnItem> buyItem;

    // A popup whose copy is still open is not opened again (a button pressed twice
    // in quick succession opens one).
    void OpenWinPopUps();
    // True when the revive popup is open afterwards.
    bool OpenReviewPopUps();
    void OpenPausePopups();
    void OpenEvaluatePopups();
    SettingPopups* OpenSettingPopups();
    ActivityPopups* OpenActivityPopups();
    ActivityGetPopups* OpenGetActivityPopups();
    // The buy popup for `prop`, opened by the level popup's prop button `curItem`
    // (none when opened from elsewhere); `buyPropId` and `buyItem` keep them.
    BuyPopus* OpenBuyPopus(const PropItemExcelProps& prop, engine::Component* curItem);

    // The open screens and popups, layer by layer from the back, as
    // "layer/name" of each active object directly in a layer; a popup playing its
    // close animation is no longer open.
    std::vector<std::string> OpenScreenNames();

    // Activates the view's object (its enable steps run when it was inactive).
    void OpenViewEvent(ViewBase* view);

    // Shows the loading panel, loads the scene (it replaces the current one) and
    // then calls `loadedEvent` (may be empty): for the start scene once the panel
    // has slid away (about 2 s after the scene is ready), for any other scene as
    // soon as it is built, before its first frame. The bar shows two or three
    // steps before the load begins, then follows the load's progress.
    void AsyncLoadScene(std::string sceneName, std::function<void()> loadedEvent);

    // Seconds between the bar's steps before the load begins, and the size of a step.
    static constexpr float kFakeStepSeconds = 0.5f;
    static constexpr float kFakeStepMin = 0.2f;
    static constexpr float kFakeStepMax = 0.3f;
    // The bar's progress at which the real load begins.
    static constexpr float kLoadStartProgress = 0.5f;

private:
    // The object made from the template `path` under the layer; none when the layer
    // or the template is missing.
    engine::GameObject* MakeUI(const char* path, UILayers layer);
    // MakeUI for a popup of which one copy at a time is open.
    engine::GameObject* MakeSingle(const char* path);
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> singles_;
    // Level popups stepped aside while the shop is open.
    std::vector<engine::Ref<engine::GameObject>> hiddenForShop_;
    // The copy's screen of type T; the copy is dropped (and logged) when it has none.
    template <class T>
    T* MakeView(const char* path, UILayers layer);
    template <class T>
    T* OpenKept(engine::Ref<T>& field, const char* path, UILayers layer);
    template <class T>
    void CloseKept(engine::Ref<T>& field);

    LoadingPanel* GetLoadingPanel();
    engine::Coroutine LoadSceneRoutine(std::string sceneName, std::function<void()> loadedEvent);
    void OnSceneLoaded(const std::string& sceneName, std::function<void()> loadedEvent);

    static inline engine::Ref<UIMgr> instance_;
};
