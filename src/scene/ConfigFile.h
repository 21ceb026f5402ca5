#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wyrm
{

// One hand-authored tuning file under assets/config. Fields are read by dotted path
// ("eventManager.queueProcessTime"); a missing field, a wrong type or a value out of its range
// is recorded as "<file>: <field>: <problem>" and the reader answers the fallback, so one pass
// reports every fault of the file at once.
class ConfigFile
{
public:
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Nothing when the file is missing or not JSON; the reason is added to `errors`.
    static std::optional<ConfigFile> Open(const std::filesystem::path& path,
                                          std::vector<std::string>& errors);

    bool ReadBool(std::string_view field, bool fallback);
    int ReadInt(std::string_view field, int fallback, int min, int max);
    float ReadFloat(std::string_view field, float fallback, float min, float max);
    bool Has(std::string_view field) const;

    const std::string& FileName() const { return m_FileName; }

private:
    ConfigFile(std::string fileName, nlohmann::json document, std::vector<std::string>& errors);

    const nlohmann::json* Find(std::string_view field) const;
    void Report(std::string_view field, std::string_view problem);

    std::string m_FileName;
    nlohmann::json m_Document;
    std::vector<std::string>* m_Errors;
};

}  // namespace wyrm
