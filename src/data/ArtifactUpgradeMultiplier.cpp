/*
 * Resets by assigning a fresh object, which covers every field.
 */
#include "data/ArtifactUpgradeMultiplier.h"

namespace wyrm
{

void ArtifactUpgradeMultiplier::ResetToDefaultValue()
{
    *this = ArtifactUpgradeMultiplier{};
}

}  // namespace wyrm
