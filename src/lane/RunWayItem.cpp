/*
 * Gives a lane its number and colour, then hands the lane to its spawner. The fields are set first
 * because SetRunWayColor reads runWayType.
 */
#include "lane/RunWayItem.h"

#include "engine/Log.h"
#include "engine/Math.h"
#include "lane/AttackerSpawner.h"

namespace {
// The strip shows the tint faintly so the attackers stay readable on it.
constexpr float kStripAlpha = 0.18f;
}  // namespace

void RunWayItem::Init(RunWayType type, int Id) {
    runWayId = Id;
    runWayType = type;
    SetRunWayColor();
    if (AttackerSpawner* spawner = attackerSpawner.get()) {
        spawner->Init(this);
    } else {
        engine::Log::Error("RunWayItem: lane " + std::to_string(Id) + " has no spawner");
    }
}

void RunWayItem::SetRunWayColor() {
    engine::SpriteRenderer* image = runWayImage.get();
    // Falls back to a renderer on the lane's own object when the template set none.
    if (!image) image = GetComponent<engine::SpriteRenderer>();
    if (!image) return;
    // A tint that does not parse leaves the strip's colour unchanged.
    if (auto tint = engine::Color::FromHtml(RunWayTint(runWayType))) {
        engine::Color c = *tint;
        c.a = kStripAlpha;
        image->color = c;
    }
}
