#pragma once

namespace wyrm
{

// The kinds of pooled board effects; `none` names no pool, so a request for it shows nothing.
enum class PoolObjectType
{
    none = 0,
    explosionFX = 1,
    spawnFX = 2,
    mergeFX = 3
};

}  // namespace wyrm
