// The level editor run headless with an input script, as a designer's tool would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/StateDump.h"
#include "board/EditorLevelMgr.h"
#include "board/LevelEditorMap.h"
#include "board/LevelJson.h"
#include "config/GameDataUtils.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "game/ArchiveMgr.h"
#include "game/GameMgr.h"
#include "support/TestDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the level editor in-process against a throwaway copy of the shipped levels and judges it by
// what it leaves behind. SetUp builds the folder, Editor() turns a script into run options, and a
// test then either calls RunHeadless for a whole run or steps a HeadlessSession frame by frame to
// look inside it. Results are read from the log, from the state dump and from the level files on
// disk. The engine, the log and the editor session are process-wide, so SetUp and TearDown reset
// them, and a test that runs the editor twice resets the engine in between.
class LevelEditorRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Engine::Reset();
        // Cleared after the reset, so that anything the reset logs is dropped too and Contains()
        // sees only this test's lines.
        engine::Log::Clear();
        dir_ = testsupport::FreshTestDir("cs_editor");
        fs::create_directories(dir_ / "levels");
        // The shipped levels, so the folder validates as the game's own does.
        for (const auto& e : fs::directory_iterator(fs::path(CS_ASSETS_DIR) / "Data" / "LevelData"))
            fs::copy_file(e.path(), dir_ / "levels" / e.path().filename());
    }
    void TearDown() override {
        // The session and the log file are closed before the folder goes, as both may still refer
        // to files in it.
        LevelEditorMap::CloseSession();
        engine::Log::CloseFile();
        engine::Engine::Reset();
        // An empty source drops any clock a test may have set, which would otherwise carry over
        // into the next test of the process.
        GameDataUtils::SetClockSource({});
        fs::remove_all(dir_);
    }
    // Builds the options for a headless run of the editor on one level. Every call writes the same
    // edit.script and names the same dump.json, so a second call in a test replaces the script of
    // the first; run the first before making the second.
    app::Options Editor(int level, const std::string& script) {
        const fs::path path = dir_ / "edit.script";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before a run opens it.
        std::ofstream(path) << script;
        app::Options o;
        o.headless = true;
        o.editorLevel = level;
        o.levelDir = (dir_ / "levels").string();
        o.scriptPath = path.string();
        o.dataDir = (dir_ / "data").string();
        o.dumpPath = (dir_ / "dump.json").string();
        return o;
    }
    // Returns the bytes of a file unchanged, for exact comparison. A file that cannot be opened
    // gives an empty string, so a dump that was not written shows up as a JSON parse exception in
    // the caller.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Splits text at line feeds. A final line feed adds no empty line: "a\nb" and "a\nb\n" both
    // give two lines, so a difference in the last line feed alone goes unseen here.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    fs::path dir_;
};

// Checks that a save writes the layout as it stands after the undo and leaves the rest of the
// file's text alone. Paint takes column then row, counted from 0, while the file counts from 1:
// column 2, row 3 is stored as position [3, 0, 4].
TEST_F(LevelEditorRunTest, ABombPaintedAndALogPaintedAndUndoneSaveOnlyTheBomb) {
    const std::string original = Read(dir_ / "levels" / "Level3.json");
    const app::Options o = Editor(3,
                                  "at 0 paint 2 3 Bomb\n"
                                  "at 0.1 paint 4 4 RollingLog3  # refused nowhere, then undone\n"
                                  "at 0.2 undo\n"
                                  "at 0.3 save\n");
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(o, out), 0);
    EXPECT_NE(out.str().find("scene=LevelEditor"), std::string::npos) << out.str();

    const std::string saved = Read(dir_ / "levels" / "Level3.json");
    // Line for line, the bomb's piece is the only change.
    const auto before = Lines(original), after = Lines(saved);
    // Fatal on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(before.size(), after.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        ++changed;
        EXPECT_NE(after[i].find("\"itemPieceType\": 5,"), std::string::npos) << after[i];
        EXPECT_NE(after[i].find("\"position\": [3, 0, 4]"), std::string::npos) << after[i];
    }
    EXPECT_EQ(changed, 1);
    // And the folder passes the validator.
    engine::Resources::SetRoot(dir_ / "levels");
    // The path is relative to the root set just above, so "." means this test's levels folder.
    const LevelFolder folder = LevelJson::LoadFolder(".");
    // The message after << is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(folder.problems.empty()) << folder.problems.front().ToString();
    std::size_t shipped = 0;
    // Each comparison adds 0 or 1, which counts the .json files. Equality with the loaded levels
    // below then shows that no file was dropped while loading.
    for (const auto& entry : fs::directory_iterator(dir_ / "levels"))
        shipped += entry.path().extension() == ".json";
    EXPECT_EQ(folder.levels.size(), shipped);
    EXPECT_GE(shipped, 30u);

    const nlohmann::json dump = nlohmann::json::parse(Read(o.dumpPath));
    const nlohmann::json& editor = dump["editor"];
    EXPECT_EQ(editor["level"], 3);
    EXPECT_EQ(editor["saves"], 1);
    // The bomb is the one step left to undo and the log the one step left to redo; saving cleared
    // neither.
    EXPECT_EQ(editor["undo"], 1);
    EXPECT_EQ(editor["redo"], 1);
    EXPECT_EQ(editor["unsaved"], false);
    // The layout is a flat list, row by row, eight cells to a row: column 2, row 3 is index 3 * 8
    // + 2 = 26.
    EXPECT_EQ(editor["layout"][3 * 8 + 2]["piece"], "Bomb");
    EXPECT_NE(editor["layout"][4 * 8 + 4]["piece"], "RollingLog3");
    EXPECT_TRUE(editor["problems"].empty());
}

// Three paints are tried and only the last is accepted. The refusals are logged with their script
// line number, and the run still goes on to the save and exits with 0.
TEST_F(LevelEditorRunTest, RefusedPiecesAreReportedWithTheirReasonAndLeaveNoStep) {
    // Level 31 has no asset: the editor opens a new empty layout.
    const app::Options o = Editor(31,
                                  "at 0 paint 6 0 RollingLog3\n"
                                  "at 0 paint 0 0 Cockhorse\n"
                                  "at 0 paint 1 1 RedCube\n"
                                  "at 0 save\n");
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(o, out), 0);
    // A RollingLog3 at column 6 covers columns 6, 7 and 8, and the last column of the board is 7.
    EXPECT_TRUE(engine::Log::Contains(
        "editor: script line 1: paint 6 0 RollingLog3 refused: a RollingLog3 at column 6, row 0 "
        "would reach column 8, row 0, outside the board"));
    EXPECT_TRUE(engine::Log::Contains("paint 0 0 Cockhorse refused"));
    EXPECT_TRUE(engine::Log::Contains("editor: script line 3: paint 1 1 RedCube"));
    const nlohmann::json dump = nlohmann::json::parse(Read(o.dumpPath));
    EXPECT_EQ(dump["editor"]["pieceCount"], 1);
    // Only the accepted RedCube made an undo step; a refused paint must not leave an empty one
    // that Undo would appear to ignore.
    EXPECT_EQ(dump["editor"]["undo"], 1);
    EXPECT_EQ(dump["editor"]["saves"], 1);
    EXPECT_TRUE(fs::exists(dir_ / "levels" / "Level31.json"));
}

// Covers both sides of saving a level that has problems: a plain save leaves the file alone and
// asks for a second one, and "save confirm" writes it despite the problem.
TEST_F(LevelEditorRunTest, ALevelWithoutWavesListsItsProblemAndSavesWhenConfirmed) {
    std::vector<LevelProblem> problems;
    auto data = LevelJson::FromText(Read(dir_ / "levels" / "Level2.json"), "Level2.json", problems);
    ASSERT_TRUE(data);
    data->waveList.clear();
    std::string text = LevelJson::ToShippedText(*data);
    // The reader gives a missing wave list a default wave; an empty one is a problem.
    std::ofstream(dir_ / "levels" / "Level2.json", std::ios::binary) << text;
    // Read back after the wave list was emptied, so it is the broken file, not the shipped one,
    // that must survive the refused save.
    const std::string before = Read(dir_ / "levels" / "Level2.json");
    const app::Options o = Editor(2, "at 0 paint 0 0 Bomb\nat 0 save\n");
    std::ostringstream out;
    // A refused save is not a failed run: the exit code stays 0 and the refusal appears only in
    // the log and the dump.
    ASSERT_EQ(app::RunHeadless(o, out), 0);
    EXPECT_TRUE(engine::Log::Contains("editor: Level2.json: waveList:"));
    EXPECT_TRUE(engine::Log::Contains("editor: Level2.json not saved: it has problems"));
    EXPECT_EQ(Read(dir_ / "levels" / "Level2.json"), before);
    const nlohmann::json dump = nlohmann::json::parse(Read(o.dumpPath));
    ASSERT_EQ(dump["editor"]["problems"].size(), 1u);
    EXPECT_NE(dump["editor"]["message"].get<std::string>().find("Save again"), std::string::npos);

    // The second run starts from the same broken file, since the first did not write it. Clearing
    // the engine and log keeps the two runs apart.
    engine::Engine::Reset();
    engine::Log::Clear();
    ASSERT_EQ(app::RunHeadless(Editor(2, "at 0 paint 0 0 Bomb\nat 0 save confirm\n"), out), 0);
    EXPECT_NE(Read(dir_ / "levels" / "Level2.json"), before);
}

// Drives the editor through its on-screen controls instead of script edits, stepping the session
// by hand because the problem list has to be seen while it is up.
TEST_F(LevelEditorRunTest, ALevelReadWithoutWavesGetsOneFromThePanelWhileItsProblemsShow) {
    std::vector<LevelProblem> problems;
    auto data = LevelJson::FromText(Read(dir_ / "levels" / "Level2.json"), "Level2.json", problems);
    ASSERT_TRUE(data);
    data->waveList.clear();
    std::ofstream(dir_ / "levels" / "Level2.json", std::ios::binary)
        << LevelJson::ToShippedText(*data);
    // The problem list is up from the start; the panel's Add takes a press under it,
    // and once the list is hidden the palette does too.
    const app::Options o = Editor(2,
                                  "at 0.1 click EditorCanvas/Side/AddWave\n"
                                  "at 0.2 click EditorCanvas/Problems/Hide\n"
                                  "at 0.4 click EditorCanvas/Palette/Bomb\n"
                                  "at 0.6 click EditorCanvas/Board/Cell0_0\n");
    app::HeadlessSession session(o);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    bool listed = false;
    while (!session.Finished()) {
        session.StepFrame();
        const engine::GameObject* box = engine::GameObject::Find("Problems");
        // Sticky: one frame with the list on screen is enough, since the script hides it later.
        // The null test comes first because Find may have no such object to return.
        listed |= box && box->activeInHierarchy();
    }
    EXPECT_TRUE(listed) << "the problems of the file were never listed";
    const nlohmann::json dump = app::BuildStateDump({0, 0});
    // The file had no waves at all, so this single wave is the one the panel's button added.
    EXPECT_EQ(dump["editor"]["waveCount"], 1);
    EXPECT_EQ(dump["editor"]["layout"][0]["piece"], "Bomb");
    // A click that hit no control would leave this text in the log, and the checks above might not
    // tell which click it was.
    EXPECT_FALSE(engine::Log::Contains("nothing pressed")) << dump["log"].dump(1);
}

// Follows a try from start to finish: the fight runs inside the editor scene on the edited layout,
// and leaving it restores the editor's state and the registry's own level 3.
TEST_F(LevelEditorRunTest, TryPlaysTheEditedLevelAndComesBackToTheEditorUnchanged) {
    app::Options o = Editor(3,
                            "at 0 paint 3 3 Bomb\n"
                            "at 0.5 click EditorCanvas/Try\n"
                            "at 6 click TryCanvas/BackToEditor\n");
    // At 60 frames a second this is 10 seconds, so the click at second 6 leaves about 4 seconds
    // for the return to the editor.
    o.frames = 600;
    app::HeadlessSession session(o);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    bool fought = false, bombOnBoard = false;
    while (!session.Finished()) {
        session.StepFrame();
        const auto* s = LevelEditorMap::session();
        if (s && s->trying && engine::SceneManager::activeSceneName() == "LevelEditor") {
            const nlohmann::json d = app::BuildStateDump({0, 0});
            // The size is tested before the index below is used, as the cell list is empty when no
            // board stands.
            if (d["GameMgr"]["isStart"] == true && d["cells"].size() == 64u) {
                fought = true;
                const nlohmann::json& item = d["cells"][3 * 8 + 3]["item"];
                // Index 3 * 8 + 3 = 27 is the painted cell. Seeing the bomb there on any one frame
                // is enough, as it need not stay for the whole fight.
                bombOnBoard |= !item.is_null() && item["itemSkillType"] != 0;
            }
        }
    }
    EXPECT_TRUE(fought) << "the level was never started in the editor scene";
    EXPECT_TRUE(bombOnBoard) << "the try did not build the edited layout";
    const nlohmann::json dump = app::BuildStateDump({0, 0});
    EXPECT_EQ(dump["scene"], "LevelEditor");
    EXPECT_EQ(dump["editor"]["trying"], false);
    EXPECT_EQ(dump["editor"]["undo"], 1);
    EXPECT_EQ(dump["editor"]["layout"][3 * 8 + 3]["piece"], "Bomb");
    EXPECT_TRUE(dump["cells"].empty()) << "the fight's board is gone";
    // The registry holds the game's own level 3 again.
    EXPECT_TRUE(engine::Log::Contains("editor: back from the try"));
    const auto* shipped = EditorLevelMgr::getInst()->getLevelData(3).get();
    ASSERT_NE(shipped, nullptr);
    // The edited model has the extra bomb, so equal texts would mean the try's copy was left
    // behind in the registry.
    EXPECT_NE(LevelJson::ToShippedText(*shipped),
              LevelJson::ToShippedText(LevelEditorMap::session()->model->data()));
}

// Plays the same try three times with a different end each time and checks that none of them
// touches the player's progress, energy or gold, in memory or in the save file.
TEST_F(LevelEditorRunTest, ATryWonLostOrLeftLeavesTheEditorAndThePlayersSaveAsTheyWere) {
    enum class End { Won, Lost, Left };
    for (End end : {End::Won, End::Lost, End::Left}) {
        // A failure prints the end as a number: 0 for Won, 1 for Lost, 2 for Left.
        SCOPED_TRACE(static_cast<int>(end));
        engine::Engine::Reset();
        engine::Log::Clear();
        // Each round starts without a save, so values written by the round before cannot be
        // loaded.
        fs::remove_all(dir_ / "data");
        // Only Left gets a click to go back. After a win or a loss the editor has to return
        // without one, within the 900 frames given below.
        app::Options o = Editor(3, std::string("at 0 paint 3 3 Bomb\n"
                                               "at 0.5 click EditorCanvas/Try\n") +
                                       (end == End::Left ? "at 6 click TryCanvas/BackToEditor\n"
                                                         : ""));
        o.frames = 900;
        app::HeadlessSession session(o);
        std::ostringstream err;
        ASSERT_TRUE(session.Start(err)) << err.str();
        GameMgr* mgr = GameMgr::getInst();
        ASSERT_NE(mgr, nullptr);
        // Taken before the first frame, so before the try begins at half a second; these are the
        // values everything below is compared with.
        const int level = mgr->curLevel, maxLevel = mgr->curMaxLevel, energy = mgr->engryNum,
                  gold = mgr->gold;
        bool fought = false, ended = false, savedDuringTry = false;
        while (!session.Finished()) {
            session.StepFrame();
            const auto* s = LevelEditorMap::session();
            // Skips the frames before the fight has begun and those after it, so the save and the
            // forced end happen in mid-fight.
            if (!s || !s->trying || !mgr->isStart) continue;
            fought = true;
            // Done before the fight is ended below, so the file is written while the manager is
            // still playing the try. It must hold the player's level and energy, not the try's.
            if (!savedDuringTry) {
                // The app sent to the background during the try saves the player's values.
                savedDuringTry = ArchiveMgr::getInst()->SaveGame();
                const nlohmann::json save = nlohmann::json::parse(Read(dir_ / "data" / "AAAA"));
                EXPECT_EQ(save["curLevel"], level);
                EXPECT_EQ(save["engryNum"], energy);
            }
            // The ended flag limits this to one call, as the loop may pass here on many more
            // frames before the try closes. A loss is forced by taking every life that is left.
            if (end == End::Won && !ended) mgr->Win();
            if (end == End::Lost && !ended) mgr->ReduceLifeNum(mgr->curLifeNum);
            ended = true;
        }
        EXPECT_TRUE(fought);
        EXPECT_TRUE(savedDuringTry);
        EXPECT_TRUE(engine::Log::Contains("editor: back from the try"));
        const nlohmann::json dump = app::BuildStateDump({0, 0});
        EXPECT_EQ(dump["scene"], "LevelEditor");
        EXPECT_EQ(dump["editor"]["trying"], false);
        EXPECT_EQ(dump["editor"]["undo"], 1);
        EXPECT_EQ(dump["editor"]["layout"][3 * 8 + 3]["piece"], "Bomb");
        EXPECT_EQ(mgr->curLevel, level);
        EXPECT_EQ(mgr->curMaxLevel, maxLevel);
        EXPECT_EQ(mgr->engryNum, energy);
        EXPECT_EQ(mgr->gold, gold);
        // And the save the app writes when it quits.
        engine::Engine::Get().BroadcastApplicationQuit();
        // Read again after the quit broadcast, so this checks the file as the quit left it and not
        // the one from mid-try.
        const nlohmann::json save = nlohmann::json::parse(Read(dir_ / "data" / "AAAA"));
        EXPECT_EQ(save["curLevel"], level);
        EXPECT_EQ(save["curMaxLevel"], maxLevel);
        EXPECT_EQ(save["engryNum"], energy);
        EXPECT_EQ(save["gold"], gold);
    }
}

// Records a session made with mouse and keys, then replays the recording on fresh levels. Both
// must end with the same layout, undo and redo counts and saved file.
TEST_F(LevelEditorRunTest, AnEditorSessionRecordedInTheWindowReplaysToTheSameEdits) {
    // The window's way: the platform's mouse and keys, frame by frame.
    app::Options rec = Editor(3, "");
    rec.scriptPath.clear();
    rec.headless = false;
    rec.recordPath = (dir_ / "editor.txt").string();
    app::HeadlessSession session(rec);
    std::ostringstream err;
    ASSERT_TRUE(session.Start(err)) << err.str();
    // Steps with a fixed 1/60 second, so the recorded times do not depend on how fast the test
    // machine is.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            session.StepFrame(1 / 60.0f);
    };
    // Finds where a control is on screen. A missing control fails the test but gives (-1, -1), so
    // the remaining steps still run without a null access.
    auto at = [](const std::string& path) {
        engine::GameObject* go = app::FindControl(path);
        EXPECT_NE(go, nullptr) << path;
        const auto point = go ? engine::EventSystem::ScreenPointOf(go) : std::nullopt;
        return point.value_or(engine::Vector2{-1, -1});
    };
    // Down and up are separated by two frames, so the editor sees the button held before it sees
    // it released.
    auto press = [&](const std::string& path) {
        const engine::Vector2 p = at(path);
        engine::Input::PushPointer(engine::PointerAction::Down, p.x, p.y);
        frames(2);
        engine::Input::PushPointer(engine::PointerAction::Up, p.x, p.y);
        frames(2);
    };
    // Control goes down before the letter and comes up after it, so it is held for the whole time
    // the letter is down.
    auto key = [&](engine::KeyCode k) {
        engine::Input::PushKey(engine::KeyCode::LeftControl, true);
        engine::Input::PushKey(k, true);
        frames(2);
        engine::Input::PushKey(k, false);
        engine::Input::PushKey(engine::KeyCode::LeftControl, false);
        frames(2);
    };
    frames(5);
    press("EditorCanvas/Palette/Bomb");
    // A drag over three cells paints each of them.
    engine::Vector2 p = at("EditorCanvas/Board/Cell1_1");
    engine::Input::PushPointer(engine::PointerAction::Down, p.x, p.y);
    frames(2);
    for (const char* cell : {"EditorCanvas/Board/Cell2_1", "EditorCanvas/Board/Cell3_1"}) {
        p = at(cell);
        engine::Input::PushPointer(engine::PointerAction::Move, p.x, p.y);
        frames(2);
    }
    engine::Input::PushPointer(engine::PointerAction::Up, p.x, p.y);
    frames(2);
    // A right click erases the middle one; Ctrl+Z brings it back, Ctrl+Y takes it away.
    p = at("EditorCanvas/Board/Cell2_1");
    // A mouse button event carries no position, so the pointer has to be over the cell one frame
    // before the right button goes down.
    engine::Input::PushPointer(engine::PointerAction::Move, p.x, p.y);
    frames(1);
    engine::Input::PushMouseButton(1, true);
    frames(2);
    engine::Input::PushMouseButton(1, false);
    frames(2);
    // The erase is undone, redone and undone by key, then redone and undone by button. The middle
    // bomb is therefore back when Save is pressed, with the erase left as a step to redo.
    key(engine::KeyCode::Z);
    key(engine::KeyCode::Y);
    key(engine::KeyCode::Z);
    press("EditorCanvas/Redo");
    press("EditorCanvas/Undo");
    press("EditorCanvas/Save");
    frames(5);
    // Ends the recording before its file is read further down.
    session.StopRecording();
    const nlohmann::json recorded = app::BuildStateDump({0, 0})["editor"];
    EXPECT_EQ(recorded["layout"][1 * 8 + 1]["piece"], "Bomb");
    EXPECT_EQ(recorded["layout"][1 * 8 + 2]["piece"], "Bomb") << "undone, redone, undone";
    EXPECT_EQ(recorded["layout"][1 * 8 + 3]["piece"], "Bomb");
    EXPECT_EQ(recorded["saves"], 1);
    const std::string saved = Read(dir_ / "levels" / "Level3.json");

    const std::string script = Read(rec.recordPath);
    EXPECT_NE(script.find("# level 3 in the level editor"), std::string::npos) << script;
    EXPECT_NE(script.find("--editor 3 --level-dir " + rec.levelDir), std::string::npos) << script;
    // Edits are recorded as editor commands with board coordinates, while the Save button stays a
    // click. The leading space is the one that follows the time on each line.
    for (const char* line : {" paint 1 1 Bomb\n", " paint 2 1 Bomb\n", " paint 3 1 Bomb\n",
                             " erase 2 1\n", " undo\n", " redo\n", " click EditorCanvas/Save\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << " in\n" << script;
    // A drag must not be recorded as clicks on the cells as well, or the replay would make each
    // edit twice.
    EXPECT_EQ(script.find("click EditorCanvas/Board"), std::string::npos) << script;
    const app::ScriptParse parsed = app::ParseInputScript(script, "editor.txt");
    EXPECT_TRUE(parsed.errors.empty()) << parsed.errors.front();

    // Replayed headless from the folder as the session started with it.
    LevelEditorMap::CloseSession();
    engine::Engine::Reset();
    for (const auto& e : fs::directory_iterator(fs::path(CS_ASSETS_DIR) / "Data" / "LevelData"))
        fs::copy_file(e.path(), dir_ / "levels" / e.path().filename(),
                      fs::copy_options::overwrite_existing);
    app::Options replay = Editor(3, "");
    // Editor() wrote an empty script of its own; the run is pointed at the recording instead. A
    // separate data folder keeps it from picking up a player save left by the recorded session.
    replay.scriptPath = rec.recordPath;
    replay.dataDir = (dir_ / "replay").string();
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(replay, out), 0);
    const nlohmann::json replayed = nlohmann::json::parse(Read(replay.dumpPath))["editor"];
    EXPECT_EQ(replayed["layout"], recorded["layout"]);
    EXPECT_EQ(replayed["undo"], recorded["undo"]);
    EXPECT_EQ(replayed["redo"], recorded["redo"]);
    EXPECT_EQ(replayed["saves"], recorded["saves"]);
    // Compared inside EXPECT_TRUE so that a mismatch prints the short message instead of two whole
    // level files.
    EXPECT_TRUE(Read(dir_ / "levels" / "Level3.json") == saved) << "the replay saved another level";
}

// Each bad script is tried twice: through a session, whose Start must fail and give the message,
// and through RunHeadless, which must turn the same failure into exit code 2.
TEST_F(LevelEditorRunTest, ABadLineIsReportedWithItsNumberAndTheRunExitsTwo) {
    struct Case {
        std::string script;
        std::string message;
    };
    for (const Case& c : {
             // The cases put the error after a valid line, after a blank line and on the first
             // line, which shows that numbering starts at 1 and counts blank lines.
             Case{"at 0 paint 1 1 Bomb\nat 1 paint 1 1 Bombb\n",
                  "edit.script:2: 'Bombb' is not a piece"},
             Case{"at 0 undo\nat 0 erase 9 0\n",
                  "edit.script:2: erase 9 0 is outside the 8x8 board"},
             Case{"\nat 0 save now\n", "edit.script:2: save takes nothing more"},
             Case{"at 0 tap 1 1\n", "edit.script:1: the editor takes paint, erase"},
         }) {
        engine::Engine::Reset();
        app::Options o = Editor(3, c.script);
        app::HeadlessSession session(o);
        std::ostringstream err;
        EXPECT_FALSE(session.Start(err));
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        std::ostringstream out;
        engine::Engine::Reset();
        EXPECT_EQ(app::RunHeadless(o, out), 2) << c.script;
    }
    // And the editor's lines in a level run.
    engine::Engine::Reset();
    app::Options play = Editor(3, "at 0 paint 1 1 Bomb\n");
    // Editor() is used only for writing the script file. Clearing the editor level and folder and
    // naming level 1 makes this an ordinary level run, where the editor's commands have to be
    // refused at the start.
    play.editorLevel = 0;
    play.levelDir.clear();
    play.level = 1;
    play.frames = 10;
    app::HeadlessSession session(play);
    std::ostringstream err;
    EXPECT_FALSE(session.Start(err));
    EXPECT_NE(err.str().find("edit.script:1: paint, erase, undo, redo and save are for the level "
                             "editor (--editor N)"),
              std::string::npos)
        << err.str();
}

}  // namespace
