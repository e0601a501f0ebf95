/*
 * Keeps the one save record in memory and ties it to the app's life: Awake registers the manager
 * and reads the file, while pause and quit write it back. Saving runs from SaveGame, which stamps
 * the time, to SaveArchive, which lets GameMgr copy its values into curArchive and then hands the
 * record to BinarySaver. Damaged files are set aside before a new game starts. A second manager
 * does not register, and the instance checks keep it from writing.
 */
#include "game/ArchiveMgr.h"

#include <cstdio>

#include "config/GameDataUtils.h"
#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "game/GameMgr.h"

namespace fs = std::filesystem;

ArchiveMgr::~ArchiveMgr() {
    // An idle second manager must not unregister the running one when it is destroyed.
    if (instance_.get() == this) instance_.reset();
}

ArchiveMgr* ArchiveMgr::getInst() {
    return instance_.get();
}

fs::path ArchiveMgr::ArchivePath() {
    return engine::Application::persistentDataPath() / ArchiveName;
}

void ArchiveMgr::Awake() {
    if (ArchiveMgr* other = instance_.get(); other && other != this) {
        engine::Log::Warning("ArchiveMgr: a save manager is already running; this one stays idle");
        return;
    }
    instance_ = this;
    ReadArchive();
}

Archive* ArchiveMgr::ReadArchive() {
    const fs::path path = ArchivePath();
    engine::Log::Info("save path:" + path.string());
    // Tested before the file and before clearSave, so with both flags set the preference store is
    // kept.
    if (isTest) {
        curArchive = std::make_unique<Archive>();
        return curArchive.get();
    }
    if (!BinarySaver::hasFile(path) || clearSave) {
        // A missing file and clearSave end the same way: the preferences go too, so nothing from
        // an earlier game lasts beside the new record.
        curArchive = std::make_unique<Archive>();
        engine::PlayerPrefs::DeleteAll();
        return curArchive.get();
    }
    // A write the game was killed in leaves its temporary file; the save itself is
    // the previous one.
    engine::RemoveLeftoverTemporary(path);
    std::string problem;
    curArchive = BS.DeserializeObject(path, &problem);
    if (curArchive) return curArchive.get();

    engine::Log::Warning("error archive.");
    engine::Log::Error("ArchiveMgr: the save file " + path.string() + " cannot be read (" +
                       problem + "); a new game starts");
    fs::path kept = KeepDamagedFile(path);
    if (!kept.empty())
        engine::Log::Warning("ArchiveMgr: the unreadable save is kept as " + kept.string());
    else
        keepOffFile_ = true;
    // The same as a first launch: a new record and a fresh preference store.
    curArchive = std::make_unique<Archive>();
    engine::PlayerPrefs::DeleteAll();
    return curArchive.get();
}

fs::path ArchiveMgr::KeepDamagedFile(const fs::path& path) {
    std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    // Brings the remainder into 0 to 86399 for negative times too: for -1 the first % gives -1,
    // adding 86400 gives 86399, and the clock reads 235959.
    std::int64_t ofDay = ((now % 86400) + 86400) % 86400;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d%02d%02d", static_cast<int>(ofDay / 3600),
                  static_cast<int>(ofDay % 3600 / 60), static_cast<int>(ofDay % 60));
    const std::string name =
        path.filename().string() + ".damaged-" + GameDataUtils::getCurDayString() + "-" + clock;
    std::string problem;
    fs::path kept = engine::KeepFileAside(path, name, &problem);
    if (!kept.empty()) return kept;
    engine::Log::Error("ArchiveMgr: the unreadable save could not be kept aside (" + problem +
                       "); it is left as it is and this run's progress is not saved");
    return {};
}

bool ArchiveMgr::SaveGame() {
    // Without a game manager the stamp is skipped, and the record is written as it stands.
    if (GameMgr* gm = GameMgr::getInst())
        gm->lastOffLineTime = GameDataUtils::getCurDayTotalSeconds();
    return SaveArchive();
}

bool ArchiveMgr::SaveArchive() {
    if (instance_.get() != this) return false;  // an idle second manager writes nothing
    const fs::path path = ArchivePath();
    if (!curArchive) return false;
    // Comes before the checks below, so curArchive is up to date even when no file is written.
    if (GameMgr* gm = GameMgr::getInst()) gm->save(*curArchive);
    if (keepOffFile_) {
        engine::Log::Error("ArchiveMgr: the save file " + path.string() +
                           " could not be kept aside when it was found unreadable; it is not "
                           "written over");
        return false;
    }
    if (isTest || clearSave) {
        engine::Log::Info(
            "ArchiveMgr: a test or clear-save launch; the save file is left as it was");
        return false;
    }
    return BS.SerializeObject(*curArchive, path);
}

void ArchiveMgr::OnApplicationPause(bool pauseStatus) {
    if (instance_.get() != this) return;
    engine::Log::Info(std::string(">>>>>>>>>>>>>>>Archive Pause:") +
                      (pauseStatus ? "true" : "false"));
    // Coming back from a pause writes nothing.
    if (pauseStatus) SaveGame();
}

void ArchiveMgr::OnApplicationQuit() {
    if (instance_.get() != this) return;
    engine::Log::Info(">>>>>>>>>>>>>>>Archive Quit:");
    SaveGame();
}
