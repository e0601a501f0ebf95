#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "config/ActivityExcelProps.h"

namespace engine {
class Component;
}
enum class ItemType : std::int32_t;
struct ActivityInfo;

// What the game manager asks of the screen side: the screen manager's scene loading
// behind the loading panel, the screens it opens, the HUD, start screen, shop and
// activity panel it refreshes, and the language manager's id. Every call is
// skipped when the screen (or manager) it needs does not exist, as the game does
// whenever a screen is closed.
//
// This class reaches the screens through UIMgr and LanguageMgr. Screens that the
// screen layer does not have yet are marked "not built yet" below; those calls are
// skipped until they come. Tests install a subclass to stand in for the screens.
class GameScreens {
public:
    virtual ~GameScreens() = default;

    // The installed stand-in, or the screens themselves.
    static GameScreens& Get();
    // Installs `screens` (not owned); none restores the screens themselves.
    static void Install(GameScreens* screens);

    // Loads the scene behind the loading panel and then calls `loaded`; false when
    // there is no screen manager to do it.
    virtual bool AsyncLoadScene(std::string_view sceneName, std::function<void()> loaded);

    virtual void OpenStartPanel();
    virtual void CloseStartPanel();
    virtual void OpenGamePanel();
    virtual void OpenWinPopUps();
    // The level popup in its failure view. Not built yet: skipped.
    virtual void OpenGameOverPopUps() {}
    virtual void OpenEvaluatePopups();
    // The reward popup, given the record; none when it could not be opened. The
    // reward popup is not built yet, so this answers none and the record stays queued.
    virtual engine::Component* OpenGetActivityPopups(const std::shared_ptr<ActivityInfo>& info) {
        (void)info;
        return nullptr;
    }

    // The HUD.
    virtual bool HasGamePanel() const;
    virtual void RefreshGamePanel();
    // The HUD's obstacle counter is not built yet: clearing and counting are skipped,
    // and the score counts the obstacles the game manager saw destroyed in the level.
    virtual void UpdateClearObstacleShow() {}
    virtual void AddObstacleNum(ItemType itemType) { (void)itemType; }
    virtual int GetObstacleScore() const;
    // The skill-card hand on the HUD: 1 per single card held, 2 per combined card.
    // The hand does not hold its cards yet, so it adds nothing.
    virtual int GetCurSkillCardScore() const { return 0; }

    // The start screen and the shop.
    virtual void RefreshStartPanel();
    virtual void RefreshShopPanel();
    // The start screen's activity panel. Not built yet: skipped.
    virtual void UpdateBuffShow() {}
    virtual void UpdateActivityShow(ActivityType type) { (void)type; }

    // The language manager's languageId (-1: follow the device language). Without a
    // language manager the id is kept here, so a saved language survives a save.
    virtual int GetLanguageId() const;
    virtual void SetLanguageId(int languageId);

private:
    int languageId_ = -1;
};
