/*
 * Draws the outline around board cells by switching ready-made sprites on and off. NeighbourhoodOf
 * reads from a cell which sides are open, ComputeBorderPieces turns that into bit masks without
 * touching the scene, and GameBorder::Show applies the masks to its sprite groups. A bit position
 * in a mask, an enum value and an index in a group are the same number, so all three must change
 * together. Awake fills the groups and has to run before Show, which otherwise finds them empty
 * and changes nothing.
 */
#include "board/GameBorder.h"

#include "board/Cell.h"
#include "board/Direction.h"
#include "board/items/Item.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

template <class E>
std::uint32_t Bit(E e) {
    return 1u << static_cast<std::uint32_t>(e);
}

// Fills `out` with the renderers under the named child, hiding each one. A child without a
// renderer is skipped and takes no index, so the order of the rendered children must match the
// enum of that group. If the group is missing, the list stays empty.
void Collect(engine::Transform* root, const char* child,
             std::vector<engine::Ref<engine::SpriteRenderer>>& out) {
    out.clear();
    engine::Transform* group = root->Find(child);
    if (!group) return;
    for (int i = 0; i < group->childCount(); ++i) {
        engine::Transform* t = group->GetChild(i);
        if (auto* r = t->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            t->gameObject()->SetActive(false);
            out.emplace_back(r);
        }
    }
}

void SetAt(std::vector<engine::Ref<engine::SpriteRenderer>>& arr, int index, bool active) {
    // An index past the group is ignored, so a group may hold fewer sprites than its enum has
    // values.
    if (index < 0 || index >= static_cast<int>(arr.size())) return;
    // The whole sprite object, so that a piece drawn in two parts shows as one.
    if (engine::SpriteRenderer* r = arr[index].get()) r->gameObject()->SetActive(active);
}

void ShowGroup(std::vector<engine::Ref<engine::SpriteRenderer>>& arr, std::uint32_t bits) {
    // Each index is set, on or off, so nothing of an earlier look stays behind.
    for (int i = 0; i < static_cast<int>(arr.size()); ++i)
        SetAt(arr, i, (bits >> i) & 1u);
}

bool IsHole(const Cell* cell) {
    const Item* item = cell ? cell->Item() : nullptr;
    return item && item->GetItemType() == ItemType::Blank;
}

}  // namespace

BorderPieces ComputeBorderPieces(const BorderNeighbourhood& n) {
    const bool h = n.hole;
    // In the top row the side above and both upper diagonals count as open whatever the cell
    // reported, and likewise below in the bottom row. Example: a filled top-row cell with every
    // other neighbour closed gets line bits 0 and 1, all four interior bits, outLine bits 8 and 9,
    // and no corner.
    const bool U = n.U || n.top, D = n.D || n.bottom;
    const bool UL = n.UL || n.top, UR = n.UR || n.top;
    const bool DL = n.DL || n.bottom, DR = n.DR || n.bottom;
    const bool L = n.L, R = n.R;
    BorderPieces p;
    using C = CornerBorderType;
    // A filled cell has a corner where two adjoining sides are both open. A hole has one where
    // both sides and the diagonal between them are closed, so a lone hole among filled cells gets
    // all four.
    if ((h && !U && !L && !UL) || (!h && U && L)) p.corner |= Bit(C::CBT_LeftTop);
    if ((h && !D && !L && !DL) || (!h && D && L)) p.corner |= Bit(C::CBT_LeftBottom);
    if ((h && !U && !R && !UR) || (!h && U && R)) p.corner |= Bit(C::CBT_RightTop);
    if ((h && !D && !R && !DR) || (!h && D && R)) p.corner |= Bit(C::CBT_RightBottom);

    using I = InteriorBorderType;
    // A filled cell with closed sides already gets its interior pieces from the first two terms,
    // so this flag makes a difference only for holes.
    const bool closedSides = !U && !D && !L && !R;
    if ((!h && !L) || (!h && !U) || (closedSides && !UL && !DR)) p.interior |= Bit(I::IBT_LeftTop);
    if ((!h && !D) || (!h && !L) || (closedSides && !DL && !UR))
        p.interior |= Bit(I::IBT_LeftBottom);
    if ((!h && !U) || (!h && !R) || (closedSides && !UL && !UR)) p.interior |= Bit(I::IBT_RightTop);
    if ((!h && !D) || (!h && !R) || (closedSides && !UL && !DR))
        p.interior |= Bit(I::IBT_RightBottom);

    using Ln = LineBorderType;
    // A line half needs its side open, the adjoining side closed and the diagonal open, meaning
    // that the edge runs straight on past the neighbour.
    if (!h && U && !L && UL) p.line |= Bit(Ln::LBT_TopLeft);
    if (!h && U && !R && UR) p.line |= Bit(Ln::LBT_TopRight);
    if (!h && !U && R && UR) p.line |= Bit(Ln::LBT_RightTop);
    if (!h && !D && R && DR) p.line |= Bit(Ln::LBT_RightBottom);
    if (!h && !U && L && UL) p.line |= Bit(Ln::LBT_LeftTop);
    if (!h && !D && L && DL) p.line |= Bit(Ln::LBT_LeftBottom);
    if (!h && D && !L && DL) p.line |= Bit(Ln::LBT_BottomLeft);
    if (!h && D && !R && DR) p.line |= Bit(Ln::LBT_BottomRight);

    using OC = OutCornerBorderType;
    // The _N pieces belong to holes and the _W pieces to filled cells, so one cell never shows
    // both kinds.
    if (h && !U && !L) p.outCorner |= Bit(OC::OCBT_LeftTop_N);
    if (h && !D && !L) p.outCorner |= Bit(OC::OCBT_LeftBottom_N);
    if (h && !U && !R) p.outCorner |= Bit(OC::OCBT_RightTop_N);
    if (h && !D && !R) p.outCorner |= Bit(OC::OCBT_RightBottom_N);
    if (!h && U && L && UL) p.outCorner |= Bit(OC::OCBT_LeftTop_W);
    if (!h && D && L && DL) p.outCorner |= Bit(OC::OCBT_LeftBottom_W);
    if (!h && U && R && UR) p.outCorner |= Bit(OC::OCBT_RightTop_W);
    if (!h && D && R && DR) p.outCorner |= Bit(OC::OCBT_RightBottom_W);

    using OL = OutLineBorderType;
    if (h && !U && L && !UL) p.outLine |= Bit(OL::OLBT_TopLeft);
    if (h && !U && R && !UR) p.outLine |= Bit(OL::OLBT_TopRight);
    if (!h && !U && R && (UR || DR)) p.outLine |= Bit(OL::OLBT_RightTop);
    if (!h && !D && R && (DR || UR || U)) p.outLine |= Bit(OL::OLBT_RightBottom);
    if (!h && !U && L && (UL || DL)) p.outLine |= Bit(OL::OLBT_LeftTop);
    if (!h && !D && L) p.outLine |= Bit(OL::OLBT_LeftBottom);
    if (h && !D && L && !DL) p.outLine |= Bit(OL::OLBT_BottomLeft);
    if (h && !D && R && !DR) p.outLine |= Bit(OL::OLBT_BottomRight);
    // With the diagonal closed the edge turns here, and this piece appears where line 'TopLeft'
    // does not. The top row needs the raw `n.top`: UL counts as open there, so the second term
    // cannot hold.
    if ((!h && !L && n.top) || (!h && U && !L && !UL)) p.outLine |= Bit(OL::OLBT_TopLeft_W);
    if ((!h && !R && n.top) || (!h && U && !R && !UR)) p.outLine |= Bit(OL::OLBT_TopRight_W);
    if ((!h && !L && n.bottom) || (!h && D && !L && !DL)) p.outLine |= Bit(OL::OLBT_BottomLeft_W);
    if ((!h && !R && n.bottom) || (!h && D && !R && !DR && (L || DL)))
        p.outLine |= Bit(OL::OLBT_BottomRight_W);
    return p;
}

BorderNeighbourhood NeighbourhoodOf(const Cell& cell) {
    BorderNeighbourhood n;
    n.hole = IsHole(&cell);
    n.U = cell.isEmptyType(Direction::Up);
    n.D = cell.isEmptyType(Direction::Down);
    n.L = cell.isEmptyType(Direction::Left);
    n.R = cell.isEmptyType(Direction::Right);
    n.UL = cell.isEmptyType(Direction::UpLeft);
    n.DL = cell.isEmptyType(Direction::DownLeft);
    n.UR = cell.isEmptyType(Direction::UpRight);
    n.DR = cell.isEmptyType(Direction::DownRight);
    // Rows are numbered from 0 at the bottom to 7 at the top.
    n.top = cell.Y == 7;
    n.bottom = cell.Y == 0;
    return n;
}

void GameBorder::Awake() {
    engine::Transform* root = transform();
    Collect(root, "Line", GO_LineArrs);
    Collect(root, "Corner", GO_CornerArrs);
    Collect(root, "Interior", GO_InteriorArrs);
    Collect(root, "kuang", GO_OutCornerArrs);
    Collect(root, "OutLine", GO_OutLineArrs);
}

void GameBorder::SetActiveByLBT(LineBorderType lbt, bool active) {
    SetAt(GO_LineArrs, static_cast<int>(lbt), active);
}
void GameBorder::SetActiveByCBT(CornerBorderType cbt, bool active) {
    SetAt(GO_CornerArrs, static_cast<int>(cbt), active);
}
void GameBorder::SetActiveByIBT(InteriorBorderType ibt, bool active) {
    SetAt(GO_InteriorArrs, static_cast<int>(ibt), active);
}
void GameBorder::SetActiveByOLBT(OutLineBorderType olbt, bool active) {
    SetAt(GO_OutLineArrs, static_cast<int>(olbt), active);
}
void GameBorder::SetActiveByOCBT(OutCornerBorderType ocbt, bool active) {
    SetAt(GO_OutCornerArrs, static_cast<int>(ocbt), active);
}
void GameBorder::hideAll_OCBT_N() {
    // The _N values are 0 to 3; the _W sprites from 4 on keep their state.
    for (int i = 0; i < 4; ++i)
        SetAt(GO_OutCornerArrs, i, false);
}

void GameBorder::Show(const BorderPieces& pieces, bool hole) {
    ShowGroup(GO_LineArrs, pieces.line);
    ShowGroup(GO_CornerArrs, pieces.corner);
    for (auto& ref : GO_CornerArrs) {
        engine::SpriteRenderer* outer = ref.get();
        if (!outer) continue;
        // Only the renderer is switched off in a hole. The object must stay active, since the
        // inner sprite is its child and would vanish with it. A corner whose bit is off is
        // inactive as a whole, so its inner sprite stays hidden too.
        outer->SetEnabled(!hole);
        if (engine::Transform* inner = outer->transform()->Find(kInnerCornerChild))
            inner->gameObject()->SetActive(hole);
    }
    ShowGroup(GO_InteriorArrs, pieces.interior);
    ShowGroup(GO_OutCornerArrs, pieces.outCorner);
    ShowGroup(GO_OutLineArrs, pieces.outLine);
}
