#include "LoadingScene.h"

#include "ads/AdManager.h"
#include "board/EditorLevelMgr.h"
#include "config/ResourcesMgr.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "game/ArchiveMgr.h"
#include "game/GameMgr.h"
#include "ui/LanguageMgr.h"
#include "ui/RewardedAd.h"
#include "ui/UILayers.h"
#include "ui/UIMgr.h"

namespace scenes {

namespace {
template <class T>
void CreateManager(const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<T>();
    engine::DontDestroyOnLoad(go);
}

// The UI root for the whole run: one overlay canvas laid out at the 1080x1920 design
// resolution (matching the width), its six layers and the screen manager, and the
// language manager beside it. Screens live under the canvas, so they survive scene
// loads. Pointer events need no scene object: every canvas takes them.
void BuildUIRoot() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 0;
    BuildUILayers(canvas->transform());
    canvas->AddComponent<UIMgr>();
    engine::DontDestroyOnLoad(canvas);
    CreateManager<LanguageMgr>("LanguageMgr");
}
// The shop's and the activities' rewarded videos play through the ad manager.
void InstallRewardedAds() {
    RewardedAd::Install([](RewardedAd::Callback done) {
        AdManager* ads = AdManager::Instance();
        if (!ads) {
            done(RewardedAdResult::Failed);
            return;
        }
        ads->ShowAd(AdPlayType::Reward, [done](AdResultType result) {
            switch (result) {
                case AdResultType::Play:
                    done(RewardedAdResult::Play);
                    break;
                case AdResultType::Reward:
                    done(RewardedAdResult::Reward);
                    break;
                case AdResultType::Skipped:
                    done(RewardedAdResult::Skipped);
                    break;
                default:
                    done(RewardedAdResult::Failed);
                    break;
            }
        });
    });
}

}  // namespace

void BuildLoadingScene() {
    engine::Time::targetFrameRate = 60;
    engine::GameObject::Create("Loading");
    // The tables load first: everything after reads them.
    CreateManager<ResourcesMgr>("ResourcesMgr");
    CreateManager<EditorLevelMgr>("EditorLevelMgr");
    // The save is read before the game manager copies it on its first frame.
    CreateManager<ArchiveMgr>("ArchiveMgr");
    CreateManager<GameMgr>("GameMgr");
    CreateManager<AdManager>("AdManager");
    InstallRewardedAds();
    BuildUIRoot();
}

}  // namespace scenes
