#pragma once

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BoardLimits.h"

namespace wyrm
{

// One hand-authored tuning file under assets/config. Fields are read by dotted path
// ("eventManager.queueProcessTime"), list entries by position ("skills[3].name"); a missing
// field, a wrong type or a value out of its range is recorded as "<file>: <field>: <problem>"
// and the reader answers the fallback, so one pass reports every fault of the file at once.
class ConfigFile
{
public:
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    // The words config files use for the dragon kinds 0..5.
    static constexpr std::array<std::string_view, BoardLimits::kKindCount> kKindNames = {
        "Fire", "Earth", "Water", "Air", "Dark", "Light"};

    // Nothing when the file is missing or not JSON; the reason is added to `errors`.
    static std::optional<ConfigFile> Open(const std::filesystem::path& path,
                                          std::vector<std::string>& errors);

    bool ReadBool(std::string_view field, bool fallback);
    int ReadInt(std::string_view field, int fallback, int min, int max);
    float ReadFloat(std::string_view field, float fallback, float min, float max);
    // Nothing when the field is missing or not a text.
    std::optional<std::string> ReadString(std::string_view field);
    // The number of entries of a list; nothing when the field is missing or not a list.
    std::optional<std::size_t> ReadListSize(std::string_view field);
    // Where each kind's entry stands in the list `field`, whose entries name their kind in
    // "kind"; -1 for a kind without an entry. An entry of no known kind, or of a kind that came
    // before, is reported and left out, as is every kind that has no entry.
    std::array<int, BoardLimits::kKindCount> ReadKindEntries(std::string_view field);
    bool Has(std::string_view field) const;

    // Records a fault the caller found in a field's value.
    void Report(std::string_view field, std::string_view problem);

    const std::string& FileName() const { return m_FileName; }

private:
    ConfigFile(std::string fileName, nlohmann::json document, std::vector<std::string>& errors);

    const nlohmann::json* Find(std::string_view field) const;

    std::string m_FileName;
    nlohmann::json m_Document;
    std::vector<std::string>* m_Errors;
};

}  // namespace wyrm
