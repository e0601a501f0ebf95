#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

class EvaluatePopups;

// One star of the rating popup: lit or unlit, and a button that rates with it.
class EvaluateStar : public engine::Component {
public:
    engine::Ref<engine::Transform> lightImageTr;
    engine::Ref<engine::Transform> unLightImageTr;
    engine::Ref<engine::Button> star;
    int starNum = 0;
    bool isLight = false;
    engine::Ref<EvaluatePopups> evaluatePopups;

    void Init(int _starNum, EvaluatePopups* _evaluatePopups);
    void SetIsLight(bool _isLight);
};

// The rating prompt: five stars; a tap lights the stars up to it, sets whether the
// prompt may come back (3 or 4 stars: yes) and closes half a second later.
class EvaluatePopups : public ViewBase {
public:
    engine::Ref<engine::Button> closeBtn;
    std::vector<engine::Ref<engine::Transform>> evaluateStarTrList;
    std::map<int, engine::Ref<EvaluateStar>> evaluateStarDic;
    int starLightNum = 0;

    static constexpr float kCloseDelay = 0.5f;
    static constexpr int kTitleId = 47, kAskId = 48;

    void InitView() override;
    void RefreshView() override;
    void updateLanguage(const std::string& data) override;

    void SetLigheShow(int _starLightNum);
    void DelayDestory();

private:
    bool rated_ = false;
};
