#pragma once

#include <string>
#include <vector>

#include "board/LevelEditorData.h"
#include "engine/Object.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Text;
class Transform;
}  // namespace engine

class SkillCardBtnItem;

// The level popup. Start view: the level's waves as icons, the board props to take
// along and the start button (which spends energy, or, without energy, shows the
// empty energy meter and offers the shop). Failure view of a lost level: the wave
// progress reached and a restart without props.
class StartPopups : public ViewBase {
public:
    engine::Ref<engine::Transform> startBtnTr;
    engine::Ref<engine::Button> startBtn;
    engine::Ref<engine::Transform> reStartBtnTr;
    engine::Ref<engine::Button> reStartBtn;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::Transform> centrebgTr;
    engine::Ref<engine::Transform> WaveShowTr;
    engine::Ref<engine::Transform> upTr;
    engine::Ref<engine::Canvas> tempCanvas;
    const char* img_WaveShow = "Textures/UI/WaveFill";
    std::vector<engine::Ref<SkillCardBtnItem>> SkillList;
    std::vector<WaveInfo> waveInfos;
    bool isStartPopups = true;
    std::vector<int> useProp;

    // The energy warning under the start button ("bg/noEngry"), shown after a start
    // without energy; its button opens the shop.
    engine::Ref<engine::Transform> noEngryTr;

    // Language texts: failure title, level, start, restart, props, waves, no energy,
    // the shop.
    static constexpr int kFailId = 13, kLevelId = 15, kStartId = 16, kRestartId = 14, kPropsId = 17,
                         kWavesId = 18, kNoEngryId = 600, kToShopId = 23;
    static constexpr int kTopBarOrder = 10;
    // The HUD's "Wave" caption, before the wave reached in the failure view.
    static constexpr int kWaveTextId = 21;

    void InitView() override;
    void OpenView() override;
    void RefreshView() override;
    void CloseView() override;
    void OnDisable() override;
    void updateLanguage(const std::string& data) override;

    void ChangeView(bool isStart);
    void StartBtnOnClick();
    void ReStartBtnOnClick();
    void AddUseProp(int id);
    void RemoveUseProp(int id);
    void RefreshBuyPopus(SkillCardBtnItem* item);
    bool IsPicked(int id) const;

    // The wave progress of the failure view (0..1).
    float WaveFill() const;

private:
    void ShowWaves();
    void CloseBtnOnClick();
    void AddTopBarLayer();
    void DropTopBarLayer();
    bool leaving_ = false;
};
