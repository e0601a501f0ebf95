#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

// The activity details popup, the reward popup, an awarded prop and a boost item,
// under "Prefabs/UI/startPanel/activity/".
void RegisterActivityTemplates();

// The start screen's activity column "activity" (stage, win streak, quest, boosts)
// with its ActivityPanel, placed at the screen's left edge.
engine::GameObject* BuildActivityColumn(engine::GameObject& startPanel);

}  // namespace scenes
