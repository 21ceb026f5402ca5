#pragma once

#include <string>

#include "data/CGameData.h"

namespace wyrm
{

// Owns the two local save files in the persistent data folder: the main file, written by every
// main save, and the backup file, written on going to the background and on quitting. Writes are
// atomic (a kill mid-save leaves the previous file whole). A file that is missing, empty,
// oversized or fails SaveRecordCodec's checks is "not loaded" and the caller falls back.
class CSaveLoad
{
public:
    static constexpr const char* m_FileName = "/savedGames_Debug01.gd";
    static constexpr const char* m_BackupFileName = "/savedGames_RobotBackupFileQORVEL.gd";

    // The record last written to or read from the main file.
    static inline CGameData m_SavedGame;
    // The record read from the backup file.
    static inline CGameData m_SavedGameBackup;

    static std::string MainFilePath();
    static std::string BackupFilePath();

    // Takes CGameData::instance() as m_SavedGame and writes it to the main (backup) file.
    // False when the file could not be written; the previous file is then untouched.
    static bool Save();
    static bool SaveBackup();

    // True when the file held a good record, now in m_SavedGame (m_SavedGameBackup).
    static bool Load();
    static bool LoadBackup();

    // Removes the file if there is one and logs "Deleted"; no file, no line.
    static void Delete();
    static void DeleteBackup();

    // Before a new game replaces a main file that did not load, the file is moved aside to
    // MainFilePath() + ".damaged" (replacing an older one), so the progress in it is not lost.
    // Nothing happens when there is no main file.
    static void KeepDamagedMainFile();
    static std::string DamagedFilePath();

    static void ResetStatics();

private:
    static bool Write(const std::string& path);
    static bool Read(const std::string& path, CGameData& into);
    static void Remove(const std::string& path);
};

}  // namespace wyrm
