#pragma once

#include <optional>
#include <string>

#include "Component.h"
#include "Rect.h"
#include "Visual.h"

namespace engine {

struct DrawItem;

// Base of everything drawn in the world by cameras (sprites, world text, particle
// bursts, skeletal figures). Drawn while enabled on an object active in the
// hierarchy; sorted by sorting layer, then sorting order, then hierarchy order.
// The render layer a camera selects is the object's GameObject::layer.
class Renderer : public Component, public detail::Visual {
public:
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    // World rectangle outside which nothing of this renderer shows (an item sliding
    // in under an edge is cut there); none draws everywhere. Reaches the platform
    // as DrawItem::clip.
    std::optional<Rect> clipRect;

    ~Renderer() override;
    int sortingLayerValue() const;
    detail::VisualKind visualKind() const final { return detail::VisualKind::Renderer; }

    // Fills what the platform needs (kind, resource, rect, colour...); false when
    // there is nothing to draw this frame. Geometry and sorting keys are the
    // draw list's.
    virtual bool FillDrawItem(DrawItem& item) const = 0;

protected:
    Renderer();

private:
    mutable std::string cachedLayerName_;
    mutable int cachedLayerValue_ = 0;
    mutable int cachedLayerGeneration_ = -1;
};

}  // namespace engine
