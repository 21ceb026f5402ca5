#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace wyrm
{

// Parses outside JSON (save files, prefs, settings, server replies) safely: a document nested
// deeper than `maxDepth`, or not JSON at all, answers nothing instead of building a huge or deep
// tree. Size caps are the caller's: check the byte length before parsing.
class JsonLimits
{
public:
    static std::optional<nlohmann::json> ParseShallow(std::string_view text, std::size_t maxDepth);
};

}  // namespace wyrm
