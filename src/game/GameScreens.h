#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "config/ActivityExcelProps.h"
#include "types/ItemEnums.h"

namespace engine {
class Component;
}
struct ActivityInfo;

// What the game manager asks of the screen side: the screen manager's scene loading
// behind the loading panel, the screens it opens, the HUD, start screen, shop and
// activity panel it refreshes, and the language manager's id. Every call is
// skipped when the screen (or manager) it needs does not exist, as the game does
// whenever a screen is closed.
//
// This base class is what runs with no screens at all (tools, board tests): it opens
// nothing and keeps the language id itself. The screen layer installs its own
// implementation when the screen manager wakes; tests install a stand-in in front
// of both.
class GameScreens {
public:
    virtual ~GameScreens() = default;

    // The installed stand-in, else the screens' implementation, else this base.
    static GameScreens& Get();
    // Installs a stand-in (not owned) in front of the screens; none removes it.
    static void Install(GameScreens* screens);
    // The screen layer's implementation (not owned), installed by the screen
    // manager; none removes it.
    static void InstallScreens(GameScreens* screens);

    // Loads the scene behind the loading panel and then calls `loaded`; false when
    // there is no screen manager to do it.
    virtual bool AsyncLoadScene(std::string_view sceneName, std::function<void()> loaded) {
        (void)sceneName;
        (void)loaded;
        return false;
    }

    virtual void OpenStartPanel() {}
    virtual void CloseStartPanel() {}
    virtual void OpenGamePanel() {}
    virtual void OpenWinPopUps() {}
    // The level popup in its failure view.
    virtual void OpenGameOverPopUps() {}
    // The revive offer of a lost level; false when none could be opened.
    virtual bool OpenReviewPopUps() { return false; }
    virtual void OpenEvaluatePopups() {}
    // The reward popup, given the record; none when it could not be opened. The
    // reward popup is not built yet, so this answers none and the record stays queued.
    virtual engine::Component* OpenGetActivityPopups(const std::shared_ptr<ActivityInfo>& info) {
        (void)info;
        return nullptr;
    }

    // The HUD.
    virtual bool HasGamePanel() const { return false; }
    virtual void RefreshGamePanel() {}
    // The HUD's obstacle counters. Without a HUD, clearing and counting are skipped,
    // and the score counts the obstacles the game manager saw destroyed in the level.
    virtual void UpdateClearObstacleShow() {}
    virtual void AddObstacleNum(ItemType itemType) { (void)itemType; }
    virtual int GetObstacleScore() const;
    // The HUD's wave counter ("2/ 5"), shown as each wave begins. Without a HUD:
    // skipped.
    virtual void UpdateWave(int curWaveNum, int maxWaveNum) {
        (void)curWaveNum;
        (void)maxWaveNum;
    }
    // The skill-card hand on the HUD: 1 per single card held, 2 per combined card.
    // Without a HUD there is no hand, so it adds nothing.
    virtual int GetCurSkillCardScore() const { return 0; }

    // The start screen and the shop.
    virtual void RefreshStartPanel() {}
    virtual void RefreshShopPanel() {}
    // The start screen's activity panel. Not built yet: skipped.
    virtual void UpdateBuffShow() {}
    virtual void UpdateActivityShow(ActivityType type) { (void)type; }

    // The language manager's languageId (-1: follow the device language). Without a
    // language manager the id is kept here, so a saved language survives a save.
    virtual int GetLanguageId() const { return languageId_; }
    virtual void SetLanguageId(int languageId) { languageId_ = languageId; }

protected:
    int languageId_ = -1;
};
