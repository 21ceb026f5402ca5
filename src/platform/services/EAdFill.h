#pragma once

#include <optional>
#include <string_view>

namespace wyrm
{

// How the local ad stand-in answers loads, chosen with --ads: Fill gives every load an ad that
// plays; None has no ad to give, so loads never finish; Fail answers every load with a failure.
enum class EAdFill
{
    Fill = 0,
    None = 1,
    Fail = 2
};

// "fill", "none" or "fail"; nothing for any other text.
std::optional<EAdFill> ParseAdFill(std::string_view text);
const char* AdFillName(EAdFill fill);

}  // namespace wyrm
