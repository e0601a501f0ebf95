/*
 * Builds the objects of the game scene in code and connects them through pointers. BuildGameScene
 * runs the steps: the camera, the settings object with the libraries and touch handling, the
 * board, the level, then the position markers, the lane field and the guide. An object is made
 * before the ones that are given a pointer to it, so the order of the steps matters. The layout
 * comes from shared constants, which keep the board, the markers and the field lined up.
 */
#include "GameScene.h"

#include "board/Board.h"
#include "board/FallManager.h"
#include "board/GameSettings.h"
#include "board/HintManager.h"
#include "board/ImageLibrary.h"
#include "board/Level.h"
#include "board/ParticleLibrary.h"
#include "board/TouchManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "game/GameMgr.h"
#include "guide/NoviceGuideMgr.h"
#include "lane/BossSpawner.h"
#include "lane/BullectSpawner.h"
#include "lane/DynamicMgr.h"
#include "lane/Points.h"
#include "lane/RunWayPanel.h"
#include "lane/SelectObjManager.h"
#include "scenes/templates/BoardTemplates.h"
#include "scenes/templates/BorderTemplates.h"
#include "scenes/templates/EffectTemplates.h"
#include "scenes/templates/LaneTemplates.h"
#include "scenes/templates/ShotTemplates.h"
#include "scenes/templates/SpecialShotTemplates.h"

namespace scenes {

using engine::GameObject;
using engine::Vector3;

namespace {
// The board's frame lies behind its cells.
constexpr int kFrameOrder = -20;
// Lower than the frame's order, so the field's background lies further back still.
constexpr int kFieldOrder = -30;

// Makes an empty object under `parent`, which must not be null, and returns its transform for use
// as a parent of later objects.
engine::Transform* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent->transform())->transform();
}

void BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->localPosition = {0, 0, -10};
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = GameLayout::kCameraHalfHeight;
    // The result of FromHtml is dereferenced at once, so the text must be a colour that it can
    // read.
    camera->backgroundColor = *engine::Color::FromHtml("#1B2340");
}

// `cellScale` is the distance between cells in the board's own units and must not be 0, as the
// board is scaled by its inverse.
Board* BuildBoard(float cellScale) {
    GameObject* go = GameObject::Create("Board");
    // Cells sit cellScaleFactor units apart inside the board; the board's scale
    // brings them to one world unit.
    go->transform()->localPosition = {GameLayout::kBoardOriginX, GameLayout::kBoardOriginY, 0};
    // With a cellScale of 3 the scale is 1/3, so cells 3 units apart inside the board come out 1
    // apart.
    float s = 1.0f / cellScale;
    go->transform()->localScale = {s, s, 1};
    auto* board = go->AddComponent<Board>();
    board->CellTemplate = CellTemplate();
    board->CellsParent = Child(go, "Cells");
    board->ItemPanelParent = Child(go, "ItemPanels");
    board->ItemsParent = Child(go, "Items");
    board->ParticlesParent = Child(go, "Particles");
    // The cells' outline pieces, laid out as the cells are.
    Child(go, "Borders");
    GameObject* frame = GameObject::Create("Border", go->transform());
    // The board lifts the frame by 0.1 when it sizes it (and makes it 0.2 taller than
    // wide); it starts 0.1 lower so that the grid sits in its middle.
    float centre = cellScale * 3.5f;
    // In the board's own units, like the cells: a cellScale of 3 gives a centre of 10.5, which the
    // board's scale turns into 3.5 world units from its origin.
    frame->transform()->localPosition = {centre, centre - 0.1f, 0};
    auto* frameSprite = frame->AddComponent<engine::SpriteRenderer>();
    frameSprite->sprite = "Textures/Board/BoardFrame";
    frameSprite->drawMode = engine::SpriteDrawMode::Sliced;
    frameSprite->sortingOrder = kFrameOrder;
    board->borderSpr = frameSprite;
    return board;
}

// The runWay markers bound the field and the drag markers the area from the field's lower edge
// down to the board's bottom. Both sets use kFieldBottom, so the two areas meet without a gap.
void BuildPoints() {
    GameObject* go = GameObject::Create("Points");
    // Woken once its markers are set, as a scene loads it: it reads them then.
    go->SetActive(false);
    auto* points = go->AddComponent<Points>();
    auto marker = [&](const char* name, float x, float y) {
        GameObject* m = GameObject::Create(name, go->transform());
        m->transform()->localPosition = {x, y, 0};
        return m->transform();
    };
    // The markers for a height stand in the middle of the field's width, those for a side at its
    // left or right edge.
    const float midX = (GameLayout::kFieldLeft + GameLayout::kFieldRight) / 2;
    points->runWayLeftxTr = marker("runWayLeftx", GameLayout::kFieldLeft, GameLayout::kFieldTop);
    points->runWayRightxTr = marker("runWayRightx", GameLayout::kFieldRight, GameLayout::kFieldTop);
    points->runWayUpyTr = marker("runWayUpy", midX, GameLayout::kFieldTop);
    points->runWayDownyTr = marker("runWayDowny", midX, GameLayout::kFieldBottom);
    points->dragleftxTr = marker("dragleftx", GameLayout::kFieldLeft, GameLayout::kBoardBottom);
    points->dragRightxTr = marker("dragRightx", GameLayout::kFieldRight, GameLayout::kBoardBottom);
    points->dragUpyTr = marker("dragUpy", midX, GameLayout::kFieldBottom);
    points->dargDownyTr = marker("dargDowny", midX, GameLayout::kBoardBottom);
    go->SetActive(true);
}

// The lane field above the board: its background, the lane controller with the
// boss spawner, the bullet spawner and the health bars' root.
void BuildLaneField() {
    const float midY = (GameLayout::kFieldBottom + GameLayout::kFieldTop) / 2;
    GameObject* background = GameObject::Create("FieldBackground");
    background->transform()->localPosition = {0, midY, 0};
    auto* bgSprite = background->AddComponent<engine::SpriteRenderer>();
    bgSprite->sprite = "Textures/Lane/FieldBackground";
    bgSprite->drawMode = engine::SpriteDrawMode::Sliced;
    // The background is 0.1 larger than the field in both width and height, so its edge lies a
    // little outside the field's.
    bgSprite->size = {GameLayout::kFieldRight - GameLayout::kFieldLeft + 0.1f,
                      GameLayout::kFieldTop - GameLayout::kFieldBottom + 0.1f};
    bgSprite->sortingOrder = kFieldOrder;

    GameObject* go = GameObject::Create("RunWayNormal");
    auto* panel = go->AddComponent<RunWayPanel>();
    // A template that is not found leaves the panel with the one it already has; the boss spawner
    // below is treated the same way.
    if (const engine::Template* lane = engine::Resources::LoadTemplate(kLaneTemplate))
        panel->runWayTemplate = *lane;
    // Eight entries that read the same from either end, so the two halves of the field mirror each
    // other.
    panel->RunWayTypeList = {0, 1, 2, 3, 3, 2, 1, 0};
    panel->runWayStartPos = {LaneLayout::kFirstLaneX, midY, 0};
    panel->runWaySpace = LaneLayout::kLaneSpacing;
    panel->ParticlesParent = Child(go, "Particles");
    GameObject* bossGo = GameObject::Create("BossSpawner", go->transform());
    // The spawner is a child of the lane object, so its frame is set on a transform below that
    // one.
    SetSpawnerFrame(*bossGo->transform(), 0, LaneLayout::kSpawnerY);
    auto* boss = bossGo->AddComponent<BossSpawner>();
    if (const engine::Template* t = engine::Resources::LoadTemplate(kBossTemplate))
        boss->AttackerTr = *t;
    panel->bossSpawner = boss;

    GameObject* bullets = GameObject::Create("BullectSpawner");
    auto* spawner = bullets->AddComponent<BullectSpawner>();
    spawner->bulletParent = Child(bullets, "Bullets");
    spawner->rollingParent = Child(bullets, "RollingLogs");

    GameObject* bars = GameObject::Create("DynamicMgr");
    // It makes its own root for the bars: they are drawn over the field.
    bars->AddComponent<DynamicMgr>();

    // The skill cards' shots.
    GameObject::Create("SelectObjManager")->AddComponent<SelectObjManager>();
}

}  // namespace

// Gathers the six groups of template registrations in one call; a new group needs its line here.
void RegisterGameTemplates() {
    RegisterBoardTemplates();
    RegisterBorderTemplates();
    RegisterEffectTemplates();
    RegisterLaneTemplates();
    RegisterShotTemplates();
    RegisterSpecialShotTemplates();
}

// Starts from GameMgr's cell scale, which BuildBoard uses for both the board's scale and its
// frame.
void BuildGameScene() {
    GameMgr* mgr = GameMgr::getInst();
    // Without a GameMgr the scene is still built, with 3 as the cell scale.
    float cellScale = mgr ? mgr->cellScaleFactor : 3.0f;
    BuildCamera();

    GameObject* settings = GameObject::Create("Settings");
    auto* images = settings->AddComponent<ImageLibrary>();
    auto* particles = settings->AddComponent<ParticleLibrary>();
    settings->AddComponent<GameSettings>();
    auto* touch = settings->AddComponent<TouchManager>();

    Board* board = BuildBoard(cellScale);
    // The touch handling is made before the board, so its pointer can be set only now.
    touch->board = board;
    settings->AddComponent<HintManager>()->Board = board;

    GameObject* fallGo = GameObject::Create("FallManager");
    auto* falls = fallGo->AddComponent<FallManager>();

    GameObject* levelGo = GameObject::Create("Level");
    auto* level = levelGo->AddComponent<Level>();
    // The level is connected last of this group, as it needs the board, the fall manager and both
    // libraries to exist.
    level->board = board;
    level->FallManager = falls;
    level->ImageLibrary = images;
    level->ParticleLibrary = particles;

    BuildPoints();
    BuildLaneField();

    GameObject::Create("NoviceGuideMgr")->AddComponent<NoviceGuideMgr>();
}

}  // namespace scenes
