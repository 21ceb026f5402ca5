#include "scene/ConfigFile.h"

#include <cmath>

#include "platform/FileStore.h"
#include "platform/JsonLimits.h"

namespace wyrm
{
namespace
{
constexpr std::size_t kMaxDepth = 16;

template <class T>
std::string Range(T min, T max)
{
    std::string text("[");
    text.append(nlohmann::json(min).dump()).append(", ").append(nlohmann::json(max).dump());
    return text.append("]");
}
}  // namespace

std::optional<ConfigFile> ConfigFile::Open(const std::filesystem::path& path,
                                           std::vector<std::string>& errors)
{
    const std::string name = path.string();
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

const nlohmann::json* ConfigFile::Find(std::string_view field) const
{
    const nlohmann::json* node = &m_Document;
    while (!field.empty())
    {
        const std::size_t dot = field.find('.');
        const std::string key(field.substr(0, dot));
        if (!node->is_object() || !node->contains(key))
        {
            return nullptr;
        }
        node = &(*node)[key];
        field = dot == std::string_view::npos ? std::string_view() : field.substr(dot + 1);
    }
    return node;
}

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

int ConfigFile::ReadInt(std::string_view field, int fallback, int min, int max)
{
    const nlohmann::json* node = Find(field);
    if (node == nullptr || !node->is_number_integer())
    {
        Report(field, node == nullptr ? "missing" : "expected a whole number");
        return fallback;
    }
    const auto value = node->get<std::int64_t>();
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
    if (!std::isfinite(value) || value < min || value > max)
    {
        Report(field, "expected a number in " + Range(min, max));
        return fallback;
    }
    return static_cast<float>(value);
}

}  // namespace wyrm
