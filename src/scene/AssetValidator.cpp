/*
 * Collects the faults of an assets folder as lines of text. Validate first parses the JSON files
 * one by one, then runs the scene loader in both variants, and last loads the language tables;
 * faults found in one step do not stop the next. Only a missing assets folder ends the check at
 * once. Missing terms go to the log and not into the list, so they do not make the data count as
 * faulty.
 */
#include "scene/AssetValidator.h"

#include <algorithm>
#include <system_error>

#include "platform/FileStore.h"
#include "platform/JsonLimits.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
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
    // A fault present in both variants gives the same line twice, so the second list is kept apart
    // and only its new lines are added.
    std::vector<std::string> developerErrors;
    SceneConfig::Load(assetsFolder, true, developerErrors);
    for (const std::string& line : developerErrors)
    {
        if (std::find(errors.begin(), errors.end(), line) == errors.end())
        {
            errors.push_back(line);
        }
    }
    CheckLocalisation(assetsFolder, errors);
    return errors;
}

void AssetValidator::CheckLocalisation(const std::filesystem::path& assetsFolder,
                                       std::vector<std::string>& errors)
{
    // Has to come first: HasLanguage, Languages and MissingTerms below ask about the loaded
    // tables.
    Localisation::LoadTables(assetsFolder, errors);
    const std::filesystem::path folder = assetsFolder / Localisation::kFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        return;  // already reported, once for the whole folder
    }
    const auto fileOf = [&folder](std::string_view code)
    { return (folder / (std::string(code) + ".json")).string(); };
    for (std::string_view code : Localisation::kShippedLanguages)
    {
        // A file that exists but was refused has had its faults listed already.
        if (!Localisation::HasLanguage(code) && !FileStore::Exists(fileOf(code)))
        {
            errors.push_back(fileOf(code) + ": missing; the settings screen offers this language");
        }
    }
    for (const std::string& code : Localisation::Languages())
    {
        for (const std::string& term : Localisation::MissingTerms(code))
        {
            Log::Warning(fileOf(code) + ": " + term + ": missing; shows the English text");
        }
    }
}

void AssetValidator::CheckEveryJsonFileParses(const std::filesystem::path& assetsFolder,
                                              std::vector<std::string>& errors)
{
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsFolder, error))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
        {
            continue;
        }
        // A file that yields no text and one that does not parse end in the same message.
        const auto text = FileStore::ReadAll(entry.path(), ConfigFile::kMaxFileBytes);
        if (!text || !JsonLimits::ParseShallow(*text, 32))
        {
            errors.push_back(entry.path().string() + ": not valid JSON (or larger than 1 MiB)");
        }
    }
}

}  // namespace wyrm
