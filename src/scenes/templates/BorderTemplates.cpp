#include "scenes/templates/BorderTemplates.h"

#include <string>

#include "board/GameBorder.h"
#include "board/Level.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kSolid = "Textures/Border/Solid";
// The piece is scaled by Level::kBorderSize and cells are 3 board units apart, so
// one cell spans this many piece units.
constexpr float kCell = 3.0f / Level::kBorderSize;
// Outside the real cells, in cells: the frame body, its cream rim, and the rim's
// darker edge at the outside of the rim. The corner sprites are drawn to the same
// numbers (Textures/Border/CornerOut*, CornerIn*).
constexpr float kFrame = 0.10f;
constexpr float kRim = 0.07f;
constexpr float kRimEdge = 0.015f;
// Pieces of a straight edge reach a little past their half so that two meet without
// a seam.
constexpr float kOverlap = 0.01f;
// Behind the cell backgrounds (-10): fills, then the frame bands, then the rims and
// corners over them.
constexpr int kInteriorOrder = -14;
constexpr int kFrameOrder = -13;
constexpr int kEdgeOrder = -12;

constexpr Color kEdgeColor{0.949f, 0.902f, 0.788f, 1};     // #F2E6C9
constexpr Color kRimEdgeColor{0.788f, 0.718f, 0.561f, 1};  // #C9B78F
constexpr Color kFrameColor{0.227f, 0.184f, 0.357f, 1};    // #3A2F5B

struct Bar {
    Vector2 centre;  // in cells, from the cell's centre
    Vector2 size;
};

engine::SpriteRenderer* AddRenderer(GameObject& go, const std::string& sprite, Color color,
                                    int order) {
    auto* r = go.AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    r->color = color;
    r->sortingOrder = order;
    return r;
}

void PlaceBar(GameObject& go, Bar bar) {
    go.transform()->localPosition = {bar.centre.x * kCell, bar.centre.y * kCell, 0};
    go.transform()->localScale = {bar.size.x * kCell, bar.size.y * kCell, 1};
}

// A bar under `parent`, which is itself a bar: its place is given in cells like the
// parent's and undone through the parent's scale.
void AddChildBar(GameObject& parent, const Bar& parentBar, const char* name, Bar bar, Color color,
                 int order) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->localPosition = {(bar.centre.x - parentBar.centre.x) / parentBar.size.x,
                                      (bar.centre.y - parentBar.centre.y) / parentBar.size.y, 0};
    go->transform()->localScale = {bar.size.x / parentBar.size.x, bar.size.y / parentBar.size.y, 1};
    AddRenderer(*go, kSolid, color, order);
}

// A band along half an edge: side 'T', 'B', 'L' or 'R'; half -1 (left or bottom) or
// +1; it lies outside the cell edge from `from` to `to` cells.
Bar HalfBand(char side, int half, float from, float to) {
    const float e = 0.5f + (from + to) / 2;
    const float w = to - from;
    const float len = 0.5f + kOverlap;
    const float along = 0.25f * static_cast<float>(half);
    switch (side) {
        case 'T':
            return {{along, e}, {len, w}};
        case 'B':
            return {{along, -e}, {len, w}};
        case 'L':
            return {{-e, along}, {w, len}};
        default:
            return {{e, along}, {w, len}};
    }
}

// A straight half edge of the outline: the frame body, then the rim and its edge.
void AddEdge(GameObject& group, char side, int half) {
    GameObject* go = GameObject::Create("line", group.transform());
    const Bar body = HalfBand(side, half, 0, kFrame);
    PlaceBar(*go, body);
    AddRenderer(*go, kSolid, kFrameColor, kFrameOrder);
    AddChildBar(*go, body, "rim", HalfBand(side, half, kFrame, kFrame + kRim - kRimEdge),
                kEdgeColor, kEdgeOrder);
    AddChildBar(*go, body, "rimEdge", HalfBand(side, half, kFrame + kRim - kRimEdge, kFrame + kRim),
                kRimEdgeColor, kEdgeOrder);
}

// The frame body alone along half an edge: outside a real cell, or inside a hole
// along its edge (`inside`).
void AddFrameBand(GameObject& group, const char* name, char side, int half, bool inside) {
    GameObject* go = GameObject::Create(name, group.transform());
    PlaceBar(*go, inside ? HalfBand(side, half, -kFrame, 0) : HalfBand(side, half, 0, kFrame));
    AddRenderer(*go, kSolid, kFrameColor, kFrameOrder);
}

// A corner sprite at the cell's centre; its pivot is the corner of the picture at the
// centre of the cell.
engine::SpriteRenderer* AddCornerSprite(GameObject& parent, const char* name,
                                        const std::string& sprite) {
    GameObject* go = GameObject::Create(name, parent.transform());
    go->transform()->localPosition = {0, 0, 0};
    return AddRenderer(*go, sprite, Color::white(), kEdgeOrder);
}

// Quarter names in the order of the corner enumerations: LeftTop, LeftBottom,
// RightTop, RightBottom.
constexpr const char* kQuarters[4] = {"LeftTop", "LeftBottom", "RightTop", "RightBottom"};

std::string CornerOut(int i) {
    return std::string("Textures/Border/CornerOut") + kQuarters[i];
}
std::string CornerIn(int i) {
    return std::string("Textures/Border/CornerIn") + kQuarters[i];
}

void BuildGameBorder(GameObject& root) {
    GameObject* line = GameObject::Create("Line", root.transform());
    // LineBorderType order: TopLeft, TopRight, RightTop, RightBottom, LeftTop,
    // LeftBottom, BottomLeft, BottomRight.
    const struct {
        char side;
        int half;
    } halves[8] = {{'T', -1}, {'T', 1},  {'R', 1},  {'R', -1},
                   {'L', 1},  {'L', -1}, {'B', -1}, {'B', 1}};
    for (const auto& h : halves)
        AddEdge(*line, h.side, h.half);

    // Corners: the rounded outer corner of a real cell; a hole shows the inner corner
    // ("In") instead, turning round its own corner (GameBorder::Show picks).
    GameObject* corner = GameObject::Create("Corner", root.transform());
    for (int i = 0; i < 4; ++i) {
        engine::SpriteRenderer* out = AddCornerSprite(*corner, "corner", CornerOut(i));
        AddCornerSprite(*out->gameObject(), GameBorder::kInnerCornerChild, CornerIn(i));
    }

    // Interior quarters: the frame body under the cell. LeftTop, LeftBottom,
    // RightTop, RightBottom.
    const int corners[4][2] = {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    GameObject* interior = GameObject::Create("Interior", root.transform());
    for (const auto& c : corners) {
        GameObject* go = GameObject::Create("fill", interior->transform());
        PlaceBar(*go, {{0.25f * static_cast<float>(c[0]), 0.25f * static_cast<float>(c[1])},
                       {0.5f + kOverlap, 0.5f + kOverlap}});
        AddRenderer(*go, kSolid, kFrameColor, kInteriorOrder);
    }

    // Out-corners: the frame at the corners of a hole (_N) and round the outer
    // corners of the real cells (_W), drawn as the corners they lie in.
    GameObject* kuang = GameObject::Create("kuang", root.transform());
    for (int i = 0; i < 4; ++i)
        AddCornerSprite(*kuang, "frameCornerN", CornerIn(i));
    for (int i = 0; i < 4; ++i)
        AddCornerSprite(*kuang, "frameCornerW", CornerOut(i));

    // Out-lines: the frame body along eight half edges, then the four wide ones
    // (TopLeft, TopRight, BottomLeft, BottomRight).
    GameObject* outLine = GameObject::Create("OutLine", root.transform());
    // TopLeft, TopRight, BottomLeft and BottomRight of these are a hole's.
    for (int i = 0; i < 8; ++i) {
        const bool holeSide = i < 2 || i > 5;
        AddFrameBand(*outLine, "frame", halves[i].side, halves[i].half, holeSide);
    }
    const struct {
        char side;
        int half;
    } wide[4] = {{'T', -1}, {'T', 1}, {'B', -1}, {'B', 1}};
    for (const auto& h : wide)
        AddFrameBand(*outLine, "frameWide", h.side, h.half, false);

    root.AddComponent<GameBorder>();
}

}  // namespace

void RegisterBorderTemplates() {
    engine::Resources::RegisterTemplate(GameBorder::kTemplatePath, BuildGameBorder);
}

}  // namespace scenes
