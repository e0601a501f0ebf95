/*
 * Writes the engine's shared frame-rate target when the component awakes.
 */
#include "GameSettings.h"

#include "engine/Time.h"

void GameSettings::Awake() {
    engine::Time::targetFrameRate = 60;
}
