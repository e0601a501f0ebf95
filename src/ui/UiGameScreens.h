#pragma once

#include "game/GameScreens.h"

// The game manager's view of the screens, answered by the screen manager and the
// language manager. The screen manager installs it when it wakes.
class UiGameScreens : public GameScreens {
public:
    static UiGameScreens& Instance();

    bool AsyncLoadScene(std::string_view sceneName, std::function<void()> loaded) override;

    void OpenStartPanel() override;
    void CloseStartPanel() override;
    void OpenGamePanel() override;
    void OpenWinPopUps() override;
    void OpenGameOverPopUps() override;
    bool OpenReviewPopUps() override;
    void OpenEvaluatePopups() override;

    bool HasGamePanel() const override;
    void RefreshGamePanel() override;
    void UpdateClearObstacleShow() override;
    void AddObstacleNum(ItemType itemType) override;
    int GetObstacleScore() const override;
    void UpdateWave(int curWaveNum, int maxWaveNum) override;
    int GetCurSkillCardScore() const override;

    void RefreshStartPanel() override;
    void RefreshShopPanel() override;
    void UpdateBuffShow() override;
    void UpdateActivityShow(ActivityType type) override;
    engine::Component* OpenGetActivityPopups(const std::shared_ptr<ActivityInfo>& info) override;

    int GetLanguageId() const override;
    void SetLanguageId(int languageId) override;
};
