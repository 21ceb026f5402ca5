/*
 * Turns a JSON text into checked settings and gathers the faults as lines of text instead of
 * stopping at the first. Open reads and parses the file and hands out an object only when the root
 * is a JSON object. The typed readers then share one pattern: Find walks the path one Step at a
 * time, the value is checked, and a failure goes through Report while the reader answers its
 * fallback or nothing. The error list belongs to the caller and is held by pointer, so it must
 * outlive the ConfigFile.
 */
#include "scene/ConfigFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/FileStore.h"
#include "platform/JsonLimits.h"

namespace wyrm
{
namespace
{
constexpr std::size_t kMaxDepth = 16;

// The bounds go through the JSON writer, so Range(0, 5) gives "[0, 5]" and a float bound of 1
// appears as 1.0, the way they would stand in the file.
template <class T>
std::string Range(T min, T max)
{
    std::string text("[");
    text.append(nlohmann::json(min).dump()).append(", ").append(nlohmann::json(max).dump());
    return text.append("]");
}

// Takes one step of a field path off its front: a key ("eventManager") or a list position
// ("[3]"); nothing when the step leads nowhere.
const nlohmann::json* Step(const nlohmann::json& node, std::string_view& field)
{
    // Reading the front needs a path that is not empty, which the loop in Find ensures.
    if (field.front() == '[')
    {
        const std::size_t close = field.find(']');
        // In "[3].name" the bracket closes at 2, so one digit is cut out. With no closing bracket
        // the length is 0, and the empty text is refused below.
        const std::string_view digits =
            field.substr(1, close == std::string_view::npos ? 0 : close - 1);
        std::size_t index = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The whole text between the brackets must be a number: "[3x]" stops early at the x, and
        // "[-1]" fails because the index is unsigned. The tests on the node come last and keep the
        // access below inside the list.
        if (close == std::string_view::npos || digits.empty() || error != std::errc() ||
            end != digits.data() + digits.size() || !node.is_array() || index >= node.size())
        {
            return nullptr;
        }
        field.remove_prefix(close + 1);
        return &node[index];
    }
    // A key runs up to the next dot or bracket, or to the end when min replaces npos by the full
    // length. "skills[3].name" gives up "skills" and keeps "[3].name".
    const std::size_t end = std::min(field.find_first_of(".["), field.size());
    // On a node that is not an object, find answers end(), so a path leading through a number or a
    // list counts as missing.
    const auto found = node.find(std::string(field.substr(0, end)));
    field.remove_prefix(end);
    return found == node.end() ? nullptr : &*found;
}

// "Fire, Earth, ... or Light", for messages.
std::string KindChoices()
{
    std::string text;
    for (std::size_t kind = 0; kind < ConfigFile::kKindNames.size(); ++kind)
    {
        const bool last = kind + 1 == ConfigFile::kKindNames.size();
        text.append(kind == 0 ? "" : last ? " or " : ", ").append(ConfigFile::kKindNames[kind]);
    }
    return text;
}

// Writing the text as JSON escapes quotes and line breaks in it, so the message stays on one line.
std::string Quoted(std::string_view text)
{
    return nlohmann::json(text).dump();
}
}  // namespace

std::optional<ConfigFile> ConfigFile::Open(const std::filesystem::path& path,
                                           std::vector<std::string>& errors)
{
    const std::string name = path.string();
    // The limit is 1024 * 1024 bytes, which the message below spells out as 1 MiB; the two must
    // change together.
    const auto text = FileStore::ReadAll(path, kMaxFileBytes);
    if (!text)
    {
        errors.push_back(name + ": missing, unreadable or larger than 1 MiB");
        return std::nullopt;
    }
    auto document = JsonLimits::ParseShallow(*text, kMaxDepth);
    if (!document || !document->is_object())
    {
        errors.push_back(name + ": not a JSON object");
        return std::nullopt;
    }
    return ConfigFile(name, std::move(*document), errors);
}

ConfigFile::ConfigFile(std::string fileName, nlohmann::json document,
                       std::vector<std::string>& errors)
    : m_FileName(std::move(fileName)), m_Document(std::move(document)), m_Errors(&errors)
{
}

// An empty path answers the document itself. A failed step ends the loop with null.
const nlohmann::json* ConfigFile::Find(std::string_view field) const
{
    const nlohmann::json* node = &m_Document;
    while (node != nullptr && !field.empty())
    {
        node = Step(*node, field);
        // The dot belongs to neither step. Left in place after "skills[3]", it would make the next
        // step look up an empty key.
        if (!field.empty() && field.front() == '.')
        {
            field.remove_prefix(1);
        }
    }
    return node;
}

// Looks without reporting, so an optional field can be tested before a reader would record it as
// missing. A field holding JSON null counts as present.
bool ConfigFile::Has(std::string_view field) const
{
    return Find(field) != nullptr;
}

void ConfigFile::Report(std::string_view field, std::string_view problem)
{
    std::string line(m_FileName);
    line.append(": ").append(field).append(": ").append(problem);
    m_Errors->push_back(std::move(line));
}

bool ConfigFile::ReadBool(std::string_view field, bool fallback)
{
    const nlohmann::json* node = Find(field);
    if (node == nullptr || !node->is_boolean())
    {
        Report(field, node == nullptr ? "missing" : "expected true or false");
        return fallback;
    }
    return node->get<bool>();
}

// A value written as 3.0 is a floating-point number to the JSON library and is refused here.
int ConfigFile::ReadInt(std::string_view field, int fallback, int min, int max)
{
    const nlohmann::json* node = Find(field);
    if (node == nullptr || !node->is_number_integer())
    {
        Report(field, node == nullptr ? "missing" : "expected a whole number");
        return fallback;
    }
    const auto value = node->get<std::int64_t>();
    // The comparison is made in 64 bits, before narrowing: 4294967296 is reported instead of
    // turning into 0. Both bounds are allowed values.
    if (value < min || value > max)
    {
        Report(field, "expected a whole number in " + Range(min, max));
        return fallback;
    }
    return static_cast<int>(value);
}

float ConfigFile::ReadFloat(std::string_view field, float fallback, float min, float max)
{
    const nlohmann::json* node = Find(field);
    if (node == nullptr || !node->is_number())
    {
        Report(field, node == nullptr ? "missing" : "expected a number");
        return fallback;
    }
    const double value = node->get<double>();
    // NaN would pass both comparisons, since each is false for it, hence the separate test for a
    // finite value.
    if (!std::isfinite(value) || value < min || value > max)
    {
        Report(field, "expected a number in " + Range(min, max));
        return fallback;
    }
    return static_cast<float>(value);
}

std::optional<std::string> ConfigFile::ReadString(std::string_view field)
{
    const nlohmann::json* node = Find(field);
    if (node == nullptr || !node->is_string())
    {
        Report(field, node == nullptr ? "missing" : "expected a text");
        return std::nullopt;
    }
    return node->get<std::string>();
}

// An empty list answers 0, which is different from nothing.
std::optional<std::size_t> ConfigFile::ReadListSize(std::string_view field)
{
    const nlohmann::json* node = Find(field);
    if (node == nullptr || !node->is_array())
    {
        Report(field, node == nullptr ? "missing" : "expected a list");
        return std::nullopt;
    }
    return node->size();
}

// For the kinds Water, Fire, Water the answer is {1, -1, 0, -1, -1, -1}: the third entry is
// reported as a repeat, and Earth, Air, Dark and Light as absent.
std::array<int, BoardLimits::kKindCount> ConfigFile::ReadKindEntries(std::string_view field)
{
    std::array<int, BoardLimits::kKindCount> entries;
    entries.fill(-1);
    const std::optional<std::size_t> count = ReadListSize(field);
    if (!count)
    {
        return entries;  // the missing list itself is the one fault
    }
    for (std::size_t i = 0; i < *count; ++i)
    {
        const std::string kindField = std::string(field) + "[" + std::to_string(i) + "].kind";
        const std::optional<std::string> name = ReadString(kindField);
        if (!name)
        {
            // ReadString has already reported this entry.
            continue;
        }
        // The match is exact, so "fire" is an unknown kind and Fire is then also reported below as
        // having no entry.
        const auto* kind = std::find(kKindNames.begin(), kKindNames.end(), *name);
        if (kind == kKindNames.end())
        {
            Report(kindField, "unknown kind " + Quoted(*name) + "; expected " + KindChoices());
        }
        else if (entries[kind - kKindNames.begin()] >= 0)
        {
            Report(kindField, *name + " has an entry already; this one is left out");
        }
        else
        {
            entries[kind - kKindNames.begin()] = static_cast<int>(i);
        }
    }
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind)
    {
        if (entries[kind] < 0)
        {
            Report(field, "no entry for " + std::string(kKindNames[kind]));
        }
    }
    return entries;
}

}  // namespace wyrm
