#pragma once

#include <filesystem>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/Archive.h"
#include "game/BinarySaver.h"

// The save manager: reads the save file "AAAA" in the app's private storage once,
// when it is created, and writes it whenever the app goes to the background or
// quits. In between the game manager owns the live values and copies them into the
// record just before each write.
//
// A file that cannot be read as a record is logged, moved aside as
// "AAAA.damaged-<date>-<time>" and replaced by a new game, so a damaged save never
// stops the game and is never silently lost; when it cannot be moved aside it is not
// written over either. The temporary file of a write the game was killed in is
// removed at the next start. With `isTest` or `clearSave` set the
// real save file is never written.
class ArchiveMgr : public engine::Component {
public:
    static constexpr const char* ArchiveName = "AAAA";

    ~ArchiveMgr() override;
    static ArchiveMgr* getInst();

    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    // Reads the current record (or makes a new one) as at creation; the record is
    // always there afterwards.
    Archive* ReadArchive();
    void LoadGame() { ReadArchive(); }
    // Stamps the game manager's lastOffLineTime with now, then SaveArchive().
    bool SaveGame();
    // Copies the game manager's values into the record and writes the file; false
    // when nothing was written.
    bool SaveArchive();

    // persistentDataPath / ArchiveName.
    static std::filesystem::path ArchivePath();

    std::unique_ptr<Archive> curArchive;
    // Set on the scene object: every launch starts a new game and empties the
    // preference store.
    bool clearSave = false;
    // Set on the scene object: every launch starts a new game; the file and the
    // preference store are left alone.
    bool isTest = false;
    BinarySaver BS;

private:
    // Moves an unreadable save out of the way, keeping its bytes; the new name, or
    // an empty path when it could not be kept.
    static std::filesystem::path KeepDamagedFile(const std::filesystem::path& path);

    // Set when an unreadable save could not be moved aside: it is never written over.
    bool keepOffFile_ = false;
    static inline engine::Ref<ArchiveMgr> instance_;
};
