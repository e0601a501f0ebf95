#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Math.h"
#include "Rect.h"
#include "RenderTypes.h"

namespace engine {

class GameObject;
namespace detail {
struct DrawListAccess;
}

enum class DrawKind : std::uint8_t { Sprite, Text, Particles, UIImage, UIText };

enum class CameraClearFlags : std::uint8_t { SolidColor, Depth, Nothing };

// One thing to draw. Geometry: `rect` is the quad in the item's own space (for
// sprites around the sprite's pivot, for UI the RectTransform rectangle, for world
// text a zero rectangle at the text's anchor point); `screen` maps that space to
// screen pixels (origin bottom-left), `matrix` maps it to its pass's space (world
// units for a camera pass, screen pixels for the overlay pass).
struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    int pass = 0;                // index into DrawList::passes()
    std::uint64_t objectId = 0;  // GameObject::GetInstanceID of the drawn object

    // Sorting keys, in the order they decide within a pass: sorting layer, sorting
    // order (a UI item takes its canvas's), group (the canvas's hierarchy order, or
    // the renderer's own), hierarchy order (depth-first position in the scene), and
    // sub (component position on the object).
    int sortingLayer = 0;
    int sortingOrder = 0;
    int canvasSortingOrder = 0;  // UI items only
    int groupOrder = 0;
    int hierarchyOrder = 0;
    int subOrder = 0;
    int layer = 0;  // GameObject::layer, the render layer cameras select

    Matrix4x4 matrix;
    Matrix4x4 screen;
    Vector3 position;     // origin of the item's space in its pass's space
    float rotation = 0;   // degrees about z
    Vector2 scale{1, 1};  // x is negative when mirrored
    Rect rect;
    Color color;  // tint, canvas-group alpha included
    // World items only: the renderer's clipRect, in world units (the pass's space);
    // the platform draws none of the item outside it.
    std::optional<Rect> clip;

    std::string resource;  // sprite path, or particle effect name

    // Sprites and images.
    ImageType imageType = ImageType::Simple;
    bool flipX = false, flipY = false;
    bool preserveAspect = false;
    float border[4] = {0, 0, 0, 0};  // nine-slice borders in item units (left, bottom, right, top)
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Skeletal figures: the clip playing and its time in the current play-through.
    std::string animation;
    float animationTime = 0;

    // Text (fontSize in item units: canvas units for UI, world units for world text).
    std::string text;
    std::string font;  // empty: the platform's default font
    float fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    TextAlignment lineAlignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool wrap = false;
    bool bestFit = false;
    int bestFitMinSize = 0, bestFitMaxSize = 0;
    bool caret = false;  // a focused input field shows its caret after the text
    // A ring around the glyphs (width in item units; 0: none).
    Color textOutline{0, 0, 0, 0};
    float textOutlineWidth = 0;

    // Particle bursts: seconds since the burst began, its length, particle count,
    // particle size and speed in world units, and a seed for the burst's layout.
    float time = 0;
    float duration = 0;
    int count = 0;
    float startSize = 0;
    float startSpeed = 0;
    std::uint32_t seed = 0;
};

enum class DrawPassKind : std::uint8_t { Camera, Overlay };

// Camera passes come in camera depth order, then one overlay pass for the screen
// space canvases. Each pass's items are contiguous in the item list.
struct DrawPass {
    DrawPassKind kind = DrawPassKind::Overlay;
    int first = 0;
    int count = 0;
    Matrix4x4 worldToScreen;  // identity for the overlay pass
    CameraClearFlags clearFlags = CameraClearFlags::Nothing;
    Color backgroundColor = Color::black();
    float depth = 0;
    std::uint64_t cameraId = 0;
};

// Everything the platform draws for one frame, in drawing order (back to front).
// Built by the engine after the tweens each frame; read it through Current().
class DrawList {
public:
    static const DrawList& Current();

    std::span<const DrawItem> items() const { return {items_.data(), count_}; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const DrawItem& operator[](std::size_t i) const { return items_[i]; }
    const std::vector<DrawPass>& passes() const { return passes_; }
    int frame() const { return frame_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // First item drawn for the object, or none.
    const DrawItem* Find(const GameObject* object) const;
    // Position of that item in the list, or -1.
    int IndexOf(const GameObject* object) const;

private:
    friend class DrawListBuilder;
    friend struct detail::DrawListAccess;
    DrawItem& Append();

    std::vector<DrawItem> items_;  // reused from frame to frame; count_ are live
    std::size_t count_ = 0;
    std::vector<DrawPass> passes_;
    int frame_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
};

// The platform's drawing side: called with the finished list once per frame.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Draw(const DrawList& list) = 0;
};

// Builds the draw list in the engine's render phase and hands it to the renderer.
class DrawListBuilder {
public:
    // The renderer that receives each frame's list; none to only keep it.
    static void SetRenderer(IRenderer* renderer);
    static IRenderer* renderer();
    // Tools that never look at the picture may switch building off.
    static void SetEnabled(bool enabled);
    static bool enabled();
    // Builds the list now (outside the frame loop, for tools and tests).
    static const DrawList& Build();
};

}  // namespace engine
