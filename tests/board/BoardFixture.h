/*
 * Builds a board without items in a fresh engine for each test, and gives the tests short ways to
 * fill and query it. SetUp works in order of need: asset root and random seed, templates,
 * configuration, game manager, picture libraries and item factory, then the board. Put makes one
 * item through the factory, and Fill draws many from text by passing each character through InfoOf
 * to Put.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Cell.h"
#include "board/FallAnimation.h"
#include "board/ImageLibrary.h"
#include "board/ItemFactory.h"
#include "board/ParticleLibrary.h"
#include "board/items/Item.h"
#include "board/items/ItemBase.h"
#include "config/ResourcesMgr.h"
#include "engine/BoxCollider2D.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "scenes/GameScene.h"
#include "scenes/templates/BoardTemplates.h"
#include "support/EngineFixture.h"

namespace boardtest {

using testsupport::kFrame;

// A fresh engine with the real configuration, the game's own templates (registered
// as the game registers them), a game manager, the picture libraries and a prepared
// board for every test.
class BoardTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to come before ResourcesMgr is added, because its configuration is loaded from the
        // assets.
        engine::Resources::SetRoot(CS_ASSETS_DIR);
        // A fixed seed makes the random choices the same on every run.
        engine::Random::InitState(20240611);
        scenes::RegisterGameTemplates();
        resources = engine::GameObject::Create("ResourcesMgr")->AddComponent<ResourcesMgr>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with the
        // pointers below still null.
        ASSERT_NE(resources->gameExcelCfg(), nullptr) << "configuration asset did not load";
        // Must exist before the board is prepared: with a manager the cells get scale 3, without
        // one scale 1.
        gm = engine::GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        engine::GameObject* settings = engine::GameObject::Create("Settings");
        images = settings->AddComponent<ImageLibrary>();
        particles = settings->AddComponent<ParticleLibrary>();
        ItemFactory::Prepare(images, particles);
        board = MakeBoard();
        // Messages from the set-up must not satisfy a test that looks for its own in the log.
        engine::Log::Clear();
    }

    // Static and independent of the fixture's board, so a test can build a second one under other
    // conditions. The template, the parents and the frame are all assigned before Prepare, which
    // uses them.
    static Board* MakeBoard() {
        engine::GameObject* go = engine::GameObject::Create("Board");
        auto* b = go->AddComponent<Board>();
        b->CellTemplate = scenes::CellTemplate();
        b->CellsParent = engine::GameObject::Create("Cells", go->transform())->transform();
        b->ItemsParent = engine::GameObject::Create("Items", go->transform())->transform();
        b->ItemPanelParent = engine::GameObject::Create("Panels", go->transform())->transform();
        b->ParticlesParent = engine::GameObject::Create("Particles", go->transform())->transform();
        engine::GameObject* frame = engine::GameObject::Create("Border", go->transform());
        b->borderSpr = frame->AddComponent<engine::SpriteRenderer>();
        b->Prepare();
        return b;
    }

    // Column first, then row, both from 0 to 7. The range isn't checked here.
    Cell* At(int x, int y) const { return board->Cells[x][y]; }

    // Puts a new item into a cell, as the level start does.
    Item* Put(int x, int y, ItemInfo info) {
        Item* item = ItemFactory::CreateItem(info, board->ItemsParent.get());
        // When the factory makes nothing, the cell is left as it was and the caller gets null.
        if (!item) return nullptr;
        At(x, y)->SetItem(item);
        // Copies the world position, so the item sits on its cell from the start, with no fall to
        // wait for.
        item->transform()->SetPosition(At(x, y)->transform()->position());
        return item;
    }
    Item* PutCube(int x, int y, ItemColor color) {
        return Put(x, y, {ItemType::NormalColorCube, color, ItemSkillType::None, false});
    }

    // Fills the board from a picture of it: the last string is the bottom row (Y 0),
    // each character one column from X 0. R G B Y are cubes, r g b y colour
    // balloons, o a balloon, s a steel block, k a blank, '.' an empty cell.
    void Fill(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size());
        for (int row = 0; row < height; ++row) {
            // Turns the picture the right way up: with two strings, the first is row 1 and the
            // second row 0. A picture with fewer than eight strings leaves the rows above it
            // untouched.
            const int y = height - 1 - row;
            for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
                const char c = rows[row][x];
                if (c == '.') continue;
                // A failed ASSERT leaves only Fill, not the test that called it.
                ASSERT_NE(Put(x, y, InfoOf(c)), nullptr) << "cannot place '" << c << "'";
            }
        }
    }

    // Upper and lower case give the same colour; InfoOf uses the case to tell a cube from a
    // balloon.
    static ItemColor ColorOf(char c) {
        switch (c) {
            case 'R':
            case 'r':
                return ItemColor::Red;
            case 'G':
            case 'g':
                return ItemColor::Green;
            case 'B':
            case 'b':
                return ItemColor::Blue;
            case 'Y':
            case 'y':
                return ItemColor::Yellow;
            default:
                return ItemColor::None;
        }
    }
    static ItemInfo InfoOf(char c) {
        switch (c) {
            case 'R':
            case 'G':
            case 'B':
            case 'Y':
                return {ItemType::NormalColorCube, ColorOf(c), ItemSkillType::None, false};
            case 'r':
            case 'g':
            case 'b':
            case 'y':
                return {ItemType::ColorBalloon, ColorOf(c), ItemSkillType::None, false};
            case 'o':
                return {ItemType::Balloon, ItemColor::None, ItemSkillType::None, false};
            case 's':
                return {ItemType::SteelBlock, ItemColor::None, ItemSkillType::None, false};
            case 'k':
                return {ItemType::Blank, ItemColor::None, ItemSkillType::None, false};
            default:
                // An unknown character isn't rejected here but goes on to the factory as a default
                // ItemInfo.
                return {};
        }
    }

    // How many cells hold an item of that type.
    int CountOf(ItemType type) const {
        int n = 0;
        for (Cell* c : board->GetAllCellList()) {
            // A cell may hold no item, so that is tested before the type is read.
            if (c->Item() && c->Item()->GetItemType() == type) ++n;
        }
        return n;
    }

    // Set by SetUp for each test. The objects belong to the engine's scene, so tests don't delete
    // them.
    ResourcesMgr* resources = nullptr;
    GameMgr* gm = nullptr;
    ImageLibrary* images = nullptr;
    ParticleLibrary* particles = nullptr;
    Board* board = nullptr;
};

}  // namespace boardtest
