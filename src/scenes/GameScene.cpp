/*
 * Builds the game scene in code: it creates the objects, adds their components and connects them
 * by pointer. RegisterGameTemplates stores functions that furnish an object when a template is
 * used, while BuildGameScene creates the camera, settings, board, level and markers directly. The
 * board comes before the level because the level is handed pointers to it and to the libraries.
 * One cell scale, read at the start, sets both the board's scale and the position of its frame.
 */
#include "GameScene.h"

#include "board/Board.h"
#include "board/BoardTemplates.h"
#include "board/Cell.h"
#include "board/FallManager.h"
#include "board/GameSettings.h"
#include "board/ImageLibrary.h"
#include "board/Level.h"
#include "board/ParticleLibrary.h"
#include "board/TouchManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "lane/Points.h"
#include "util/AutoDestroy.h"

namespace scenes {

using engine::GameObject;
using engine::Vector3;

namespace {
// Sorting orders of the board's layers, back to front.
constexpr int kFrameOrder = -20;
constexpr int kCellBackgroundOrder = -10;

engine::Transform* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent->transform())->transform();
}

engine::Template CellTemplate() {
    return {"Cell", [](GameObject& go) {
                // Cell is added first so that the last step can find it again and give it the
                // label, which lives on a child object.
                go.AddComponent<Cell>();
                go.tag = "CellCollider";
                auto* collider = go.AddComponent<engine::BoxCollider2D>();
                collider->size = {1, 1};
                auto* background = go.AddComponent<engine::SpriteRenderer>();
                background->sprite = "Textures/Board/CellBackground";
                background->sortingOrder = kCellBackgroundOrder;
                GameObject* label = GameObject::Create("Label", go.transform());
                auto* text = label->AddComponent<engine::TextMesh>();
                text->fontSize = 20;
                text->anchor = engine::TextAnchor::MiddleCenter;
                go.GetComponent<Cell>()->LabelText = text;
            }};
}

void BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->localPosition = {0, 0, -10};
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = GameLayout::kCameraHalfHeight;
    // The result is dereferenced without a check, so the text must remain a colour that FromHtml
    // can parse.
    camera->backgroundColor = *engine::Color::FromHtml("#1B2340");
}

Board* BuildBoard(float cellScale) {
    GameObject* go = GameObject::Create("Board");
    // Cells sit cellScaleFactor units apart inside the board; the board's scale
    // brings them to one world unit.
    go->transform()->localPosition = {GameLayout::kBoardOriginX, GameLayout::kBoardOriginY, 0};
    // With a scale of 3, the cell in column 7 sits at 21 inside the board, and 21 / 3 puts it 7
    // world units from the board's origin. The value must not be zero.
    float s = 1.0f / cellScale;
    go->transform()->localScale = {s, s, 1};
    auto* board = go->AddComponent<Board>();
    board->CellTemplate = CellTemplate();
    // Each kind of piece gets its own parent under the board, so all of them inherit the board's
    // position and scale.
    board->CellsParent = Child(go, "Cells");
    board->ItemPanelParent = Child(go, "ItemPanels");
    board->ItemsParent = Child(go, "Items");
    board->ParticlesParent = Child(go, "Particles");
    GameObject* frame = GameObject::Create("Border", go->transform());
    // The frame is centred on the grid of cells.
    float centre = cellScale * 3.5f;
    // Columns 0 to 7 have their middle at 3.5. The frame is a child of the scaled board, so the
    // offset is in board units: 10.5 for a scale of 3, which is 3.5 in the world.
    frame->transform()->localPosition = {centre, centre, 0};
    auto* frameSprite = frame->AddComponent<engine::SpriteRenderer>();
    frameSprite->sprite = "Textures/Board/BoardFrame";
    frameSprite->drawMode = engine::SpriteDrawMode::Sliced;
    frameSprite->sortingOrder = kFrameOrder;
    board->borderSpr = frameSprite;
    return board;
}

// Places empty objects whose positions mark the limits of two areas. The runWay markers span the
// field from kFieldTop to kFieldBottom; the drag markers continue from kFieldBottom down to
// kBoardBottom, so the two areas share an edge. Both have the same left and right limits.
void BuildPoints() {
    GameObject* go = GameObject::Create("Points");
    auto* points = go->AddComponent<Points>();
    auto marker = [&](const char* name, float x, float y) {
        GameObject* m = GameObject::Create(name, go->transform());
        m->transform()->localPosition = {x, y, 0};
        return m->transform();
    };
    // Markers for an upper or lower limit sit halfway across; there only the height tells the
    // limits apart.
    const float midX = (GameLayout::kFieldLeft + GameLayout::kFieldRight) / 2;
    points->runWayLeftxTr = marker("runWayLeftx", GameLayout::kFieldLeft, GameLayout::kFieldTop);
    points->runWayRightxTr = marker("runWayRightx", GameLayout::kFieldRight, GameLayout::kFieldTop);
    points->runWayUpyTr = marker("runWayUpy", midX, GameLayout::kFieldTop);
    points->runWayDownyTr = marker("runWayDowny", midX, GameLayout::kFieldBottom);
    points->dragleftxTr = marker("dragleftx", GameLayout::kFieldLeft, GameLayout::kBoardBottom);
    points->dragRightxTr = marker("dragRightx", GameLayout::kFieldRight, GameLayout::kBoardBottom);
    points->dragUpyTr = marker("dragUpy", midX, GameLayout::kFieldBottom);
    points->dargDownyTr = marker("dargDowny", midX, GameLayout::kBoardBottom);
}

// The shard pictures are drawn in their cube's colour already, so they are not tinted.
void RegisterBlast(const char* path) {
    // The function keeps the pointer, not a copy of the text, so path must outlive the
    // registration. String literals, as passed below, do.
    engine::Resources::RegisterTemplate(path, [path](GameObject& go) {
        auto* p = go.AddComponent<engine::ParticleSystem>();
        std::string name(path);
        // "Prefabs/Effect/CubeRedParticle" becomes "Textures/Particles/CubeRedParticle". Without a
        // slash, find_last_of returns npos, adding 1 wraps to 0, and the whole name is used.
        p->effect = "Textures/Particles/" + name.substr(name.find_last_of('/') + 1);
        p->startColor = engine::Color::white();
        p->duration = 0.6f;
        p->burstCount = 14;
        p->startSize = 0.18f;
        p->startSpeed = 3.5f;
        // Well above the frame at -20 and the cell backgrounds at -10, so shards are drawn over
        // both.
        p->sortingOrder = 50;
        p->stopAction = engine::ParticleSystem::StopAction::Destroy;
        go.AddComponent<AutoDestroy>();
    });
}
}  // namespace

void RegisterGameTemplates() {
    RegisterBoardTemplates();
    RegisterBlast("Prefabs/Effect/CubeYellowParticle");
    RegisterBlast("Prefabs/Effect/CubeBlueParticle");
    RegisterBlast("Prefabs/Effect/CubeGreenParticle");
    RegisterBlast("Prefabs/Effect/CubeRedParticle");
    RegisterBlast("Prefabs/Effect/AttackerHurtParticle");
}

void BuildGameScene() {
    GameMgr* mgr = GameMgr::getInst();
    // Without a GameMgr the scene can still be built, with cells 3 units apart inside the board.
    float cellScale = mgr ? mgr->cellScaleFactor : 3.0f;
    BuildCamera();

    GameObject* settings = GameObject::Create("Settings");
    auto* images = settings->AddComponent<ImageLibrary>();
    auto* particles = settings->AddComponent<ParticleLibrary>();
    settings->AddComponent<GameSettings>();
    auto* touch = settings->AddComponent<TouchManager>();

    Board* board = BuildBoard(cellScale);
    // The touch manager is created before the board exists, so it gets its pointer here.
    touch->board = board;

    GameObject* fallGo = GameObject::Create("FallManager");
    auto* falls = fallGo->AddComponent<FallManager>();

    GameObject* levelGo = GameObject::Create("Level");
    auto* level = levelGo->AddComponent<Level>();
    // These pointers are set after AddComponent returns, so nothing Level does while it is being
    // added can rely on them. A new reference belongs here, after the object it points to has been
    // created.
    level->board = board;
    level->FallManager = falls;
    level->ImageLibrary = images;
    level->ParticleLibrary = particles;

    BuildPoints();
}

}  // namespace scenes
