#pragma once

#include <string>

namespace app {

// The screens --open can show for a picture of them, without the buttons that lead
// there: "shop", "buy" (the rocket), "settings", "activity" (the quest's details),
// "reward" (the stage reward, due), "claimed" (it, claimed), "buffs" (the start screen with two
// boosts).
bool IsOpenableScreen(const std::string& name);
std::string OpenableScreenNames();
// Opens it on the running start screen; false (logged) when it cannot.
bool OpenScreenForPicture(const std::string& name);

}  // namespace app
