#pragma once

#include <string>
#include <vector>

#include "Component.h"

namespace engine {

// Shows `frames` in turn on the object's SpriteRenderer, each for `frameSeconds` of
// scaled game time (so it stands still while the game is paused). With fewer than
// two frames it leaves the sprite alone.
class SpriteFlipbook : public Component {
public:
    std::vector<std::string> frames;
    float frameSeconds = 0.3f;

    void Update() override;
    // Shows `sprite` instead for `seconds` of game time (a hit flash); then the
    // cycle goes on, or the sprite shown before comes back.
    void ShowFor(const std::string& sprite, float seconds);
    // The frame shown now.
    int currentFrame() const { return current_; }

private:
    float time_ = 0;
    int current_ = 0;
    float holdLeft_ = 0;
    std::string beforeHold_;
};

}  // namespace engine
