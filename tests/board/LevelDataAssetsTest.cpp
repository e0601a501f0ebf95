// The authored level assets: they load without problems, the tutorial layouts are
// fixed boards whose groups sit where the guide scripts point, and the later layouts
// show every obstacle kind.

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/EditorLevelMgr.h"
#include "board/LevelJson.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

using Piece = LevelEditorData::ItemPiece;
using Cell = std::pair<int, int>;

class LevelAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Log::SetEcho(false);
        auto old = engine::Resources::Root();
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        folder_ = new LevelFolder(LevelJson::LoadFolder(EditorLevelMgr::LevelDataPath));
        engine::Resources::SetRoot(old);
        engine::Log::SetEcho(true);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static const LevelEditorData& Level(int n) { return *folder_->levels.at(n); }

    static LevelFolder* folder_;
};
LevelFolder* LevelAssets::folder_ = nullptr;

constexpr int kLastLevel = 30;
constexpr int kUnknown = 0;   // a refilled cube of a colour not known in advance
constexpr int kSpecial = -1;  // a special item left by a blast

// The colours of a tutorial board, [x][y]; 1 to 4 as the cube pieces.
struct ColourBoard {
    std::array<std::array<int, 8>, 8> c{};

    int at(Cell p) const { return c[p.first][p.second]; }
    int& at(Cell p) { return c[p.first][p.second]; }

    // The same-colour group through `start`, like the game's group search.
    std::set<Cell> Group(Cell start) const {
        std::set<Cell> out;
        const int colour = at(start);
        if (colour <= 0) return out;
        std::vector<Cell> todo{start};
        out.insert(start);
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            const Cell next[] = {{x, y + 1}, {x, y - 1}, {x - 1, y}, {x + 1, y}};
            for (Cell n : next) {
                if (n.first < 0 || n.first > 7 || n.second < 0 || n.second > 7) continue;
                if (at(n) != colour || out.count(n)) continue;
                out.insert(n);
                todo.push_back(n);
            }
        }
        return out;
    }

    // Blasts `group`, leaves a special item in `tapped`, then lets every column fall
    // straight down and fills the top with cubes of unknown colour.
    void Blast(const std::set<Cell>& group, Cell tapped) {
        constexpr int kGap = -2;
        for (Cell p : group)
            at(p) = kGap;
        at(tapped) = kSpecial;
        for (int x = 0; x < 8; ++x) {
            std::vector<int> column;
            for (int y = 0; y < 8; ++y) {
                if (c[x][y] != kGap) column.push_back(c[x][y]);
            }
            for (int y = 0; y < 8; ++y)
                c[x][y] = y < static_cast<int>(column.size()) ? column[y] : kUnknown;
        }
    }
};

Cell At(const char* xy) {
    int x = 0, y = 0;
    EXPECT_EQ(std::sscanf(xy, "%d:%d", &x, &y), 2) << xy;
    return {x, y};
}

std::set<Cell> Cells(std::initializer_list<const char*> list) {
    std::set<Cell> out;
    for (const char* s : list)
        out.insert(At(s));
    return out;
}

// Checks that the layout is a full board of fixed colour cubes and returns it.
ColourBoard FixedBoard(const LevelEditorData& level) {
    ColourBoard board;
    std::array<std::array<int, 8>, 8> seen{};
    EXPECT_TRUE(level.ItemPanels().empty()) << level.name;
    for (const auto& piece : level.ItemPieces()) {
        engine::Vector2 cell = EditorLevelMgr::getStandePos(piece.position());
        const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
        const int kind = static_cast<int>(piece.itemPieceType());
        EXPECT_TRUE(kind >= 1 && kind <= 4)
            << level.name << " " << x << ":" << y << " holds " << kind;
        ++seen[x][y];
        board.c[x][y] = kind;
    }
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(seen[x][y], 1) << level.name << " cell " << x << ":" << y;
    }
    return board;
}

TEST_F(LevelAssets, LoadWithoutProblems) {
    for (const LevelProblem& p : folder_->problems)
        ADD_FAILURE() << p.ToString();
    for (int n = 1; n <= kLastLevel; ++n)
        EXPECT_TRUE(folder_->levels.count(n)) << "level " << n;
    EXPECT_EQ(folder_->assetCount, static_cast<int>(folder_->levels.size()));
}

TEST_F(LevelAssets, TutorialLayoutsAreFullBoardsOfFixedColours) {
    for (int n = 1; n <= 6; ++n)
        FixedBoard(Level(n));
}

// Each script's tapped group is exactly the cells it lifts, it has the size that makes
// the special item the script then taps, and the cell under the tapped cube is not
// part of the group, so the special item stays where the next step looks for it.
TEST_F(LevelAssets, GuideGroupsSitWhereTheScriptsPoint) {
    struct Script {
        int layout;
        std::set<Cell> targets;
        const char* tapped;
    };
    const std::vector<Script> scripts = {
        {1, Cells({"3:3", "3:4"}), "3:3"},
        {2, Cells({"3:4", "3:5", "4:3", "4:4", "4:5", "4:6"}), "4:3"},
        {3, Cells({"1:2", "2:1", "2:2", "3:0", "3:1", "3:2", "4:0", "4:1"}), "2:1"},
        {4, Cells({"2:3", "2:4", "3:3", "3:4", "3:5", "4:3", "4:4", "4:5", "5:4"}), "4:3"},
    };
    for (const Script& s : scripts) {
        ColourBoard board = FixedBoard(Level(s.layout));
        const Cell tapped = At(s.tapped);
        const std::set<Cell> group = board.Group(tapped);
        EXPECT_EQ(group, s.targets) << "layout " << s.layout;
        ColourBoard after = board;
        after.Blast(group, tapped);
        EXPECT_EQ(after.at(tapped), kSpecial) << "layout " << s.layout;
    }
}

// Script 5: tap 3:5, then 3:4, then the two special items at 3:4 and 3:3 together.
TEST_F(LevelAssets, ComboScriptLeavesTwoTouchingSpecialItems) {
    ColourBoard board = FixedBoard(Level(5));
    const std::set<Cell> first = board.Group(At("3:5"));
    EXPECT_GE(first.size(), 6u);
    board.Blast(first, At("3:5"));
    EXPECT_EQ(board.at(At("3:5")), kSpecial);  // nothing under it was blasted

    // The second group may grow with refilled cubes but can never reach 3:2.
    ASSERT_GT(board.at(At("3:4")), 0);
    const std::set<Cell> second = board.Group(At("3:4"));
    EXPECT_GE(second.size(), 6u);
    EXPECT_TRUE(second.count(At("3:3")));
    EXPECT_NE(board.at(At("3:2")), board.at(At("3:4")));
    board.Blast(second, At("3:4"));
    EXPECT_EQ(board.at(At("3:3")), kSpecial);
    EXPECT_EQ(board.at(At("3:4")), kSpecial);
}

// Script 6: the guide's attacker comes down lane 0 and turns a cube of column 0.
TEST_F(LevelAssets, BreakThroughScriptFindsACubeInColumnZero) {
    ColourBoard board = FixedBoard(Level(6));
    for (int y = 0; y < 8; ++y)
        EXPECT_GT(board.c[0][y], 0) << "0:" << y;
    EXPECT_GE(Level(6).maxAttackers, 2);  // the lesson costs a life
}

TEST_F(LevelAssets, LaterLayoutsShowEveryObstacleKind) {
    std::set<ItemType> used;
    bool popPanel = false;
    for (int n = 7; n <= kLastLevel; ++n) {
        for (const auto& piece : Level(n).ItemPieces())
            used.insert(EditorLevelMgr::GetItemInfo(piece.itemPieceType()).itemType);
        for (const auto& panel : Level(n).ItemPanels())
            popPanel = popPanel || panel.itemPanelType() == LevelEditorData::ItemPanel::Border;
    }
    for (ItemType kind :
         {ItemType::Balloon, ItemType::Plank, ItemType::Plank1, ItemType::Plank2,
          ItemType::Cockhorse, ItemType::ColorPlank, ItemType::SteelBlock, ItemType::Blank,
          ItemType::Shoes, ItemType::ColorBalloon, ItemType::Basket, ItemType::MilkCarton,
          ItemType::Dandelion, ItemType::RollingLog, ItemType::RollingLog2, ItemType::RollingLog3})
        EXPECT_TRUE(used.count(kind)) << ToString(kind);
    EXPECT_TRUE(popPanel);
}

// The obstacle kinds a level shows; the crate and log sizes count as one kind each,
// holes are the board's shape and the pop panel is a kind of its own.
std::set<std::string> ObstacleKinds(const LevelEditorData& level) {
    std::set<std::string> kinds;
    for (const auto& piece : level.ItemPieces()) {
        switch (EditorLevelMgr::GetItemInfo(piece.itemPieceType()).itemType) {
            case ItemType::Plank:
            case ItemType::Plank1:
            case ItemType::Plank2:
                kinds.insert("crate");
                break;
            case ItemType::RollingLog:
            case ItemType::RollingLog2:
            case ItemType::RollingLog3:
                kinds.insert("log");
                break;
            case ItemType::Balloon:
            case ItemType::ColorBalloon:
            case ItemType::ColorPlank:
            case ItemType::Cockhorse:
            case ItemType::SteelBlock:
            case ItemType::Shoes:
            case ItemType::Basket:
            case ItemType::MilkCarton:
            case ItemType::Dandelion:
                kinds.insert(ToString(EditorLevelMgr::GetItemInfo(piece.itemPieceType()).itemType));
                break;
            default:
                break;
        }
    }
    for (const auto& panel : level.ItemPanels())
        if (panel.itemPanelType() == LevelEditorData::ItemPanel::Border) kinds.insert("pop panel");
    return kinds;
}

// A kind first shows up alone: the level that brings it has no other obstacle.
TEST_F(LevelAssets, EveryObstacleKindIsIntroducedAlone) {
    std::set<std::string> seen;
    for (const auto& [n, level] : folder_->levels) {
        const std::set<std::string> kinds = ObstacleKinds(*level);
        for (const std::string& kind : kinds) {
            if (seen.count(kind)) continue;
            EXPECT_EQ(kinds.size(), 1u)
                << "level " << n << " brings " << kind << " together with other obstacles";
        }
        seen.insert(kinds.begin(), kinds.end());
    }
    EXPECT_EQ(seen.size(), 12u);
}

// Each level has a layout of its own (the pieces and panels as placed).
TEST_F(LevelAssets, NoTwoLevelsShareALayout) {
    std::map<std::string, int> layouts;
    for (const auto& [n, level] : folder_->levels) {
        std::string key;
        for (const auto& piece : level->ItemPieces())
            key += std::to_string(static_cast<int>(piece.itemPieceType())) + "@" +
                   std::to_string(piece.position().x) + "," + std::to_string(piece.position().z) +
                   ";";
        for (const auto& panel : level->ItemPanels())
            key += "panel@" + std::to_string(panel.position().x) + "," +
                   std::to_string(panel.position().z) + ";";
        auto [it, fresh] = layouts.emplace(key, n);
        EXPECT_TRUE(fresh) << "level " << n << " repeats the layout of level " << it->second;
    }
}

// Bosses close every stage of ten levels: boss 1 at 10, 2 at 20, 3 at 30, and no other
// level has one.
TEST_F(LevelAssets, BossesCloseEveryTenLevels) {
    for (const auto& [n, level] : folder_->levels) {
        std::vector<int> bosses;
        for (const WaveInfo& w : level->waveList)
            if (w.waveType == LevelEditorData::WaveType::Boss) bosses.push_back(w.bossId);
        if (n % 10 == 0) {
            EXPECT_EQ(bosses, std::vector<int>{n / 10}) << "level " << n;
            EXPECT_EQ(level->waveList.back().waveType, LevelEditorData::WaveType::Boss)
                << "level " << n << " does not end with its boss";
        } else {
            EXPECT_TRUE(bosses.empty()) << "level " << n;
        }
    }
}

// A basket's shot removes a boss outright, so boss levels carry none.
TEST_F(LevelAssets, BossLevelsHaveNoBasket) {
    for (const auto& [n, level] : folder_->levels) {
        bool boss = std::any_of(
            level->waveList.begin(), level->waveList.end(),
            [](const WaveInfo& w) { return w.waveType == LevelEditorData::WaveType::Boss; });
        if (!boss) continue;
        for (const auto& piece : level->ItemPieces())
            EXPECT_NE(piece.itemPieceType(), Piece::Basket) << "level " << n;
    }
}

}  // namespace
