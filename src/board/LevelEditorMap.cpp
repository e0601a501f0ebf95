/*
 * Runs the level editor's session apart from its scene: one session sits in a process-wide slot
 * and the static methods act on it. OpenSession fills the slot, Save checks the model and writes
 * it, and CloseSession empties it. BeginTry puts a copy of the edited level into the level
 * registry and points the game manager at it, and EndTry must follow to put the old entries back.
 * Save, Took and the try methods do nothing without a session.
 */
#include "board/LevelEditorMap.h"

#include "board/EditorLevelMgr.h"
#include "config/ResourcesMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/GameMgr.h"

namespace {
// A function-local static is built on first use and does not belong to a scene, so a scene reload
// leaves it alone.
std::unique_ptr<LevelEditorMap::Session>& Current() {
    static std::unique_ptr<LevelEditorMap::Session> session;
    return session;
}
}  // namespace

// The slot keeps ownership. The pointer dangles after OpenSession or CloseSession, so fetch it
// anew instead of storing it.
LevelEditorMap::Session* LevelEditorMap::session() {
    return Current().get();
}

// The new session is filled before it replaces the old one, which is destroyed with its model,
// stash and onStep. Set onStep again after this call if steps are to be reported.
void LevelEditorMap::OpenSession(std::unique_ptr<LevelEditModel> model, std::filesystem::path dir,
                                 std::string why) {
    auto s = std::make_unique<Session>();
    s->model = std::move(model);
    s->levelDir = std::move(dir);
    s->levelDirWhy = std::move(why);
    Current() = std::move(s);
}

void LevelEditorMap::CloseSession() {
    Current().reset();
}

void LevelEditorMap::Took(const Step& step) {
    Session* s = session();
    if (s && s->onStep) s->onStep(step);
}

LevelEditorMap* LevelEditorMap::Find() {
    engine::GameObject* go = engine::GameObject::Find(kObjectName);
    return go ? go->GetComponent<LevelEditorMap>() : nullptr;
}

bool LevelEditorMap::Save(bool confirmed) {
    Session* s = session();
    if (!s || !s->model) return false;
    LevelEditModel& model = *s->model;
    // The lists must be equal to confirm: mending one of two problems gives a different list,
    // which is shown and asks again.
    std::vector<LevelProblem> problems = model.Validate();
    // Saving the same problems a second time is the designer's confirmation.
    const bool confirm = confirmed || (s->awaitingConfirm && problems == s->problems);
    std::string error;
    if (!problems.empty() && !confirm) {
        s->problems = std::move(problems);
        s->problemsOfFile = false;
        s->problemsHidden = false;
        s->problemCells.clear();
        for (const LevelProblem& p : s->problems)
            s->problemCells.push_back(model.CellOfProblem(p));
        s->awaitingConfirm = true;
        s->message = std::to_string(s->problems.size()) + " problem" +
                     (s->problems.size() == 1 ? "" : "s") + ": Save again to save anyway";
        s->messageIsProblem = true;
        for (const LevelProblem& p : s->problems)
            engine::Log::Warning("editor: " + p.ToString());
        engine::Log::Warning("editor: " + model.FileName() + " not saved: it has problems");
        return false;
    }
    // A failed write leaves awaitingConfirm and the listed problems alone, so after a confirming
    // Save fails, one more Save retries it.
    if (!model.Save(s->levelDir, true, error)) {
        s->message = error;
        s->messageIsProblem = true;
        engine::Log::Error("editor: " + error);
        return false;
    }
    s->problems = std::move(problems);
    s->problemCells.clear();
    s->problemsOfFile = false;
    s->awaitingConfirm = false;
    ++s->saves;
    s->message = "Saved " + model.FileName();
    s->messageIsProblem = !s->problems.empty();
    engine::Log::Info("editor: saved " + (s->levelDir / model.FileName()).string() +
                      (s->problems.empty() ? "" : " with its problems, as confirmed"));
    return true;
}

void LevelEditorMap::BeginTry() {
    Session* s = session();
    EditorLevelMgr* levels = EditorLevelMgr::getInst();
    GameMgr* mgr = GameMgr::getInst();
    if (!s || !s->model || !levels || !mgr || s->trying) return;
    const int level = s->model->levelNum();
    // The try gets its own constant copy, so later edits to the model cannot reach it.
    auto data = std::make_shared<const LevelEditorData>(s->model->data());
    std::vector<int> numbers{level};
    if (const ResourcesMgr* res = ResourcesMgr::getInst()) {
        if (auto guide = res->getGuideInfo(level); guide && guide->targetLevel != level)
            numbers.push_back(guide->targetLevel);
    }
    s->stashed.clear();
    for (int n : numbers) {
        auto it = levels->levelDataDic.find(n);
        // Stash before overwriting. A null entry records that the number was not registered, which
        // tells EndTry to erase it instead of restoring it.
        s->stashed[n] = it == levels->levelDataDic.end() ? nullptr : it->second;
        levels->levelDataDic[n] = data;
    }
    // The try does not count: the player's progress, energy and level stay as they are.
    mgr->BeginPlayAside();
    mgr->curLevel = level;
    mgr->isStartGuide = false;
    mgr->curlevelEditorData = data;
    mgr->levelOutcome = GameMgr::LevelOutcome::None;
    s->trying = true;
    engine::Log::Info("editor: trying level " + std::to_string(level));
}

void LevelEditorMap::EndTry() {
    Session* s = session();
    if (!s || !s->trying) return;
    if (EditorLevelMgr* levels = EditorLevelMgr::getInst()) {
        for (auto& [n, original] : s->stashed) {
            if (original) {
                levels->levelDataDic[n] = original;
            } else {
                levels->levelDataDic.erase(n);
            }
        }
    }
    s->stashed.clear();
    if (GameMgr* mgr = GameMgr::getInst()) {
        mgr->isStart = false;
        mgr->EndPlayAside();
        EditorLevelMgr* levels = EditorLevelMgr::getInst();
        // Looked up last, so it sees the restored registry and the curLevel that EndPlayAside
        // leaves.
        mgr->curlevelEditorData = levels ? levels->getLevelData(mgr->curLevel) : nullptr;
    }
    s->trying = false;
    engine::Log::Info("editor: back from the try");
}
