/*
 * Builds screens from templates under named layer containers and gives callers access to them
 * while they are alive. Kept screens go through OpenKept and CloseKept with one reference field
 * apiece, single popups through MakeSingle and its map, and the remaining popups straight through
 * MakeView. These paths all end in MakeUI, which needs both a layer and the resource manager.
 * Liveness is decided by Live and Leaving, so a screen on its way out counts as gone before its
 * object is. Scene loads run as a coroutine that starts the load, after which Update moves the bar
 * through prgCB and OnSceneLoaded finishes.
 */
#include "ui/UIMgr.h"

#include <utility>

#include "config/ResourcesMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "ui/ActivityPopups.h"
#include "ui/BuyPopus.h"
#include "ui/GameConst.h"
#include "ui/LoadingPanel.h"
#include "ui/SettingPopups.h"
#include "ui/ShopPanel.h"
#include "ui/SkillCardBtnItem.h"
#include "ui/StartPanel.h"
#include "ui/StartPopups.h"
#include "ui/UIBase.h"
#include "ui/UiGameScreens.h"
#include "ui/ViewBase.h"

namespace {

// On its way out: a screen closed (or destroying itself) this frame, or a popup
// playing its close animation, already reads as none, so reopening it at once
// makes a new one.
bool Leaving(const engine::GameObject* go) {
    // Starts at the object itself and climbs to the root: destroying a parent takes its children
    // along, though a child may not be marked itself. `go` must not be null.
    for (const engine::Transform* t = go->transform(); t; t = t->parent()) {
        if (t->gameObject()->IsDestroying()) return true;
    }
    return UIBase::IsClosing(go);
}

// A component can be destroyed alone while its object stays, so its own mark is tested before the
// object's.
bool Leaving(const engine::Component* c) {
    return c->IsDestroying() || Leaving(c->gameObject());
}

// Null for an empty reference, a destroyed target or one that is leaving. Being inactive does not
// matter: a hidden screen is still live, which is what lets OpenKept show it again.
template <class T>
T* Live(const engine::Ref<T>& ref) {
    T* p = ref.get();
    return p && !Leaving(p) ? p : nullptr;
}

}  // namespace

UIMgr::~UIMgr() {
    // Awake lets the latest manager take over the instance. An older one destroyed afterwards no
    // longer matches and must leave the newer one's registration and installed screens alone.
    if (instance_.get() == this) {
        instance_.reset();
        GameScreens::InstallScreens(nullptr);
    }
}

UIMgr* UIMgr::getInst() {
    return instance_.get();
}

void UIMgr::Awake() {
    instance_ = this;
    GameScreens::InstallScreens(&UiGameScreens::Instance());
}

void UIMgr::Update() {
    if (prgCB) {
        // The check may clear or replace itself.
        std::function<void()> check = prgCB;
        check();
    }
}

engine::Transform* UIMgr::GetLayer(UILayers layer) {
    engine::Ref<engine::Transform>* cache = nullptr;
    switch (layer) {
        case UILayers::UILT_Default:
            cache = &defaultLayer;
            break;
        case UILayers::UILT_Background:
            cache = &backgroundLayer;
            break;
        case UILayers::UILT_View:
            cache = &viewLayer;
            break;
        case UILayers::UILT_Popout:
            cache = &popoutLayer;
            break;
        case UILayers::UILT_GuideView:
            cache = &guideLayer;
            break;
        case UILayers::UILT_Loading:
            cache = &loadingLayer;
            break;
    }
    // Reached with no slot only for a number outside the enum, since the switch covers the six
    // named layers.
    if (!cache) return nullptr;
    // A container being destroyed is refused even though the reference still resolves; a screen
    // placed under it would vanish with it.
    if (engine::Transform* t = cache->get(); t && !t->gameObject()->IsDestroying()) return t;
    engine::GameObject* go = engine::GameObject::Find(UILayerName(layer));
    if (!go) {
        engine::Log::Error(std::string("UIMgr: no layer ") + UILayerName(layer));
        // Drops a reference to a container on its way out, so the next call searches by name
        // again.
        cache->reset();
        return nullptr;
    }
    *cache = go->transform();
    return go->transform();
}

engine::Transform* UIMgr::DefaultLayer() {
    return GetLayer(UILayers::UILT_Default);
}
engine::Transform* UIMgr::BackgroundLayer() {
    return GetLayer(UILayers::UILT_Background);
}
engine::Transform* UIMgr::ViewLayer() {
    return GetLayer(UILayers::UILT_View);
}
engine::Transform* UIMgr::GuideLayer() {
    return GetLayer(UILayers::UILT_GuideView);
}
engine::Transform* UIMgr::PopoutLayer() {
    return GetLayer(UILayers::UILT_Popout);
}
engine::Transform* UIMgr::LoadingLayer() {
    return GetLayer(UILayers::UILT_Loading);
}

::StartPanel* UIMgr::StartPanel() const {
    return Live(_StartPanel);
}
ViewBase* UIMgr::GamePanel() const {
    return Live(_GamePanel);
}
::ShopPanel* UIMgr::ShopPanel() const {
    return Live(_ShopPanel);
}
ViewBase* UIMgr::GuidePanel() const {
    return Live(_GuidePanel);
}
::StartPopups* UIMgr::StartPopups() const {
    return Live(startPopups);
}

engine::GameObject* UIMgr::MakeUI(const char* path, UILayers layer) {
    engine::Transform* parent = GetLayer(layer);
    if (!parent) return nullptr;
    ResourcesMgr* res = ResourcesMgr::getInst();
    if (!res) {
        engine::Log::Error(std::string("UIMgr: no resource manager to load ") + path);
        return nullptr;
    }
    return res->getUI(path, parent, false);
}

// The type check is as strict as T: for fields held as ViewBase, any screen derived from it
// passes. On a mismatch the fresh copy is destroyed and null is returned, so no half-usable object
// stays in the layer.
template <class T>
T* UIMgr::MakeView(const char* path, UILayers layer) {
    engine::GameObject* go = MakeUI(path, layer);
    if (!go) return nullptr;
    T* view = go->GetComponent<T>();
    if (!view) {
        engine::Log::Error(std::string("UIMgr: the template Prefabs/UI/") + path +
                           " holds no screen of the expected kind");
        engine::Destroy(go);
    }
    return view;
}

template <class T>
T* UIMgr::OpenKept(engine::Ref<T>& field, const char* path, UILayers layer) {
    if (T* live = Live(field)) {
        OpenViewEvent(live);
        return live;
    }
    // Overwrites a reference to a screen that is still leaving; that object finishes by itself. If
    // making fails, null is stored and the next open tries again.
    field = MakeView<T>(path, layer);
    return field.get();
}

template <class T>
void UIMgr::CloseKept(engine::Ref<T>& field) {
    // A screen already playing its close animation is not live, so it is left to finish rather
    // than cut off. The field is emptied either way, and the accessors read none at once.
    if (T* live = Live(field)) engine::Destroy(live->gameObject());
    field.reset();
}

void UIMgr::OpenStartPanel() {
    OpenKept(_StartPanel, GameConst::PATH_UI_StartPanel, UILayers::UILT_View);
}
void UIMgr::CloseStartPanel() {
    CloseKept(_StartPanel);
}
void UIMgr::OpenGamePanel() {
    OpenKept(_GamePanel, GameConst::PATH_UI_GamePanel, UILayers::UILT_View);
}
void UIMgr::CloseGamePanel() {
    CloseKept(_GamePanel);
}
void UIMgr::OpenShopPanel() {
    // The shop is a screen of the view layer: a level popup open in front of it (the
    // top bar's buttons and the no-energy offer lead here) steps aside while the shop
    // is open, and comes back with its picks when the shop closes.
    if (engine::Transform* popout = PopoutLayer()) {
        // Collected first and hidden in a second pass, so that no code run by SetActive can
        // disturb the child list while it is being walked.
        std::vector<engine::GameObject*> levelPopups;
        for (engine::Transform* t : popout->children()) {
            engine::GameObject* go = t->gameObject();
            // Matches both the start view and the failure view, which share one template. The
            // activeSelf test also keeps a popup already hidden by an earlier call from being
            // listed twice when the shop is opened again.
            if (go->activeSelf() && !Leaving(go) && go->GetComponent<::StartPopups>())
                levelPopups.push_back(go);
        }
        for (engine::GameObject* go : levelPopups) {
            go->SetActive(false);
            hiddenForShop_.emplace_back(go);
        }
    }
    OpenKept(_ShopPanel, GameConst::PATH_UI_ShopPanel, UILayers::UILT_View);
}
void UIMgr::CloseShopPanel() {
    CloseKept(_ShopPanel);
    // The list is taken out of the member before anything is shown, so enable steps that open the
    // shop again would fill a fresh list instead of changing the one in this loop.
    std::vector<engine::Ref<engine::GameObject>> hidden = std::move(hiddenForShop_);
    hiddenForShop_.clear();
    for (engine::Ref<engine::GameObject>& ref : hidden) {
        // A popup may have been destroyed while the shop was open; its reference is then skipped.
        if (engine::GameObject* go = ref.get(); go && !go->IsDestroying()) go->SetActive(true);
    }
}

ViewBase* UIMgr::OpenGuidePanel() {
    return OpenKept(_GuidePanel, GameConst::PATH_UI_GuideView, UILayers::UILT_GuideView);
}
void UIMgr::CloseGuidePanel() {
    CloseKept(_GuidePanel);
}

// Null has two meanings here: a copy is already open, or making one failed. A caller that must
// tell them apart has to look at singles_ afterwards, as OpenReviewPopUps does.
engine::GameObject* UIMgr::MakeSingle(const char* path) {
    // Creates an empty entry on the first use of a path. The reference stays valid through MakeUI
    // even if other paths are added meanwhile, because std::map does not move its nodes.
    engine::Ref<engine::GameObject>& open = singles_[path];
    if (engine::GameObject* go = open.get(); go && !Leaving(go)) return nullptr;
    open = MakeUI(path, UILayers::UILT_Popout);
    return open.get();
}

void UIMgr::OpenWinPopUps() {
    MakeSingle(GameConst::PATH_UI_WinPopups);
}
bool UIMgr::OpenReviewPopUps() {
    if (MakeSingle(GameConst::PATH_UI_RevivePopups)) return true;
    // MakeSingle returned null, so the stored reference decides. On a second press it still points
    // to the open copy and the result is true; after a failed creation it is empty and the result
    // is false.
    auto it = singles_.find(GameConst::PATH_UI_RevivePopups);
    engine::GameObject* open = it != singles_.end() ? it->second.get() : nullptr;
    return open && !Leaving(open);
}
void UIMgr::OpenPausePopups() {
    MakeSingle(GameConst::PATH_UI_PausePopups);
}
void UIMgr::OpenEvaluatePopups() {
    MakeSingle(GameConst::PATH_UI_EvaluatePopups);
}
SettingPopups* UIMgr::OpenSettingPopups() {
    return MakeView<SettingPopups>(GameConst::PATH_UI_SettingPopups, UILayers::UILT_Popout);
}

::StartPopups* UIMgr::OpenStartPopUps() {
    ::StartPopups* popup =
        OpenKept(startPopups, GameConst::PATH_UI_StartPopups, UILayers::UILT_Popout);
    // Also runs for a popup that was alive already, putting it back on its start view.
    if (popup) popup->ChangeView(true);
    return popup;
}

::StartPopups* UIMgr::OpenGameOverPopUps() {
    // Tracked in singles_ under the start popup's path, not in startPopups, so StartPopups() does
    // not return this copy and it can exist beside the kept one. While a failure popup is open,
    // the call returns null and leaves it unchanged.
    engine::GameObject* go = MakeSingle(GameConst::PATH_UI_StartPopups);
    ::StartPopups* popup = go ? go->GetComponent<::StartPopups>() : nullptr;
    if (popup) popup->ChangeView(false);
    return popup;
}

std::vector<std::string> UIMgr::OpenScreenNames() {
    std::vector<std::string> names;
    for (UILayers layer : {UILayers::UILT_Background, UILayers::UILT_View, UILayers::UILT_Popout,
                           UILayers::UILT_GuideView, UILayers::UILT_Loading}) {
        // Looks the layer up directly instead of through GetLayer, so listing the screens logs no
        // error for a missing layer and leaves the cache untouched.
        engine::GameObject* go = engine::GameObject::Find(UILayerName(layer));
        if (!go) continue;
        for (engine::Transform* child : go->transform()->children()) {
            engine::GameObject* screen = child->gameObject();
            if (screen->activeSelf() && !Leaving(screen))
                names.push_back(std::string(UILayerName(layer)) + "/" + screen->name);
        }
    }
    return names;
}

ActivityPopups* UIMgr::OpenActivityPopups() {
    return MakeView<ActivityPopups>(GameConst::PATH_UI_ActivityPopups, UILayers::UILT_Popout);
}
ActivityGetPopups* UIMgr::OpenGetActivityPopups() {
    return MakeView<ActivityGetPopups>(GameConst::PATH_UI_ActivityGetPopups, UILayers::UILT_Popout);
}

BuyPopus* UIMgr::OpenBuyPopus(const PropItemExcelProps& prop, engine::Component* curItem) {
    // Both fields are set before the popup is made, so they are already current while it is being
    // created, and they keep the new values even if that fails.
    buyPropId = prop.id;
    // Becomes none when `curItem` is null or another kind of component, which also clears the
    // button of an earlier purchase. InitShow still receives `curItem` as passed.
    buyItem = dynamic_cast<SkillCardBtnItem*>(curItem);
    BuyPopus* popup = MakeView<BuyPopus>(GameConst::PATH_UI_BuyPopups, UILayers::UILT_Popout);
    if (popup) popup->InitShow(prop, curItem);
    return popup;
}

void UIMgr::OpenViewEvent(ViewBase* view) {
    if (view) view->gameObject()->SetActive(true);
}

LoadingPanel* UIMgr::GetLoadingPanel() {
    // Tests only that the panel exists, so one that was closed but not destroyed serves the next
    // load too.
    if (LoadingPanel* panel = loadingPanel.get()) return panel;
    loadingPanel = MakeView<LoadingPanel>(GameConst::PATH_UI_Loading, UILayers::UILT_Loading);
    return loadingPanel.get();
}

void UIMgr::AsyncLoadScene(std::string sceneName, std::function<void()> loadedEvent) {
    if (LoadingPanel* panel = GetLoadingPanel()) panel->openPanel();
    StartCoroutine(LoadSceneRoutine(std::move(sceneName), std::move(loadedEvent)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Coroutine UIMgr::LoadSceneRoutine(std::string sceneName,
                                          std::function<void()> loadedEvent) {
    float p = 0;
    while (true) {
        // One step gives at most 0.3, so at least one wait happens. Steps of 0.25 and 0.27 reach
        // 0.52 and end the loop after 0.5 s; 0.2 and 0.2 give only 0.4, so a third step follows
        // after 1 s in total. `p` leaves the loop at 0.5 or more and below 0.8.
        p += engine::Random::Range(kFakeStepMin, kFakeStepMax);
        if (LoadingPanel* panel = loadingPanel.get()) panel->setProgress(p);
        if (p >= kLoadStartProgress) break;
        // Real time: a load asked for while the game is paused must still happen.
        co_await engine::WaitForSecondsRealtime{kFakeStepSeconds};
    }
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!op) {
        // Logged by the scene manager; take the panel away so the game stays usable.
        if (LoadingPanel* panel = loadingPanel.get()) panel->closePanel(false);
        // The load never started, so this call's `loadedEvent` is not run.
        co_return;
    }
    // Held weakly so that prgCB, a member that can outlast the load, does not keep the operation
    // alive.
    std::weak_ptr<engine::AsyncOperation> weakOp = op;
    prgCB = [this, weakOp, p] {
        std::shared_ptr<engine::AsyncOperation> running = weakOp.lock();
        LoadingPanel* panel = loadingPanel.get();
        if (!running || !panel) return;
        const float q = running->progress;
        // `p` is the floor left by the steps before the load. With `p` at 0.55, a real progress of
        // 0.3 leaves the bar alone and 0.7 moves it, so it does not jump back.
        if (q >= p && q != panel->curPrg) panel->setProgress(q);
    };
    // The manager may be destroyed before the load completes. The callback then finds the
    // reference empty and calls `loadedEvent` itself, so the caller still gets its answer.
    engine::Ref<UIMgr> self(this);
    op->completed = [self, sceneName, loadedEvent](engine::AsyncOperation&) {
        if (UIMgr* mgr = self.get()) {
            mgr->OnSceneLoaded(sceneName, loadedEvent);
        } else if (loadedEvent) {
            loadedEvent();
        }
    };
}

void UIMgr::OnSceneLoaded(const std::string& sceneName, std::function<void()> loadedEvent) {
    // Cleared before the bar is set to 1; a later check could otherwise pull it back to the
    // operation's last reported progress.
    prgCB = nullptr;
    LoadingPanel* panel = loadingPanel.get();
    if (!panel) {
        if (loadedEvent) loadedEvent();
        return;
    }
    panel->setProgress(1);
    // Must come before closePanel, which for scenes other than the start scene is expected to run
    // the callback without waiting for a slide.
    panel->setOverCB(std::move(loadedEvent));
    panel->closePanel(sceneName == GameConst::StartScene);
}
