#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The beam of a colour ball (template "Effect/BallEffect"): a strip of unit length
// stretched from StartTr to EndTr. The board's colour ball and the balls of the skill
// cards both use it. The beam grows from the ball to its target, holds, and fades out
// as the hit it shows lands (`hitSeconds` after Init); the sparkle at its end lights
// when the beam arrives.
class BallEffect : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Effect/BallEffect";

    engine::Ref<engine::Transform> StartTr;
    engine::Ref<engine::Transform> EndTr;
    // The stretched picture: a vertical strip of unit length with its pivot at its
    // foot.
    engine::Ref<engine::Transform> effect;
    // Follow the two ends every frame.
    bool isChange = true;
    bool isCard = false;
    // Game seconds from Init to the hit the beam shows.
    float hitSeconds = 0.5f;
    static constexpr float kGrowSeconds = 0.18f;
    static constexpr float kFadeSeconds = 0.15f;

    // Places the two ends at these world positions and stretches the strip.
    void Init(engine::Vector3 startPos, engine::Vector3 endPos, bool isCard);
    // Puts the strip at StartTr, pointing at EndTr, as long as the distance between
    // them. The length is measured in the strip's parent space, so the beam reaches
    // its end at whatever scale the beam object is made.
    void Change();

    void Update() override;

    // How far the beam has grown (0 to 1) and how opaque it is (0 to 1), by its age.
    static float GrowAt(float age, float hitSeconds);
    static float OpacityAt(float age, float hitSeconds);

private:
    void ApplyLook();
    float age_ = 0;
    float baseAlpha_ = 1;
};
