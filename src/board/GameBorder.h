#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"

class Cell;

// Sprite indices within the groups of a border piece.
enum class LineBorderType : std::int32_t {
    LBT_TopLeft = 0,
    LBT_TopRight = 1,
    LBT_RightTop = 2,
    LBT_RightBottom = 3,
    LBT_LeftTop = 4,
    LBT_LeftBottom = 5,
    LBT_BottomLeft = 6,
    LBT_BottomRight = 7,
};
enum class CornerBorderType : std::int32_t {
    CBT_LeftTop = 0,
    CBT_LeftBottom = 1,
    CBT_RightTop = 2,
    CBT_RightBottom = 3,
};
enum class InteriorBorderType : std::int32_t {
    IBT_LeftTop = 0,
    IBT_LeftBottom = 1,
    IBT_RightTop = 2,
    IBT_RightBottom = 3,
};
enum class OutLineBorderType : std::int32_t {
    OLBT_TopLeft = 0,
    OLBT_TopRight = 1,
    OLBT_RightTop = 2,
    OLBT_RightBottom = 3,
    OLBT_LeftTop = 4,
    OLBT_LeftBottom = 5,
    OLBT_BottomLeft = 6,
    OLBT_BottomRight = 7,
    OLBT_TopLeft_W = 8,
    OLBT_TopRight_W = 9,
    OLBT_BottomLeft_W = 10,
    OLBT_BottomRight_W = 11,
};
enum class OutCornerBorderType : std::int32_t {
    OCBT_LeftTop_N = 0,
    OCBT_LeftBottom_N = 1,
    OCBT_RightTop_N = 2,
    OCBT_RightBottom_N = 3,
    OCBT_LeftTop_W = 4,
    OCBT_LeftBottom_W = 5,
    OCBT_RightTop_W = 6,
    OCBT_RightBottom_W = 7,
};

// What the outline of one cell depends on: whether the cell is a hole, whether each
// of its eight neighbours is open (off the board or a hole), and the top and bottom rows.
struct BorderNeighbourhood {
    bool hole = false;
    bool U = false, D = false, L = false, R = false;
    bool UL = false, DL = false, UR = false, DR = false;
    bool top = false, bottom = false;
};

// The pieces shown for a neighbourhood, one bit per sprite index of each group.
struct BorderPieces {
    std::uint32_t line = 0;
    std::uint32_t corner = 0;
    std::uint32_t interior = 0;
    std::uint32_t outLine = 0;
    std::uint32_t outCorner = 0;
    bool operator==(const BorderPieces&) const = default;
};

BorderPieces ComputeBorderPieces(const BorderNeighbourhood& n);
// The neighbourhood of a board cell; a cell holding no item is not a hole.
BorderNeighbourhood NeighbourhoodOf(const Cell& cell);

// One cell's outline piece: five groups of sprites, all hidden at creation.
class GameBorder : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Border/GameBorder (1)";
    // The child of a corner sprite drawn instead of it in a hole: the outline turns
    // round the hole's corner there rather than round the cell's.
    static constexpr const char* kInnerCornerChild = "In";

    Cell* master = nullptr;
    std::vector<engine::Ref<engine::SpriteRenderer>> GO_LineArrs;
    std::vector<engine::Ref<engine::SpriteRenderer>> GO_CornerArrs;
    std::vector<engine::Ref<engine::SpriteRenderer>> GO_InteriorArrs;
    std::vector<engine::Ref<engine::SpriteRenderer>> GO_OutCornerArrs;
    std::vector<engine::Ref<engine::SpriteRenderer>> GO_OutLineArrs;

    void Awake() override;

    void SetActiveByLBT(LineBorderType lbt, bool active);
    void SetActiveByCBT(CornerBorderType cbt, bool active);
    void SetActiveByIBT(InteriorBorderType ibt, bool active);
    void SetActiveByOLBT(OutLineBorderType olbt, bool active);
    void SetActiveByOCBT(OutCornerBorderType ocbt, bool active);
    void hideAll_OCBT_N();
    // Shows exactly the pieces given; the corners of a hole in their inner form.
    void Show(const BorderPieces& pieces, bool hole = false);
};
