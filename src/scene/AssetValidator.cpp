#include "scene/AssetValidator.h"

#include <algorithm>
#include <system_error>

#include "platform/FileStore.h"
#include "platform/JsonLimits.h"
#include "scene/ConfigFile.h"
#include "scene/SceneConfig.h"

namespace wyrm
{

std::vector<std::string> AssetValidator::Validate(const std::filesystem::path& assetsFolder)
{
    std::vector<std::string> errors;
    std::error_code error;
    if (!std::filesystem::is_directory(assetsFolder, error))
    {
        errors.push_back(assetsFolder.string() + ": not a folder");
        return errors;
    }
    CheckEveryJsonFileParses(assetsFolder, errors);
    // The typed loaders check every field and range; the developer variant too.
    SceneConfig::Load(assetsFolder, false, errors);
    std::vector<std::string> developerErrors;
    SceneConfig::Load(assetsFolder, true, developerErrors);
    for (const std::string& line : developerErrors)
    {
        if (std::find(errors.begin(), errors.end(), line) == errors.end())
        {
            errors.push_back(line);
        }
    }
    return errors;
}

void AssetValidator::CheckEveryJsonFileParses(const std::filesystem::path& assetsFolder,
                                              std::vector<std::string>& errors)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsFolder, error))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
        {
            continue;
        }
        const auto text = FileStore::ReadAll(entry.path(), ConfigFile::kMaxFileBytes);
        if (!text || !JsonLimits::ParseShallow(*text, 32))
        {
            errors.push_back(entry.path().string() + ": not valid JSON (or larger than 1 MiB)");
        }
    }
}

}  // namespace wyrm
