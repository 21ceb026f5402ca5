#include "data/CSaveLoad.h"

#include "data/SaveRecordCodec.h"
#include "platform/FileStore.h"
#include "platform/Log.h"

namespace wyrm
{

std::string CSaveLoad::MainFilePath()
{
    return FileStore::PersistentDataPath() + std::string(m_FileName);
}

std::string CSaveLoad::BackupFilePath()
{
    return FileStore::PersistentDataPath() + std::string(m_BackupFileName);
}

bool CSaveLoad::Save() { return Write(MainFilePath()); }

bool CSaveLoad::SaveBackup() { return Write(BackupFilePath()); }

bool CSaveLoad::Load() { return Read(MainFilePath(), m_SavedGame); }

bool CSaveLoad::LoadBackup() { return Read(BackupFilePath(), m_SavedGameBackup); }

void CSaveLoad::Delete() { Remove(MainFilePath()); }

void CSaveLoad::DeleteBackup() { Remove(BackupFilePath()); }

bool CSaveLoad::Write(const std::string& path)
{
    m_SavedGame = CGameData::instance();
    return FileStore::WriteAtomic(path, SaveRecordCodec::Serialise(m_SavedGame));
}

bool CSaveLoad::Read(const std::string& path, CGameData& into)
{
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
