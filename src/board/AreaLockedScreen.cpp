/*
 * Chooses the locked-area message from the player's unlocked area index each time the screen
 * opens. The text is set before the base class opens the screen, and a missing text object skips
 * only the message.
 */
#include "board/AreaLockedScreen.h"

#include <iterator>
#include <string>

#include "data/CPlayerData.h"
#include "platform/Localisation.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
constexpr const char* kNextAreaTerm = "Reach rank XXX to open a new area!";
constexpr const char* kAllOpenTerm = "Every area is open!";
constexpr std::string_view kPlaceholder = "XXX";
}  // namespace

int AreaLockedScreen::RankToOpenNextArea(int unlockedSubgroupIndex)
{
    const int count = static_cast<int>(std::size(kAreaOpeningRanks));
    if (unlockedSubgroupIndex < 0)
    {
        return kAreaOpeningRanks[0];
    }
    // Index 0 gives 6, 1 gives 21, 2 gives 40, and from 3 on the result is 0.
    return unlockedSubgroupIndex < count ? kAreaOpeningRanks[unlockedSubgroupIndex] : 0;
}

void AreaLockedScreen::OpenScreen()
{
    if (m_MessageText != nullptr)
    {
        const int rank = RankToOpenNextArea(CPlayerData::m_UnlockedSubgroupIndex);
        if (rank == 0)
        {
            m_MessageText->SetTerm(kAllOpenTerm);
        }
        else
        {
            // Translated first and filled in afterwards, so the term stays a fixed key and a
            // translation may place XXX anywhere.
            std::string message = Localisation::Translate(kNextAreaTerm);
            if (const auto at = message.find(kPlaceholder); at != std::string::npos)
            {
                message.replace(at, kPlaceholder.size(), std::to_string(rank));
            }
            m_MessageText->SetText(message);
        }
    }
    GeneralScreen::OpenScreen();
}

}  // namespace wyrm
