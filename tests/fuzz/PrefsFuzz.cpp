// Feeds arbitrary bytes to the stored-preferences reader: it must answer "damaged" or a table
// within the limits, never crash, hang or over-allocate, and what it accepts must read back the
// same after being written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = wyrm::Prefs::Parse(text);
    if (!table)
    {
        return 0;
    }
    if (table->size() > wyrm::Prefs::kMaxKeys)
    {
        std::abort();
    }
    const auto again = wyrm::Prefs::Parse(wyrm::Prefs::Serialise(*table));
    if (!again || *again != *table)
    {
        std::abort();
    }
    return 0;
}
