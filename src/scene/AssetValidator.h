#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wyrm
{

// The --validate-data check: loads every file under assets/, cross-checks what refers to what,
// and lists each fault as "<file>: <field>: <problem>". An empty list means the data is sound.
// A language table that lacks a term is only warned about in the log: that text falls back to
// English. Validating loads the checked language tables into Localisation.
class AssetValidator
{
public:
    static std::vector<std::string> Validate(const std::filesystem::path& assetsFolder);

private:
    static void CheckEveryJsonFileParses(const std::filesystem::path& assetsFolder,
                                         std::vector<std::string>& errors);
    static void CheckLocalisation(const std::filesystem::path& assetsFolder,
                                  std::vector<std::string>& errors);
};

}  // namespace wyrm
