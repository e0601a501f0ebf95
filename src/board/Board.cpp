/*
 * Builds the cell grid and turns a tap into blasts, new special items, skill cards and bullets. A
 * tap goes through CellTapped and Explore, which split by item type: a colour cube is resolved
 * within the call, while a special item runs on through timers and coroutines. MatchFinder works
 * out which cells are hit, and the items react in TryExecute. The counters pendingSpecialHits_ and
 * runningConversions_ record delayed work still under way; without a bullet spawner, touch and the
 * falls wait until both are zero. Prepare has to run before the first tap, because the grid is
 * empty until then.
 */
#include "board/Board.h"

#include <algorithm>
#include <string>

#include "board/Cell.h"
#include "board/FallManager.h"
#include "board/ItemFactory.h"
#include "board/Level.h"
#include "board/MatchFinder.h"
#include "board/items/BallCubeItem.h"
#include "board/items/Item.h"
#include "engine/AudioPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "game/GameMgr.h"
#include "lane/BullectSpawner.h"
#include "util/AutoDestroy.h"
#include "util/TimerTool.h"

namespace {

struct Offset {
    int dx;
    int dy;
};

// Offsets per Direction value (None first), for distances xNum, yNum.
Offset OffsetOf(Direction direction, int xNum, int yNum) {
    switch (direction) {
        case Direction::Up:
            return {0, yNum};
        case Direction::UpRight:
            return {xNum, yNum};
        case Direction::Right:
            return {xNum, 0};
        case Direction::DownRight:
            return {xNum, -yNum};
        case Direction::Down:
            return {0, -yNum};
        case Direction::DownLeft:
            return {-xNum, -yNum};
        case Direction::Left:
            return {-xNum, 0};
        case Direction::UpLeft:
            return {-xNum, yNum};
        case Direction::None:
            break;
    }
    return {0, 0};
}

constexpr const char* kInvoStartFalls = "InvoStartFalls";

bool IsRocket(ItemSkillType kind) {
    return kind == ItemSkillType::RocketColum || kind == ItemSkillType::RocketRow;
}

// A missing cell and an empty cell both read as None, so callers can compare kinds without null
// checks of their own.
ItemSkillType SkillTypeAt(const Cell* cell) {
    const Item* item = cell ? cell->Item() : nullptr;
    return item ? item->GetItemSkillType() : ItemSkillType::None;
}

}  // namespace

// The order matters: the frame and the cells are sized from scaleCell, and the whole grid is
// filled before the first Cell::Prepare, so a cell can look up neighbours that come later in the
// loop.
void Board::Prepare() {
    if (GameMgr* gm = GameMgr::getInst()) scaleCell = gm->cellScaleFactor;
    PrepareBoards();
    CreateCells();
    PrepareCells();
}

void Board::PrepareBoards() {
    engine::SpriteRenderer* border = borderSpr.get();
    if (!border) return;
    // The frame is slightly larger than the grid: with scaleCell 1 it measures 8.2 by 8.4.
    const float w = scaleCell * static_cast<float>(Cols) + 0.2f;
    border->size = {w, w + 0.2f};
    // The shift is added to the current position, so a second call would move the frame up again.
    border->transform()->localPosition += engine::Vector3{0, 0.1f, 0};
}

void Board::CreateCells() {
    if (!CellTemplate.build) {
        engine::Log::Error("Board.CellTemplate is not set: no cells");
        return;
    }
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            engine::GameObject* go = engine::Instantiate(CellTemplate, CellsParent.get(), false);
            Cell* cell = go ? go->GetComponent<Cell>() : nullptr;
            if (!cell) {
                engine::Log::Error("Board.CellTemplate carries no Cell");
                if (go) engine::Destroy(go);
                // The slot stays null and the loop goes on, which is why code that reads Cells has
                // to check for null.
                continue;
            }
            go->transform()->localPosition = engine::Vector3::zero();
            go->transform()->localScale = {scaleCell, scaleCell, scaleCell};
            Cells[x][y] = cell;
        }
    }
    engine::Log::Info("celllllllll");
}

void Board::PrepareCells() {
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (Cell* cell = Cells[x][y]) cell->Prepare(x, y, this);
        }
    }
}

// Null means either off the board or a slot whose cell could not be created; callers cannot tell
// the two apart.
Cell* Board::CellAt(int x, int y) const {
    if (x < 0 || x >= Cols || y < 0 || y >= Rows) return nullptr;
    return Cells[x][y];
}

namespace {
// A one-shot burst that would destroy itself when it has played switches itself off
// instead and waits in its pool; its timed removal is not needed any more.
bool AdoptBurst(engine::GameObject& go) {
    auto* particles = go.GetComponent<engine::ParticleSystem>();
    if (!particles || particles->loop ||
        particles->stopAction != engine::ParticleSystem::StopAction::Destroy)
        return false;
    particles->stopAction = engine::ParticleSystem::StopAction::Disable;
    if (auto* timed = go.GetComponent<AutoDestroy>()) timed->SetEnabled(false);
    return true;
}
}  // namespace

engine::GameObject* Board::PlayBurst(const std::string& particleTemplate, engine::Vector3 at) {
    engine::Transform* parent = ParticlesParent.get();
    const engine::Template* tpl = engine::Resources::LoadTemplate(particleTemplate);
    engine::GameObject* burst = nullptr;
    if (!tpl) {
        // Reports the missing template.
        burst = engine::Instantiate(particleTemplate, parent, false);
    } else {
        auto it = burstPools_.find(particleTemplate);
        if (it == burstPools_.end()) {
            // The pool is made on the first burst of a template and kept under its name; adopt is
            // set before the first Get, so the first burst is covered too.
            it = burstPools_.emplace(particleTemplate, engine::GameObjectPool(tpl)).first;
            it->second.adopt = AdoptBurst;
        }
        // The template is looked up on each call, so a pool made from an earlier template object
        // is pointed at the current one before it hands out a burst.
        if (it->second.GetTemplate() != tpl) it->second.SetTemplate(tpl);
        burst = it->second.Get(parent);
    }
    if (burst) burst->transform()->SetPosition(at);
    return burst;
}

const engine::GameObjectPool* Board::BurstPool(const std::string& particleTemplate) const {
    auto it = burstPools_.find(particleTemplate);
    return it == burstPools_.end() ? nullptr : &it->second;
}

void Board::CellTapped(Cell* cell) {
    if (!cell) return;
    Item* item = cell->Item();
    if (!item || !item->IsMatchable() || item->GetisCombineItem()) return;
    Explore(cell);
}

Cell* Board::GetNeighbourWithDirection(const Cell* cell, Direction direction, int xNum,
                                       int yNum) const {
    const int value = static_cast<int>(direction);
    // The accepted range is None at -1 and the eight directions from 0 to 7. The check comes
    // before the null test, so a bad direction is logged even without a cell.
    if (value < -1 || value > 7) {
        engine::Log::Error("GetNeighbourWithDirection: direction out of range: " +
                           std::to_string(value));
        return nullptr;
    }
    if (!cell) return nullptr;
    // From cell (3, 4), DownRight with xNum 2 and yNum 1 gives the offset (2, -1) and so cell (5,
    // 3).
    const Offset o = OffsetOf(direction, xNum, yNum);
    return CellAt(cell->X + o.dx, cell->Y + o.dy);
}

std::vector<Cell*> Board::GetColumnCellList(const Cell* cell) const {
    std::vector<Cell*> list;
    if (!cell) return list;
    list.reserve(Rows);
    for (int y = 0; y < Rows; ++y) {
        if (Cell* c = CellAt(cell->X, y)) list.push_back(c);
    }
    return list;
}

std::vector<Cell*> Board::GetRowCellList(const Cell* cell) const {
    std::vector<Cell*> list;
    if (!cell) return list;
    list.reserve(Cols);
    for (int x = 0; x < Cols; ++x) {
        if (Cell* c = CellAt(x, cell->Y)) list.push_back(c);
    }
    return list;
}

std::vector<Cell*> Board::GetColorsCellList(const Cell* cell, ItemColor affectColorType) const {
    std::vector<Cell*> list;
    // The given cell serves as a gate here: its own colour is not compared, and the search covers
    // the whole grid.
    if (!cell || !cell->HasItem()) return list;
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            Cell* c = Cells[x][y];
            const Item* item = c ? c->Item() : nullptr;
            if (item && item->GetItemType() == ItemType::NormalColorCube &&
                item->GetItemColor() == affectColorType) {
                list.push_back(c);
            }
        }
    }
    return list;
}

std::vector<Cell*> Board::GetAllCellList() const {
    std::vector<Cell*> list;
    list.reserve(Rows * Cols);
    for (int x = 0; x < Cols; ++x) {
        for (int y = 0; y < Rows; ++y) {
            if (Cell* c = Cells[x][y]) list.push_back(c);
        }
    }
    return list;
}

bool Board::NormalColorItemCheckIsHaSame(Cell* cell) const {
    MatchFinder finder(*this);
    return finder.FindNormalColorItemMatch(cell).has_value();
}

// Items of other types fall through both branches, so a tap on them changes nothing.
void Board::Explore(Cell* cell) {
    Item* item = cell ? cell->Item() : nullptr;
    if (!item) return;
    if (item->GetItemType() == ItemType::SkillItem) {
        ExploreSkillItem(cell);
    } else if (item->GetItemType() == ItemType::NormalColorCube) {
        ExporeNormalColorItem(cell, ItemType::NormalColorCube, item->GetItemColor());
    }
}

// Works with two lists: group holds the matching cubes and decides the reward, while hit is what
// gets blasted and can also hold obstacles. Eight cubes touching three obstacles still count as 8
// and make a bomb. Both are found before the blast, while the cubes are still in their cells.
void Board::ExporeNormalColorItem(Cell* cell, ItemType type, ItemColor color) {
    MatchFinder finder(*this);
    const std::optional<std::vector<Cell*>> group = finder.FindNormalColorItemMatch(cell);
    if (!group) return;
    const std::optional<std::vector<Cell*>> hit = finder.FindMatch(cell, type);
    if (!hit) return;
    ExplodeMatchingCells(*hit);

    const std::size_t n = group->size();
    ItemSkillType kind;
    // Tested from the largest down: 9 or more make a ball, 7 or 8 a bomb, exactly 6 a rocket, and
    // smaller groups end here with no special item and no card.
    if (n >= 9) {
        kind = ItemSkillType::BallCube;
    } else if (n >= 7) {
        kind = ItemSkillType::Bomb;
    } else if (n == 6) {
        kind = GetItemTypeRocket();
    } else {
        return;
    }

    const ItemInfo info{ItemType::SkillItem, color, kind, false};
    // This comes after the blast, which hits the tapped cell as well; a special item placed
    // earlier would take that hit itself. If creation fails the card is still dealt below.
    if (Item* special = ItemFactory::CreateItem(info, cell->transform())) {
        cell->SetItem(special);
        special->transform()->SetPosition(cell->transform()->position());
        engine::AudioPlayer::PlaySound("SpecialMade");
    }

    if (kind == ItemSkillType::BallCube) {
        BallCombineInfo ball;
        ball.ballEffectColor = color;
        DealSkillCard(SkillCardType::Ball, ball);
    } else if (kind == ItemSkillType::Bomb) {
        DealSkillCard(SkillCardType::Bomb, std::nullopt);
    } else {
        DealSkillCard(GetSkillCardTypeByItemType(kind), std::nullopt);
    }
}

// Touch is locked before FireBullets because that call unlocks it at once when there is no
// spawner; the other order would leave the board locked. The bullets also come before the hits,
// while the listed cells still hold their cubes.
void Board::ExplodeMatchingCells(const std::vector<Cell*>& cells) {
    engine::AudioPlayer::PlaySound("Blast");
    if (GameMgr* gm = GameMgr::getInst()) gm->isCanTouch = false;
    FireBullets(cells);
    for (Cell* cell : cells) {
        if (Item* item = cell ? cell->Item() : nullptr) item->TryExecute();
    }
}

ItemSkillType Board::GetItemTypeRocket() const {
    // The entries of the array set the odds, so a kind listed twice would be drawn more often.
    const int index = engine::Random::Range(0, static_cast<int>(DefaultRocketArray.size()));
    return DefaultRocketArray[static_cast<std::size_t>(index)];
}

SkillCardType Board::GetSkillCardTypeByItemType(ItemSkillType itemSkillType) {
    switch (itemSkillType) {
        case ItemSkillType::BallCube:
            return SkillCardType::Ball;
        case ItemSkillType::Bomb:
            return SkillCardType::Bomb;
        // Both rocket directions share one card, so the direction drawn on the board does not
        // reach the hand.
        case ItemSkillType::RocketColum:
        case ItemSkillType::RocketRow:
            return SkillCardType::Rocket;
        default:
            return SkillCardType::None;
    }
}

void Board::FireBullets(const std::vector<Cell*>& cells) {
    if (BullectSpawner* spawner = BullectSpawner::getInst()) {
        spawner->CreatBullet(cells);
        return;
    }
    if (GameMgr* gm = GameMgr::getInst()) gm->isCanTouch = true;
}

void Board::DealSkillCard(SkillCardType type, std::optional<BallCombineInfo> info) {
    if (SkillCardHand* hand = SkillCardHand::getInst()) {
        hand->CreatSkillCareItem(type, info);
        return;
    }
    // The ball details are stored with the type, so the card can be dealt later with the same
    // information.
    pendingCards.push_back(DealtCard{type, info});
}

::FallManager* Board::Falls() const {
    // Any link of the chain may be absent, so callers treat a null result as having no falls to
    // control.
    const GameMgr* gm = GameMgr::getInst();
    const Level* level = gm ? gm->level.get() : nullptr;
    return level ? level->FallManager.get() : nullptr;
}

// Changes the caller's list: the sort puts the strongest kind first, and ExploreSkillItem relies
// on that to find the ball at index 0. Rocket, ball, bomb becomes ball, bomb, rocket and gives
// Bomb_Ball; the third member does not affect the result. The branches test pairs in one order, so
// they depend on balls sorting before bombs and bombs before rockets in ItemSkillType.
SkillCardType Board::GetCombineSkillType(std::vector<Cell*>& group) {
    std::stable_sort(group.begin(), group.end(), [](const Cell* a, const Cell* b) {
        return static_cast<int>(SkillTypeAt(a)) < static_cast<int>(SkillTypeAt(b));
    });
    if (group.size() < 2) return SkillCardType::None;
    const ItemSkillType first = SkillTypeAt(group[0]);
    const ItemSkillType second = SkillTypeAt(group[1]);
    if (first == ItemSkillType::BallCube) {
        if (second == ItemSkillType::BallCube) return SkillCardType::Ball_Ball;
        if (second == ItemSkillType::Bomb) return SkillCardType::Bomb_Ball;
        if (IsRocket(second)) return SkillCardType::Rocket_Ball;
    } else if (first == ItemSkillType::Bomb) {
        if (second == ItemSkillType::Bomb) return SkillCardType::Bomb_Bomb;
        if (IsRocket(second)) return SkillCardType::Rocket_Bomb;
    } else if (IsRocket(first) && IsRocket(second)) {
        return SkillCardType::Rocket_Rocket;
    }
    return SkillCardType::None;
}

void Board::ExploreSkillItem(Cell* cell) {
    if (!cell || !cell->Item()) return;
    // A conversion that has handed touch back may still have its fall restart due; the
    // new resolution brings the falls back itself.
    CancelInvoke(kInvoStartFalls);
    if (GameMgr* gm = GameMgr::getInst()) gm->isCanTouch = false;
    if (::FallManager* falls = Falls()) falls->StopAllFalls();
    engine::AudioPlayer::PlaySound("SpecialFired");

    MatchFinder finder(*this);
    std::vector<Cell*> group = finder.FindCellCombinSkillsMatch(cell);
    const SkillCardType kind = GetCombineSkillType(group);
    if (kind == SkillCardType::None) {
        ExplodeSpecial(cell, nullptr, SkillCardType::None, nullptr);
        return;
    }
    // Both conversion kinds need a ball in the pair, and after the sort it is at the front, so
    // group[0] is the ball cell.
    const bool conversion = kind == SkillCardType::Bomb_Ball || kind == SkillCardType::Rocket_Ball;
    ExplodeSpecial(cell, &group, kind, conversion ? group[0] : nullptr);
}

void Board::ExplodeSpecial(Cell* cell, const std::vector<Cell*>* cellCombinSkills,
                           SkillCardType skillCardType, Cell* ballCell) {
    // A static empty list gives the reference something valid to bind to when no group is passed.
    static const std::vector<Cell*> kAlone;
    const std::vector<Cell*>& group = cellCombinSkills ? *cellCombinSkills : kAlone;
    switch (skillCardType) {
        case SkillCardType::Rocket_Rocket:
        case SkillCardType::Rocket_Bomb:
        case SkillCardType::Bomb_Bomb:
        case SkillCardType::Ball_Ball:
            CombineSkill(cell, skillCardType, group);
            return;
        case SkillCardType::Rocket_Ball:
        case SkillCardType::Bomb_Ball:
            CombineSkill2(cell, skillCardType, ballCell, group);
            return;
        default:
            break;
    }
    Item* item = cell ? cell->Item() : nullptr;
    MatchFinder finder(*this);
    std::vector<Cell*> area;
    if (item) {
        if (auto found = finder.FindMatch(cell, ItemType::SkillItem)) area = std::move(*found);
        // The look gets a pointer to a local list that is moved away just below, so a look that
        // needs the cells later has to copy them during this call.
        item->EffectPlay(&area, SkillCardType::None);
    }
    // Even with nothing to hit the resolution ends through its (empty) hit.
    ExplodeEveryone(std::move(area), kSpecialHitDelay);
}

void Board::CombineSkill(Cell* cell, SkillCardType sillType,
                         const std::vector<Cell*>& cellCombinSkills) {
    DealSkillCard(sillType, std::nullopt);
    MatchFinder finder(*this);
    // The area is worked out before the gather starts moving the group's items. A search that
    // finds nothing becomes an empty area, so the delayed hit still runs and can end the
    // resolution.
    std::vector<Cell*> area =
        finder.FindMatchCombineSkill(cell, sillType).value_or(std::vector<Cell*>{});
    SkillItemsGather(cell, cellCombinSkills);
    engine::Ref<Board> board = this;
    engine::Ref<Item> tapped = cell ? cell->Item() : nullptr;
    // The callback runs 0.6 s later, when the board or the tapped item may be gone, so it holds
    // Refs and tests them. A lost item costs just the look; the area is still hit, 1.1 s after the
    // tap in total.
    TimerTool::OpenOnce(kCombineLookDelay, [board, tapped, area, sillType] {
        Board* self = board.get();
        if (!self) return;
        if (Item* item = tapped.get()) item->EffectPlay(nullptr, sillType);
        self->ExplodeEveryone(area, kSpecialHitDelay);
    });
}

void Board::CombineSkill2(Cell* cell, SkillCardType sillType, Cell* combineCell,
                          const std::vector<Cell*>& cellCombinSkills) {
    Item* tapped = cell ? cell->Item() : nullptr;
    // A tapped ball is its own source even when another cell was passed as the ball; otherwise the
    // front of the sorted group is used.
    Cell* ballCell = SkillTypeAt(cell) == ItemSkillType::BallCube ? cell : combineCell;
    const Item* ball = ballCell ? ballCell->Item() : nullptr;

    MatchFinder finder(*this);
    std::vector<Cell*> colorCells;
    if (ball) {
        if (const std::vector<Cell*>* cubes = finder.FindBallItemColorMatch(ballCell)) {
            // Copied, because the timer callback and the coroutines use the list long after this
            // call and its finder have ended.
            colorCells = *cubes;
        }
    }
    // None stands for a rocket whose direction is not drawn yet; InvoExplodesPecial draws it when
    // the first cube turns.
    const ItemSkillType changeType =
        sillType == SkillCardType::Bomb_Ball ? ItemSkillType::Bomb : ItemSkillType::None;

    BallCombineInfo info;
    info.effectNum = static_cast<int>(colorCells.size());
    // The card takes its colour from the cubes found, then from the ball itself, and is None if
    // neither exists.
    const Item* firstCube = colorCells.empty() ? nullptr : colorCells.front()->Item();
    info.ballEffectColor =
        firstCube ? firstCube->GetItemColor() : (ball ? ball->GetItemColor() : ItemColor::None);
    DealSkillCard(sillType, info);

    // The beams start from the tapped cell: a tapped ball beams itself, any other
    // tapped item takes on a ball look carrying the ball's kind and record.
    BallCubeItem* look = dynamic_cast<BallCubeItem*>(tapped);
    if (!look && tapped && ball) {
        look = tapped->gameObject()->AddComponent<BallCubeItem>();
        if (look) look->setItemType(ball->GetItemInfo(), ball->GetItemProps());
    }

    // Counted from the tap, not from the first firing, so the resolution counts as running through
    // the look and conversion delays. ExplodeBallChangeCells takes it back.
    ++runningConversions_;
    SkillItemsGather(cell, cellCombinSkills);
    engine::Ref<Board> board = this;
    engine::Ref<BallCubeItem> beams = look;
    engine::Ref<engine::Transform> tappedObject = tapped ? tapped->transform() : nullptr;
    TimerTool::OpenOnce(kCombineLookDelay, [board, beams, tappedObject, colorCells, changeType] {
        Board* self = board.get();
        if (!self) return;
        if (BallCubeItem* ballLook = beams.get()) {
            // The beams last until the cubes they point at turn.
            ballLook->beamSeconds = kConversionDelay;
            ballLook->EffectPlay(&colorCells, SkillCardType::None);
        }
        self->InvoExplodesPecialIE =
            self->StartCoroutine(self->InvoExplodesPecial(colorCells, changeType, tappedObject));
    });
}

void Board::SkillItemsGather(Cell* cell, const std::vector<Cell*>& cellCombinSkills) {
    const Item* tapped = cell ? cell->Item() : nullptr;
    if (!tapped) return;
    const engine::Vector3 target = tapped->transform()->position();
    for (Cell* member : cellCombinSkills) {
        // The tapped item is the meeting point and stays where it is.
        if (!member || member == cell) continue;
        if (Item* item = member->Item()) item->MoveToTarget(target);
    }
}

void Board::ExplodeEveryone(std::vector<Cell*> effectiveCellsRegion, float invokeTime) {
    // Raised at scheduling time, so a hit from another item landing during the wait sees this one
    // as outstanding and does not end the resolution early.
    ++pendingSpecialHits_;
    StartCoroutine(ExplodeEveryoneAfter(std::move(effectiveCellsRegion), invokeTime));
}

// The list is taken by value because the coroutine outlives its caller; a reference could dangle
// after the first wait.
engine::Coroutine Board::ExplodeEveryoneAfter(std::vector<Cell*> area, float invokeTime) {
    co_await engine::WaitForSeconds{invokeTime};
    // Lowered before FireSpecialBullets, which tests for zero; the other way round, the last hit
    // would still count itself and would not end the resolution.
    --pendingSpecialHits_;
    FireSpecialBullets(area);
    for (Cell* c : area) {
        // The item is read from the cell now, not when the hit was scheduled, since overlapping
        // blasts may have emptied or refilled the cell meanwhile.
        if (Item* item = c ? c->Item() : nullptr) item->TryExecute();
    }
}

engine::Coroutine Board::InvoExplodesPecial(std::vector<Cell*> cells, ItemSkillType changeType,
                                            engine::Ref<engine::Transform> ballcell) {
    co_await engine::WaitForSeconds{kConversionDelay};
    ItemSkillType kind = changeType;
    for (Cell* c : cells) {
        Item* cube = c ? c->Item() : nullptr;
        // The list dates from the tap, so a cell that no longer holds a colour cube is passed over
        // and keeps what it has.
        if (!cube || cube->GetItemType() != ItemType::NormalColorCube) continue;
        // Read before the cube is removed, because the new special item takes over its colour.
        const ItemColor color = cube->GetItemColor();
        cube->ReOrderDestory();
        // One draw for the whole conversion: every rocket points the same way.
        if (kind == ItemSkillType::None) kind = GetItemTypeRocket();
        const ItemInfo info{ItemType::SkillItem, color, kind, false};
        if (Item* special = ItemFactory::CreateItem(info, c->transform())) {
            c->SetItem(special);
            special->transform()->SetPosition(c->transform()->position());
        }
    }
    if (engine::Transform* t = ballcell.get()) {
        // The tapped item stays until the cubes have turned, since the beams start from it, and is
        // then removed whether or not anything was converted.
        if (Item* tapped = t->GetComponent<Item>()) tapped->ReOrderDestory();
    }
    ExplodeBallChangeCellsIe = StartCoroutine(ExplodeBallChangeCells(std::move(cells)));
}

// Fires the converted items in list order, each as a lone special item with its own delayed area
// hit. With 0.05 s frames, the firings due at 0, 0.02 and 0.04 s happen at 0, 0.05 and 0.05 s: the
// third is already late, so it does not wait.
engine::Coroutine Board::ExplodeBallChangeCells(std::vector<Cell*> cells) {
    // Each firing is due a fixed interval after the one before, so a frame clock
    // coarser than the interval neither stretches nor bunches the sequence.
    double due = engine::Time::time;
    bool fired = false;
    for (Cell* c : cells) {
        const double wait = due - engine::Time::time;
        if (wait > 0) co_await engine::WaitForSeconds{static_cast<float>(wait)};
        const Item* item = c ? c->Item() : nullptr;
        // An earlier firing's hit lands after 0.5 s, so in a long sequence it can remove a
        // converted item before its turn; such a cell uses the short interval.
        if (item && item->GetItemType() == ItemType::SkillItem) {
            ExplodeSpecial(c, nullptr, SkillCardType::None, nullptr);
            fired = true;
            due += kConvertedFireInterval;
        } else {
            due += kConvertedSkipInterval;
        }
    }
    const double wait = due - engine::Time::time;
    if (wait > 0) co_await engine::WaitForSeconds{static_cast<float>(wait)};
    --runningConversions_;
    // Hits that landed while the conversion was still counted could not end the resolution. If
    // they were the last ones, nothing later would, so it ends here; if hits are still pending,
    // the last of them does it.
    if (fired && pendingSpecialHits_ == 0 && !BullectSpawner::getInst()) EndSpecialResolution();
    // Invoked under the name that ExploreSkillItem cancels, so a new special tap within this
    // second drops the restart.
    Invoke(kInvoStartFalls, kConversionFallsDelay, [this, fired] {
        InvoStartFalls();
        // Nothing was converted, so no bullets will bring touch back.
        if (!fired) EndSpecialResolution();
    });
}

void Board::InvoStartFalls() {
    if (::FallManager* falls = Falls()) falls->StartAllFalls();
}

void Board::EndSpecialResolution() {
    if (GameMgr* gm = GameMgr::getInst()) gm->isCanTouch = true;
    InvoStartFalls();
}

void Board::FireSpecialBullets(const std::vector<Cell*>& cells) {
    if (BullectSpawner* spawner = BullectSpawner::getInst()) {
        spawner->CreatBullet(cells);
        return;
    }
    // Both counters must be zero. When three area hits are pending, the first two to land leave 2
    // and 1 and change nothing; the third leaves 0 and ends the resolution, unless a conversion is
    // still firing.
    if (pendingSpecialHits_ == 0 && runningConversions_ == 0) EndSpecialResolution();
}
