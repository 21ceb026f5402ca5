#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wyrm
{

// The --validate-data check: loads every file under assets/, cross-checks what refers to what,
// and lists each fault as "<file>: <field>: <problem>". An empty list means the data is sound.
class AssetValidator
{
public:
    static std::vector<std::string> Validate(const std::filesystem::path& assetsFolder);

private:
    static void CheckEveryJsonFileParses(const std::filesystem::path& assetsFolder,
                                         std::vector<std::string>& errors);
};

}  // namespace wyrm
