#pragma once

namespace wyrm
{

// Crate rarities; crates held and opened are of kinds Common to Legendary.
enum class ECrateType
{
    None = 0,
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4
};

}  // namespace wyrm
