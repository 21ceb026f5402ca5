/*
 * Converts between fill values and their names; parsing compares with AdFillName, so both
 * directions share one spelling.
 */
#include "platform/services/EAdFill.h"

namespace wyrm
{

std::optional<EAdFill> ParseAdFill(std::string_view text)
{
    for (const EAdFill fill : {EAdFill::Fill, EAdFill::None, EAdFill::Fail})
    {
        if (text == AdFillName(fill))
        {
            return fill;
        }
    }
    return std::nullopt;
}

const char* AdFillName(EAdFill fill)
{
    switch (fill)
    {
        case EAdFill::None:
            return "none";
        case EAdFill::Fail:
            return "fail";
        case EAdFill::Fill:
            // Leaves the switch for the final return, which also covers values outside the enum.
            break;
    }
    return "fill";
}

}  // namespace wyrm
