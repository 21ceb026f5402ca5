/*
 * Writes the shared game record to disk and reads it back, with the same private helpers serving
 * the main and the backup file. Saving copies CGameData::instance() into m_SavedGame and
 * serialises that copy. Loading fills m_SavedGame or m_SavedGameBackup and leaves
 * CGameData::instance() alone, so the caller has to take the record from there.
 */
#include "data/CSaveLoad.h"

#include <filesystem>
#include <system_error>

#include "data/SaveRecordCodec.h"
#include "platform/FileStore.h"
#include "platform/Log.h"

namespace wyrm
{

std::string CSaveLoad::MainFilePath()
{
    return FileStore::PersistentDataPath() + m_FileName;
}

std::string CSaveLoad::BackupFilePath()
{
    return FileStore::PersistentDataPath() + m_BackupFileName;
}

std::string CSaveLoad::DamagedFilePath()
{
    return MainFilePath() + ".damaged";
}

bool CSaveLoad::Save()
{
    return Write(MainFilePath());
}

bool CSaveLoad::SaveBackup()
{
    return Write(BackupFilePath());
}

bool CSaveLoad::Load()
{
    return Read(MainFilePath(), m_SavedGame);
}

bool CSaveLoad::LoadBackup()
{
    return Read(BackupFilePath(), m_SavedGameBackup);
}

void CSaveLoad::Delete()
{
    Remove(MainFilePath());
}

void CSaveLoad::DeleteBackup()
{
    Remove(BackupFilePath());
}

void CSaveLoad::KeepDamagedMainFile()
{
    const std::string path = MainFilePath();
    if (!FileStore::Exists(path))
    {
        return;
    }
    // With an error code the rename reports failure without throwing, and the file then stays
    // under its old name.
    std::error_code error;
    std::filesystem::rename(path, DamagedFilePath(), error);
    if (error)
    {
        Log::Warning("Cannot keep the unreadable save file " + path + ": " + error.message());
        return;
    }
    Log::Warning("Kept the unreadable save file as " + DamagedFilePath());
}

bool CSaveLoad::Write(const std::string& path)
{
    // The copy is made before writing, so m_SavedGame changes even when the write fails, and for a
    // backup save too.
    m_SavedGame = CGameData::instance();
    return FileStore::WriteAtomic(path, SaveRecordCodec::Serialise(m_SavedGame));
}

bool CSaveLoad::Read(const std::string& path, CGameData& into)
{
    // A missing file returns without a warning, unlike one that cannot be read or parsed.
    if (!FileStore::Exists(path))
    {
        return false;
    }
    const std::optional<std::string> bytes =
        FileStore::ReadAll(path, SaveRecordCodec::kMaxFileBytes);
    std::optional<CGameData> record;
    if (bytes.has_value() && !bytes->empty())
    {
        record = SaveRecordCodec::Parse(*bytes);
    }
    if (!record.has_value())
    {
        Log::Warning("Save file not loaded: " + path);
        return false;
    }
    // Assigned only after a complete parse, so a failed load keeps the earlier record.
    into = std::move(*record);
    return true;
}

void CSaveLoad::Remove(const std::string& path)
{
    if (FileStore::Exists(path) && FileStore::Remove(path))
    {
        Log::Info("Deleted");
    }
}

void CSaveLoad::ResetStatics()
{
    m_SavedGame = CGameData{};
    m_SavedGameBackup = CGameData{};
}

}  // namespace wyrm
