#pragma once

namespace scenes {

// The start screen, the level popup and its wave icon.
void RegisterStartTemplates();
// The win, revive, pause and rating popups.
void RegisterPopupTemplates();
// The desktop ad network's full-screen ad panel.
void RegisterAdTemplates();

}  // namespace scenes
