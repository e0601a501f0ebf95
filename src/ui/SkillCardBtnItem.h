#pragma once

#include <map>

#include "config/PropItemInfo.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class StartPopups;

// One board-prop button of the level popup: the bag's count when the bag holds the
// prop (a tap picks it, a tick shows, a second tap unpicks it), else a plus sign
// that opens the buy popup.
class SkillCardBtnItem : public UIBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> SelectImage;
    engine::Ref<engine::Text> SkillNumTxt;
    engine::Ref<engine::Image> StateImg;
    int propID = 0;
    engine::Ref<engine::Button> selfBtn;
    const char* img_Gou = "Textures/UI/IconTick";
    const char* img_Plus = "Textures/UI/IconPlus";
    const std::map<int, PropItemInfo>* propDic = nullptr;
    engine::Ref<StartPopups> startPopups;
    bool isBuyBtn = false;
    bool isGou = false;

    void Awake() override;
    void Init(const std::map<int, PropItemInfo>& bag, StartPopups* popup);
    void RefreshView();
    void OnClick();

private:
    void Bind();
    bool bound_ = false;
};
