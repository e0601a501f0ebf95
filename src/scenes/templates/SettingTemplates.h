#pragma once

namespace scenes {

// The settings popup "settingPopups": music and sound switches, the language list,
// the quit button.
void RegisterSettingTemplates();

}  // namespace scenes
