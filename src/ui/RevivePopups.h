#pragma once

#include "engine/Object.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The revive offer of a lost level: the lives back for gold (300, doubling with
// each gold revive of the same start) or three lives for a watched rewarded ad
// while today's ad revives last. Closing it shows the level's failure view. Short
// of gold, the shop opens and brings this offer back when it closes. A revive
// always starts the game's time again.
class RevivePopups : public UIBase {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Button> goldBtn;
    engine::Ref<engine::Text> surtimeNumTxt;
    int consumeGold = 300;

    static constexpr int kAdLives = 3;
    static constexpr float kGoldButtonLift = 130;
    // Language texts: title, the question, the ad and gold captions, "剩余次数".
    static constexpr int kTitleId = 34, kAskId = 35, kAdId = 36, kGoldId = 37, kLeftId = 601;

    void Awake() override;
    void Start() override;
    void updateLanguage(const std::string& data) override;

    void CloseBtnOnclick();
    void AdBtnOnclick();
    void GoldBtnOnclick();
    int Price() const;

private:
    void Resume(int lives);
    bool done_ = false;
    bool adPending_ = false;
};
