/*
 * Keeps typed preferences in one table in memory and mirrors it to a JSON file. Load replaces the
 * table with the parsed file; the setters and deletes change it and raise a dirty flag, and Flush
 * writes only while that flag is up. Parse and Serialise are the two halves of the file format and
 * touch no shared state. Reading is all or nothing: one bad entry refuses the whole document.
 */
#include "platform/Prefs.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/FileStore.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"

namespace wyrm
{
namespace
{
constexpr const char* kFormatName = "wyrmforge-prefs";
constexpr int kFormatVersion = 1;

struct PrefsState
{
    Prefs::Table m_Table;
    bool m_Dirty = false;
};

PrefsState& State()
{
    static PrefsState state;
    return state;
}

std::filesystem::path PrefsPath()
{
    return FileStore::DataFolder() / Prefs::kFileName;
}

// Adds the key or overwrites its value, type included, so SetString on a key that held an int
// makes it a string. The flag is raised even when the value is unchanged.
void Store(std::string_view key, Prefs::Value value)
{
    PrefsState& state = State();
    auto it = state.m_Table.find(key);
    if (it == state.m_Table.end())
    {
        state.m_Table.emplace(std::string(key), std::move(value));
    }
    else
    {
        it->second = std::move(value);
    }
    state.m_Dirty = true;
}

// Answers null both for a missing key and for one that holds another type, which is how the
// getters come to their fallback. The pointer leads into the table, so it must be used before the
// table changes.
template <class T>
const T* Find(std::string_view key)
{
    const auto& table = State().m_Table;
    auto it = table.find(key);
    return it == table.end() ? nullptr : std::get_if<T>(&it->second);
}

// The header of the file: our format name and version, each of its own type.
bool IsPrefsDocument(const nlohmann::json& document)
{
    if (!document.is_object())
    {
        return false;
    }
    const auto format = document.find("format");
    const auto version = document.find("version");
    // The integer test matters because the JSON library finds 1.0 equal to 1; without it a version
    // of 1.0 would pass.
    return format != document.end() && format->is_string() && *format == kFormatName &&
           version != document.end() && version->is_number_integer() && *version == kFormatVersion;
}

std::optional<Prefs::Value> ParseValue(const nlohmann::json& entry)
{
    // Each value is an object with one member whose name is the type, such as {"int": 5}. This
    // keeps the float 2 and the int 2 apart in the file.
    if (!entry.is_object() || entry.size() != 1)
    {
        return std::nullopt;
    }
    const auto first = entry.begin();
    const std::string& type = first.key();
    const nlohmann::json& value = first.value();
    if (type == "int" && value.is_number_integer())
    {
        const auto number = value.get<std::int64_t>();
        // Checked while still 64 bits wide, so that 3000000000 is refused instead of wrapping to a
        // negative int.
        if (number < INT32_MIN || number > INT32_MAX)
        {
            return std::nullopt;
        }
        return Prefs::Value(static_cast<int>(number));
    }
    // Whole numbers are accepted here too: {"float": 2} reads as 2.0f.
    if (type == "float" && value.is_number() && std::isfinite(value.get<double>()))
    {
        return Prefs::Value(value.get<float>());
    }
    if (type == "string" && value.is_string() &&
        value.get_ref<const std::string&>().size() <= Prefs::kMaxStringLength)
    {
        return Prefs::Value(value.get<std::string>());
    }
    return std::nullopt;
}
}  // namespace

void Prefs::Load()
{
    PrefsState& state = State();
    // Cleared before the file is looked at, so a missing or damaged file leaves an empty table and
    // not the earlier values.
    state.m_Table.clear();
    state.m_Dirty = false;
    if (!FileStore::Exists(PrefsPath()))
    {
        return;
    }
    const auto text = FileStore::ReadAll(PrefsPath(), kMaxFileBytes);
    const auto table = text ? Parse(*text) : std::nullopt;
    if (!table)
    {
        // An unreadable file ends here as well as one that fails to parse. The dirty flag stays
        // down, so Flush leaves the damaged file alone until a preference is changed.
        Log::Warning("The stored preferences in " + PrefsPath().string() +
                     " are damaged; starting with empty preferences");
        return;
    }
    state.m_Table = *table;
}

void Prefs::Flush()
{
    PrefsState& state = State();
    // Without a data folder the flag stays up, so the changes can still be written once there is
    // one.
    if (!state.m_Dirty || FileStore::DataFolder().empty())
    {
        return;
    }
    if (FileStore::WriteAtomic(PrefsPath(), Serialise(state.m_Table)))
    {
        // Lowered only after a successful write; a failed one is tried again at the next Flush.
        state.m_Dirty = false;
    }
}

bool Prefs::HasKey(std::string_view key)
{
    return State().m_Table.contains(key);
}

void Prefs::DeleteKey(std::string_view key)
{
    auto& table = State().m_Table;
    // Deleting an unknown key leaves the flag alone and so causes no write.
    if (auto it = table.find(key); it != table.end())
    {
        table.erase(it);
        State().m_Dirty = true;
    }
}

void Prefs::DeleteAll()
{
    State().m_Table.clear();
    State().m_Dirty = true;
}

int Prefs::GetInt(std::string_view key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback)
{
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value)
{
    Store(key, value);
}

void Prefs::SetFloat(std::string_view key, float value)
{
    Store(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value)
{
    // Cut to the length ParseValue accepts, since one longer string would make the next Load
    // refuse the whole file.
    Store(key, std::string(value.substr(0, kMaxStringLength)));
}

std::optional<Prefs::Table> Prefs::Parse(std::string_view text)
{
    if (text.size() > kMaxFileBytes)
    {
        return std::nullopt;
    }
    // The format nests three objects deep: the document, "values" and the one-member object of
    // each entry.
    const auto document = JsonLimits::ParseShallow(text, 3);
    if (!document || !IsPrefsDocument(*document))
    {
        return std::nullopt;
    }
    const auto values = document->find("values");
    if (values == document->end() || !values->is_object() || values->size() > kMaxKeys)
    {
        return std::nullopt;
    }
    Table table;
    for (const auto& [key, entry] : values->items())
    {
        auto value = ParseValue(entry);
        if (key.empty() || key.size() > kMaxKeyLength || !value)
        {
            return std::nullopt;
        }
        table.emplace(key, std::move(*value));
    }
    return table;
}

std::string Prefs::Serialise(const Table& table)
{
    // Made an object explicitly: a default JSON value is null, and for an empty table Parse would
    // refuse that.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : table)
    {
        if (const int* i = std::get_if<int>(&value))
        {
            values[key] = {{"int", *i}};
        }
        else if (const float* f = std::get_if<float>(&value))
        {
            values[key] = {{"float", *f}};
        }
        else
        {
            values[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    const nlohmann::json document = {
        {"format", kFormatName}, {"version", kFormatVersion}, {"values", values}};
    return document.dump(1);
}

void Prefs::ResetStatics()
{
    // Changes not yet flushed are lost; the file is not touched.
    State() = PrefsState{};
}

}  // namespace wyrm
