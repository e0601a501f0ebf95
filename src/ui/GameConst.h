/*
 * Collects compile-time strings that name scenes, UI templates and colours, so callers share one
 * spelling of each. StartPanel, for example, passes GameScene to the game manager when its button
 * starts a level. Nothing here is checked when compiling: a changed value has to be changed
 * wherever the same text is registered too.
 */
#pragma once

// Scene names, UI template paths (relative to "Prefabs/UI/", the folder the
// resource manager's getUI reads) and the HTML colours of lanes and attackers.
struct GameConst {
    // These must equal the names given to SceneManager::RegisterScene in scenes::RegisterAll,
    // letter case included: "Loading" and "Start" are capitalised, "game" is not.
    static constexpr const char* LoadingScene = "Loading";
    static constexpr const char* StartScene = "Start";
    static constexpr const char* GameScene = "game";

    // The values carry neither the folder prefix nor a leading slash: "EntityBar/HpBarEnemy" is
    // read as "Prefabs/UI/EntityBar/HpBarEnemy".
    static constexpr const char* PATH_UI_HpBarEnemy = "EntityBar/HpBarEnemy";
    static constexpr const char* PATH_UI_HpBarBoss = "EntityBar/HpBarBoss";
    static constexpr const char* PATH_UI_StartPopups = "startPanel/StartPopups";
    static constexpr const char* PATH_UI_StartPanel = "startPanel/startPanel";
    static constexpr const char* PATH_UI_StartPopups_WaveImage = "startPanel/WaveImage";
    static constexpr const char* PATH_UI_Sprite_WaveImage_Normal = "icon_xiaoguai1";
    static constexpr const char* PATH_UI_Sprite_WaveImage_Boss = "icon_xiaoguai2";
    static constexpr const char* PATH_UI_WinPopups = "winPopups";
    static constexpr const char* PATH_UI_GamePanel = "gamePanel/gamePanel";
    static constexpr const char* PATH_UI_GamePanel_ObstacleItem = "gamePanel/obstacleItem";
    static constexpr const char* PATH_UI_PausePopups = "pausePopups";
    static constexpr const char* PATH_UI_SettingPopups = "settingPopups";
    static constexpr const char* PATH_UI_EvaluatePopups = "evaluatePopups";
    static constexpr const char* PATH_UI_RevivePopups = "ReviewPopups";
    static constexpr const char* PATH_UI_ActivityPopups = "startPanel/activity/activityPopups";
    static constexpr const char* PATH_UI_ActivityGetPopups =
        "startPanel/activity/activityGetPopups";
    static constexpr const char* PATH_UI_ActivityAwardPropItem =
        "startPanel/activity/awardPropItem";
    static constexpr const char* PATH_UI_BuffPropShowItem = "startPanel/activity/BuffPropShowItem";
    static constexpr const char* PATH_UI_ShopPanel = "shopPanel/shopPanel";
    static constexpr const char* PATH_UI_BuyPopups = "shopPanel/buyPopups";
    static constexpr const char* PATH_UI_GuideView = "NoviceGuidePanel";
    static constexpr const char* PATH_UI_Loading = "loadingPanel";

    // Six hex digits after "#", two per channel and no alpha: "#FF5012" is red 255, green 80, blue
    // 18. UIBase::HexToColor takes this form.
    static constexpr const char* red = "#FF5012";
    static constexpr const char* yellow = "#F4FF12";
    static constexpr const char* blue = "#12FFE6";
    static constexpr const char* green = "#12FF19";
    static constexpr const char* slowlyBlue = "#0087FF";

    static constexpr const char* Level = "Level";
};
