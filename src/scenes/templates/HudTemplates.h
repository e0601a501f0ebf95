#pragma once

namespace scenes {

// The HUD's templates: the screen "gamePanel/gamePanel" with its top bar, hint
// banner, arrow and the hand; one obstacle counter "gamePanel/obstacleItem"; one
// card stack "skillcardItem"; and the card object "card" that fires its cards.
void RegisterHudTemplates();

// Layout of the HUD at the 1080x1920 design resolution (canvas units from the
// screen's centre): the top bar over the strip above the lane field, the hand under
// the board.
struct HudLayout {
    static constexpr float kTopBarY = 872;
    static constexpr float kTopBarWidth = 1060;
    static constexpr float kTopBarHeight = 168;
    static constexpr float kHandY = -866;
    static constexpr float kHandHeight = 176;
    static constexpr float kStackSpacing = 118;
    static constexpr float kStackPadding = 8;
    static constexpr float kObstacleSpacing = 83;
    static constexpr float kTipsY = 734;
    static constexpr float kArrowY = -728;
};

}  // namespace scenes
