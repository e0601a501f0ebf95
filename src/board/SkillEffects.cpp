/*
 * Maps a cube colour to the tint used for drawing effects.
 */
#include "board/SkillEffects.h"

engine::Color EffectColorOf(ItemColor color) {
    const char* html = nullptr;
    switch (color) {
        case ItemColor::Green:
            html = "#3CCB5A";
            break;
        case ItemColor::Blue:
            html = "#2F8CFF";
            break;
        case ItemColor::Red:
            html = "#FF4D4D";
            break;
        case ItemColor::Yellow:
            html = "#FFD23F";
            break;
        case ItemColor::None:
            break;
    }
    if (!html) return engine::Color::white();
    // White also covers a string that fails to parse, so the caller gets a usable colour either
    // way.
    return engine::Color::FromHtml(html).value_or(engine::Color::white());
}
