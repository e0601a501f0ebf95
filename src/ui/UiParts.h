#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

// Small lookups shared by the screens' widgets.
namespace uiparts {

// The component T on the object at `path` under `root`; none (logged with the
// screen's name) when the object or the component is missing.
template <class T>
T* Find(engine::Transform* root, const char* path, std::string_view screen) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    T* part = t ? t->gameObject()->template GetComponent<T>() : nullptr;
    if (!part) engine::Log::Error(std::string(screen) + ": missing " + path);
    return part;
}

// The object at `path`; none (logged with the screen's name) when missing.
inline engine::Transform* FindTr(engine::Transform* root, const char* path,
                                 std::string_view screen) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) engine::Log::Error(std::string(screen) + ": missing " + path);
    return t;
}

inline engine::GameObject* FindObject(engine::Transform* root, const char* path,
                                      std::string_view screen) {
    engine::Transform* t = FindTr(root, path, screen);
    return t ? t->gameObject() : nullptr;
}

// `text` with every "d%" replaced by the number.
std::string ReplaceNumber(std::string text, int number);

// The language text `id`, or empty without a language manager.
std::string Txt(int id);

// A duration in the current language ("1h 0m 0s", "1小时0分0秒"): the language texts
// kTimeDaysId, kTimeHoursId and kTimeMinutesId are its patterns, with {d}, {h}, {m}
// and {s} for the numbers; the days pattern when there are days, the hours pattern
// when there are hours, the minutes pattern otherwise. Without the texts (no
// language manager yet) the unit letters of GameDataUtils::getTimeStr.
inline constexpr int kTimeDaysId = 456;
inline constexpr int kTimeHoursId = 457;
inline constexpr int kTimeMinutesId = 458;
std::string TimeStr(int seconds);

// score x 1.3 rounded up (the ceiling), worked out in whole numbers as
// score x 13 / 10: 100 pays 130, 179 pays 233.
inline int AdGold(int score) {
    return score > 0 ? (score * 13 + 9) / 10 : score * 13 / 10;
}

}  // namespace uiparts
