/*
 * Pins how LevelJson turns JSON into LevelEditorData and back. Bad input does not stop the reading
 * of a level: each mistake becomes a LevelProblem with file, field path and message, and the
 * reader goes on with a default or drops the entry. Tests build a small document, pass it through
 * FromJson and compare the reported paths, in order, by way of Fields. Text that does not parse,
 * or whose top value is an array, gives no level at all. The remaining tests cover monster lists,
 * level numbers taken from names, and very large input.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/LevelEditorData.h"
#include "board/LevelJson.h"

namespace {

using nlohmann::json;
using Piece = LevelEditorData::ItemPiece;

// The two parts are independent: a level can come back together with problems, so tests check
// both.
struct Read {
    std::optional<LevelEditorData> data;
    std::vector<LevelProblem> problems;
};

Read FromJson(const json& doc) {
    Read r;
    // The file name is only the label that problems carry in `file`; the document itself comes
    // from the caller.
    r.data = LevelJson::FromJson(doc, "Level9.json", r.problems);
    return r;
}

// A wave that reads without problems; tests override single fields.
json GoodWave() {
    // Speed 6, longest delay 4 and longest road time 8 differ from the defaults 5, 5 and 10, so a
    // test can tell a kept value from a fallback. The shortest delay, 1.5, equals its default.
    return json{{"moveSpeedFactor", 6},
                {"minSpawnDelay", 1.5},
                {"maxSpawnDelay", 4},
                {"minRandomRoadTime", 0},
                {"maxRandomRoadTime", 8},
                {"waveType", 1},
                {"bossId", 0},
                {"bossHp", 0},
                {"monsterCount", {3, 1, 0, 0, 0, 0}}};
}

json PieceAt(int kind, float x, float z) {
    // The board lies in x and z, so y stays 0. Positions count from 1 and cells from 0: x 2, z 3
    // is column 1, row 2.
    return json{{"itemPieceType", kind}, {"position", {x, 0, z}}};
}

// Keeps order and repeats, so a comparison also fails when a problem is reported twice or out of
// turn.
std::vector<std::string> Fields(const std::vector<LevelProblem>& problems) {
    std::vector<std::string> out;
    for (const auto& p : problems)
        out.push_back(p.field);
    return out;
}

TEST(LevelJson, MissingKeysTakeTheDefaults) {
    Read r = FromJson(json::object());
    ASSERT_TRUE(r.data);
    EXPECT_TRUE(r.problems.empty());
    const LevelEditorData& d = *r.data;
    EXPECT_EQ(d.tileSize, engine::Vector3(2.2f, 0.0f, 2.2f));
    EXPECT_EQ(d.width, 14);
    EXPECT_EQ(d.length, 20);
    EXPECT_EQ(d.maxAttackers, 5);
    EXPECT_EQ(d.levelDifficulty, LevelEditorData::LevelDifficulty::Normal);
    EXPECT_TRUE(d.ItemPanels().empty());
    EXPECT_TRUE(d.ItemPieces().empty());
    // A level without the key gets one default wave. It has no monsters, yet nothing is reported,
    // while a wave that spells out six zeros is a problem.
    ASSERT_EQ(d.waveList.size(), 1u);
    const WaveInfo& w = d.waveList[0];
    EXPECT_EQ(w.moveSpeedFactor, 5.0f);
    EXPECT_EQ(w.minSpawnDelay, 1.5f);
    EXPECT_EQ(w.maxSpawnDelay, 5.0f);
    EXPECT_EQ(w.minRandomRoadTime, 0.0f);
    EXPECT_EQ(w.maxRandomRoadTime, 10.0f);
    EXPECT_EQ(w.waveType, LevelEditorData::WaveType::Normal);
    EXPECT_EQ(w.bossId, 0);
    EXPECT_EQ(w.bossHp, 0);
    EXPECT_EQ(w.monsterCount, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(LevelJson, MissingWaveAndPieceFieldsTakeTheirDefaults) {
    // nlohmann reads a braced list as an object when every element is a pair starting with a
    // string, and as an array otherwise. The extra braces here make each value an array holding
    // one object.
    Read r = FromJson({{"waveList", {{{"monsterCount", {1, 0, 0, 0, 0, 0}}}}},
                       {"itemPiece", {PieceAt(3, 2, 3)}},
                       {"itemPanels", {{{"itemPanelType", 1}, {"position", {1, 0, 1}}}}}});
    ASSERT_TRUE(r.data);
    EXPECT_TRUE(r.problems.empty()) << r.problems[0].ToString();
    const WaveInfo& w = r.data->waveList.at(0);
    EXPECT_EQ(w.moveSpeedFactor, 5.0f);
    EXPECT_EQ(w.maxRandomRoadTime, 10.0f);
    EXPECT_EQ(w.getMonsterList(), (std::vector<int>{1}));

    const auto& piece = r.data->ItemPieces().at(0);
    EXPECT_EQ(piece.itemPieceType(), Piece::RedCube);
    // `type` is left out of both entries, and its default follows the list: Piece here, Panel for
    // the panel below.
    EXPECT_EQ(piece.type(), LevelItemBehaviour::ItemType::Piece);
    EXPECT_EQ(piece.position(), engine::Vector3(2, 0, 3));
    EXPECT_EQ(piece.rotation(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(piece.scale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(piece.itemLayer(), 0);
    EXPECT_EQ(piece.itemTag(), "");
    EXPECT_EQ(r.data->ItemPanels().at(0).type(), LevelItemBehaviour::ItemType::Panel);
}

TEST(LevelJson, WrongTypesAreReportedAndKeepTheDefault) {
    struct Case {
        json doc;
        std::string field;
    };
    // Integer fields take whole numbers that fit an int, so "5", 2.5, true and 5000000000 (past
    // 2147483647) are refused alike. An array of the wrong length is reported as a whole, a bad
    // element with its index, as in tileSize[1].
    const std::vector<Case> cases = {
        {{{"maxAttackers", "5"}}, "maxAttackers"},
        {{{"maxAttackers", 2.5}}, "maxAttackers"},
        {{{"width", true}}, "width"},
        {{{"width", 5000000000LL}}, "width"},
        {{{"tileSize", {1, 2}}}, "tileSize"},
        {{{"tileSize", {1, "x", 2}}}, "tileSize[1]"},
        {{{"editorName", 5}}, "editorName"},
        {{{"levelDifficulty", 1.5}}, "levelDifficulty"},
        {{{"waveList", json::object()}}, "waveList"},
        {{{"itemPiece", 3}}, "itemPiece"},
        {{{"itemPanels", "none"}}, "itemPanels"},
    };
    const LevelEditorData defaults;
    for (const Case& c : cases) {
        Read r = FromJson(c.doc);
        ASSERT_TRUE(r.data) << c.doc.dump();
        // One mistake must give one report, with no follow-up problems caused by the default that
        // replaces it.
        ASSERT_EQ(r.problems.size(), 1u) << c.doc.dump();
        EXPECT_EQ(r.problems[0].file, "Level9.json");
        EXPECT_EQ(r.problems[0].field, c.field) << c.doc.dump();
        // The same defaults are compared in each case, whichever field was wrong, so a bad field
        // must not disturb its neighbours either.
        EXPECT_EQ(r.data->maxAttackers, defaults.maxAttackers);
        EXPECT_EQ(r.data->width, defaults.width);
        EXPECT_EQ(r.data->tileSize, defaults.tileSize);
        EXPECT_EQ(r.data->levelDifficulty, defaults.levelDifficulty);
        EXPECT_EQ(r.data->waveList.size(), 1u);
    }
}

TEST(LevelJson, UnknownEnumerationValuesAreReported) {
    auto wave = GoodWave();
    wave["waveType"] = 3;
    Read r = FromJson({{"levelDifficulty", 7},
                       {"waveList", {wave}},
                       {"itemPiece",
                        {PieceAt(12, 1, 1),
                         PieceAt(16, 2, 1),
                         PieceAt(1, 3, 1),
                         {{"itemPieceType", 2}, {"type", 5}, {"position", {4, 0, 1}}}}},
                       {"itemPanels", {{{"itemPanelType", 2}, {"position", {1, 0, 1}}}}}});
    ASSERT_TRUE(r.data);
    // The order is the reader's own. nlohmann::json keeps its keys sorted, which would put
    // itemPanels first, but waves are reported first, then the difficulty, the panels and the
    // pieces.
    EXPECT_EQ(Fields(r.problems),
              (std::vector<std::string>{"waveList[0].waveType", "levelDifficulty",
                                        "itemPanels[0].itemPanelType", "itemPiece[0].itemPieceType",
                                        "itemPiece[1].itemPieceType", "itemPiece[3].type"}));
    EXPECT_EQ(r.data->levelDifficulty, LevelEditorData::LevelDifficulty::Normal);
    EXPECT_EQ(r.data->waveList.at(0).waveType, LevelEditorData::WaveType::Normal);
    EXPECT_TRUE(r.data->ItemPanels().empty());
    // The unnamed pieces are dropped; a bad authoring type only loses that field.
    ASSERT_EQ(r.data->ItemPieces().size(), 2u);
    EXPECT_EQ(r.data->ItemPieces()[0].itemPieceType(), Piece::GreenCube);
    // Problem paths use the index in the document: itemPiece[3] ends up as ItemPieces()[1], since
    // entries 0 and 1 are gone.
    EXPECT_EQ(r.data->ItemPieces()[1].itemPieceType(), Piece::BlueCube);
    EXPECT_EQ(r.data->ItemPieces()[1].type(), LevelItemBehaviour::ItemType::Piece);
}

TEST(LevelJson, BadWaveValuesFallBackToTheirDefaults) {
    // The four floats are the wave expected after reading. Only the one that belongs to `key` may
    // differ from GoodWave's 1.5, 4, 6 and 8.
    struct Case {
        const char* key;
        json value;
        std::string field;
        float minDelay, maxDelay, speed, road;
    };
    // A refused value goes back to the default, not to the nearest allowed one: a longest delay of
    // 1 is below the shortest, 1.5, and becomes 5. A speed of 0 is refused like a negative one,
    // and 1e300 is too large for a float.
    const std::vector<Case> cases = {
        {"minSpawnDelay", -1, "waveList[0].minSpawnDelay", 1.5f, 4.0f, 6.0f, 8.0f},
        {"maxSpawnDelay", 1, "waveList[0].maxSpawnDelay", 1.5f, 5.0f, 6.0f, 8.0f},
        {"maxSpawnDelay", -3, "waveList[0].maxSpawnDelay", 1.5f, 5.0f, 6.0f, 8.0f},
        {"moveSpeedFactor", 0, "waveList[0].moveSpeedFactor", 1.5f, 4.0f, 5.0f, 8.0f},
        {"moveSpeedFactor", -2.5, "waveList[0].moveSpeedFactor", 1.5f, 4.0f, 5.0f, 8.0f},
        {"maxRandomRoadTime", -2, "waveList[0].maxRandomRoadTime", 1.5f, 4.0f, 6.0f, 10.0f},
        {"maxRandomRoadTime", "8", "waveList[0].maxRandomRoadTime", 1.5f, 4.0f, 6.0f, 10.0f},
        {"minSpawnDelay", 1e300, "waveList[0].minSpawnDelay", 1.5f, 4.0f, 6.0f, 8.0f},
    };
    for (const Case& c : cases) {
        json wave = GoodWave();
        wave[c.key] = c.value;
        Read r = FromJson({{"waveList", {wave}}});
        ASSERT_TRUE(r.data);
        ASSERT_EQ(r.problems.size(), 1u) << c.key << " " << c.value.dump();
        EXPECT_EQ(r.problems[0].field, c.field);
        const WaveInfo& w = r.data->waveList.at(0);
        EXPECT_EQ(w.minSpawnDelay, c.minDelay) << c.key;
        EXPECT_EQ(w.maxSpawnDelay, c.maxDelay) << c.key;
        EXPECT_EQ(w.moveSpeedFactor, c.speed) << c.key;
        EXPECT_EQ(w.maxRandomRoadTime, c.road) << c.key;
    }
}

TEST(LevelJson, MonsterCountsAndWaveKindsAreChecked) {
    struct Case {
        json patch;
        std::vector<std::string> fields;
        std::array<int, 6> counts;
    };
    // A single bad count becomes 0 and the others stay, so {2, -1, 1, 0, 0, 0} is read as {2, 0,
    // 1, 0, 0, 0}. A boss wave may have no monsters, but 0 is refused for its id and its health;
    // monsters beside a boss are reported and still kept in the counts.
    const std::vector<Case> cases = {
        // Unreadable counts leave the wave empty, which is reported too.
        {{{"monsterCount", {2, 0, 1, 0, 0}}},
         {"waveList[0].monsterCount", "waveList[0].monsterCount"},
         {0, 0, 0, 0, 0, 0}},
        {{{"monsterCount", {2, -1, 1, 0, 0, 0}}},
         {"waveList[0].monsterCount[1]"},
         {2, 0, 1, 0, 0, 0}},
        {{{"monsterCount", {2, 0, 1, 0, 0, 5000}}},
         {"waveList[0].monsterCount[5]"},
         {2, 0, 1, 0, 0, 0}},
        {{{"monsterCount", {0, 0, 0, 0, 0, 0}}}, {"waveList[0].monsterCount"}, {0, 0, 0, 0, 0, 0}},
        {{{"waveType", 2}, {"bossId", 1}, {"bossHp", 300}, {"monsterCount", {0, 0, 0, 0, 0, 0}}},
         {},
         {0, 0, 0, 0, 0, 0}},
        {{{"waveType", 2}, {"bossId", 0}, {"bossHp", 0}, {"monsterCount", {1, 0, 0, 0, 0, 0}}},
         {"waveList[0].bossId", "waveList[0].bossHp", "waveList[0].monsterCount"},
         {1, 0, 0, 0, 0, 0}},
        {{{"monsterId", {6, 5, 4, 3, 2, 1}}}, {"waveList[0].monsterId"}, {3, 1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        json wave = GoodWave();
        // update replaces whole values, so a patched monsterCount takes the place of the old
        // array. Keys the patch does not name keep GoodWave's values, which is why the monsterId
        // case still expects {3, 1, 0, 0, 0, 0}.
        wave.update(c.patch);
        Read r = FromJson({{"waveList", {wave}}});
        ASSERT_TRUE(r.data);
        EXPECT_EQ(Fields(r.problems), c.fields) << c.patch.dump();
        EXPECT_EQ(r.data->waveList.at(0).monsterCount, c.counts) << c.patch.dump();
    }
    // The monster ids stay the fixed 1 to 6 whatever the asset says.
    json wave = GoodWave();
    wave["monsterId"] = {6, 5, 4, 3, 2, 1};
    Read r = FromJson({{"waveList", {wave}}});
    EXPECT_EQ(r.data->waveList.at(0).getMonsterList(), (std::vector<int>{1, 1, 1, 2}));
}

TEST(LevelJson, LevelsThatCannotBeWonOrLostAreReported) {
    // An empty array is kept as written, so the level has no waves; only a missing or mistyped key
    // brings in the default one.
    Read noWaves = FromJson({{"waveList", json::array()}});
    EXPECT_EQ(Fields(noWaves.problems), (std::vector<std::string>{"waveList"}));
    EXPECT_TRUE(noWaves.data->waveList.empty());

    Read noLives = FromJson({{"maxAttackers", 0}});
    EXPECT_EQ(Fields(noLives.problems), (std::vector<std::string>{"maxAttackers"}));
    EXPECT_EQ(noLives.data->maxAttackers, 5);

    // The entry that is not an object is dropped and the waves on both sides of it survive.
    Read badWave = FromJson({{"waveList", {GoodWave(), 7, GoodWave()}}});
    EXPECT_EQ(Fields(badWave.problems), (std::vector<std::string>{"waveList[1]"}));
    EXPECT_EQ(badWave.data->waveList.size(), 2u);
}

// A piece that covers several cells is kept only if all of them are on the 8 by 8 board. A
// three-cell log at column 5 covers 5, 6 and 7 and fits; at column 6 it would need column 8. The
// cockhorse also needs the column to its right and the row below.
TEST(LevelJson, PiecesOutsideTheBoardAreReportedAndDropped) {
    struct Case {
        json piece;
        bool kept;
    };
    // The cases agree with taking 0.5 off and cutting toward zero: 8.4 gives 7.9, which is column
    // 7, 8.5 gives 8, which is off the board, and 0.2 gives -0.3, which is still column 0.
    const std::vector<Case> cases = {
        {PieceAt(1, 0.2f, 1), true},     // truncation toward zero: column 0
        {PieceAt(1, 8.4f, 8.4f), true},  // column 7, row 7
        {PieceAt(1, -0.6f, 1), false},   // column -1
        {PieceAt(1, 8.5f, 1), false},    // column 8
        {PieceAt(1, 1, 9), false},       // row 8
        {PieceAt(1, 1e30f, 1), false},
        {PieceAt(11, 7, 4), true},        // cockhorse at column 6, row 3
        {PieceAt(11, 8, 4), false},       // cockhorse at column 7 reaches column 8
        {PieceAt(11, 3, 1), false},       // cockhorse in row 0 reaches row -1
        {PieceAt(23, 6, 1), true},        // three-cell log at column 5
        {PieceAt(23, 7, 1), false},       // ... at column 6
        {PieceAt(22, 7, 1), true},        // two-cell log at column 6
        {PieceAt(22, 8, 1), false},       // ... at column 7
        {{{"itemPieceType", 1}}, false},  // no position
        {{{"itemPieceType", 1}, {"position", {1, 0}}}, false},
        {{{"position", {1, 0, 1}}}, false},  // no kind
        {json::array({1, 2}), false},
    };
    for (const Case& c : cases) {
        Read r = FromJson({{"itemPiece", {c.piece}}});
        ASSERT_TRUE(r.data);
        EXPECT_EQ(r.data->ItemPieces().size(), c.kept ? 1u : 0u) << c.piece.dump();
        EXPECT_EQ(r.problems.size(), c.kept ? 0u : 1u) << c.piece.dump();
        if (!c.kept && !r.problems.empty()) {
            // rfind with position 0 tests for a prefix. The rest of the path varies with what is
            // wrong, such as a missing position or a missing kind.
            EXPECT_EQ(r.problems[0].field.rfind("itemPiece[0]", 0), 0u) << r.problems[0].field;
        }
    }
    // Panels go through a board check too: x 9 is column 8, one past the last.
    Read panel = FromJson({{"itemPanels", {{{"itemPanelType", 1}, {"position", {9, 0, 1}}}}}});
    EXPECT_TRUE(panel.data->ItemPanels().empty());
    EXPECT_EQ(Fields(panel.problems), (std::vector<std::string>{"itemPanels[0].position"}));
}

TEST(LevelJson, UnknownKeysAreReportedAndIgnored) {
    // A misspelt key must not pass for the real one: the 3 is ignored and maxAttackers stays at 5.
    // An unknown key inside a piece does not cost the piece.
    Read r = FromJson(
        {{"maxAttacker", 3},
         {"itemPiece", {{{"itemPieceType", 1}, {"position", {1, 0, 1}}, {"colour", "red"}}}}});
    EXPECT_EQ(Fields(r.problems), (std::vector<std::string>{"maxAttacker", "itemPiece[0].colour"}));
    EXPECT_EQ(r.data->maxAttackers, 5);
    EXPECT_EQ(r.data->ItemPieces().size(), 1u);
}

TEST(LevelJson, TextThatIsNotALevelIsSkipped) {
    std::vector<LevelProblem> problems;
    // The closing brace is missing, so parsing itself fails. There is no field to name, hence the
    // "(document)" path, and the message has to say at which line.
    EXPECT_FALSE(LevelJson::FromText("{\"maxAttackers\": 3,", "Level2.json", problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "Level2.json");
    EXPECT_EQ(problems[0].field, "(document)");
    EXPECT_NE(problems[0].message.find("line 1"), std::string::npos) << problems[0].message;

    problems.clear();
    // This parses, but the top value is an array and not an object, so it is turned away with the
    // same path.
    EXPECT_FALSE(LevelJson::FromText("[1, 2]", "Level2.json", problems));
    EXPECT_EQ(Fields(problems), (std::vector<std::string>{"(document)"}));
    EXPECT_EQ(problems[0].ToString().rfind("Level2.json: (document): ", 0), 0u);
}

TEST(LevelJson, WritesWhatItReads) {
    json wave = GoodWave();
    wave["moveSpeedFactor"] = 7.5;
    json boss = GoodWave();
    boss.update(
        {{"waveType", 2}, {"bossId", 3}, {"bossHp", 450}, {"monsterCount", {0, 0, 0, 0, 0, 0}}});
    // The values mostly differ from the defaults, so a field that the writer left out would come
    // back changed instead of going unnoticed.
    json doc = {{"editorName", "Custom"},
                {"tileSize", {1.5, 0, 2.2}},
                {"width", 8},
                {"length", 8},
                {"maxAttackers", 4},
                {"waveList", {wave, boss}},
                {"levelDifficulty", 3},
                {"itemPanels",
                 {{{"itemPanelType", 1},
                   {"type", 0},
                   {"position", {2, 0.5, 3}},
                   {"rotation", {0, 90, 0}},
                   {"scale", {1, 2, 1}},
                   {"itemLayer", 2},
                   {"itemTag", "pop"}}}},
                {"itemPiece", {PieceAt(1001, 3.6f, 5.9f), PieceAt(23, 2, 1)}}};
    Read first = FromJson(doc);
    ASSERT_TRUE(first.problems.empty()) << first.problems[0].ToString();
    auto written = LevelJson::ToJson(*first.data);
    // Goes through text and not just through the json value, so the way numbers are printed is
    // part of the round trip.
    Read again = FromJson(json::parse(written.dump()));
    ASSERT_TRUE(again.problems.empty());
    EXPECT_EQ(LevelJson::ToJson(*again.data), written);
    // Floats are written in their short form. 2.2f widened to a double would otherwise print as
    // 2.200000047683716, and the zero keeps its decimal point.
    EXPECT_EQ(written["tileSize"].dump(), "[1.5,0.0,2.2]");
    EXPECT_EQ(written["waveList"][1]["bossHp"], 450);
    EXPECT_EQ(written["itemPanels"][0]["itemTag"], "pop");
    EXPECT_EQ(written["itemPiece"][0]["itemPieceType"], 1001);
}

TEST(LevelWaveInfo, MonsterListRepeatsEachKindByItsCount) {
    struct Case {
        std::array<int, 6> counts;
        std::vector<int> list;
        int total;
    };
    // A monster's id is its index plus 1, repeated by its count. A negative count adds nothing and
    // is not subtracted from the total: {-2, 1, 0, 0, 0, 2} gives 2, 6, 6 and a total of 3.
    const std::vector<Case> cases = {
        {{2, 0, 1, 0, 0, 0}, {1, 1, 3}, 3},
        {{0, 0, 0, 0, 0, 0}, {}, 0},
        {{-2, 1, 0, 0, 0, 2}, {2, 6, 6}, 3},
        {{1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6}, 6},
    };
    for (const Case& c : cases) {
        WaveInfo w;
        w.monsterCount = c.counts;
        EXPECT_EQ(w.getMonsterList(), c.list);
        EXPECT_EQ(w.getAllCount(), c.total);
    }
    // Only bossId is set; getBossList does not depend on the wave having been marked as a boss
    // wave.
    WaveInfo boss;
    boss.bossId = 2;
    EXPECT_EQ(boss.getBossList(), (std::vector<int>{2}));
}

TEST(LevelJson, LevelNumberIsTheDigitsOfTheName) {
    struct Case {
        const char* name;
        std::optional<int> number;
    };
    // All digits are joined wherever they stand, so "1Level2" is 12 and leading zeros drop out. A
    // name without digits, or with a number too large for an int, has no number, which is not the
    // same as level 0.
    const std::vector<Case> cases = {
        {"Level12", 12},
        {"Level_007", 7},
        {"Level0", 0},
        {"1Level2", 12},
        {"Intro", std::nullopt},
        {"", std::nullopt},
        {"Level99999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelJson::LevelNumberOfName(c.name), c.number) << c.name;
}

}  // namespace

namespace {

// Hostile assets: nesting of any depth and values or keys of any size give short
// problems, never a deep walk or a message as long as the asset.
TEST(LevelJson, HostileAssetsGiveShortProblems) {
    const std::string huge(200000, 'x');
    // Covers deep nesting at the top, under a known key and inside the piece list, then a huge
    // value, a huge key and a huge string that never ends, so both parse errors and field problems
    // are exercised.
    const std::string cases[] = {
        std::string(300000, '[') + std::string(300000, ']'),
        R"({"waveList": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
        R"({"width": ")" + huge + R"("})",
        R"({"itemPiece": [)" + std::string(1000, '[') + std::string(1000, ']') + "]}",
        "{\"" + huge + "\": 1}",
        "[\"" + huge,
    };
    for (const std::string& text : cases) {
        std::vector<LevelProblem> problems;
        // The result is ignored: a document with one bad field may still give a level, and only
        // the problems matter here.
        LevelJson::FromText(text, "Level1.json", problems);
        ASSERT_FALSE(problems.empty()) << text.substr(0, 40);
        // The limit applies to the whole line, with file name and field path, so a huge key has to
        // be shortened in the path as well as in the message.
        for (const LevelProblem& p : problems)
            EXPECT_LT(p.ToString().size(), 300u) << p.ToString().substr(0, 120);
    }
}

}  // namespace
