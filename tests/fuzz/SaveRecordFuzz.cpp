// libFuzzer target for the save file reader: any bytes must either be refused or give a record
// that writes and reads back unchanged, and must never crash, hang or over-allocate.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/CGameData.h"
#include "data/SaveRecordCodec.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wyrm::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using wyrm::CGameData;
    using wyrm::SaveRecordCodec;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<CGameData> record = SaveRecordCodec::Parse(bytes);
    if (!record.has_value())
    {
        return 0;
    }
    // A record the reader accepted is already clean, so writing it must lose nothing.
    const std::optional<CGameData> again =
        SaveRecordCodec::Parse(SaveRecordCodec::Serialise(*record));
    if (!again.has_value() || !(*again == *record))
    {
        __builtin_trap();
    }
    return 0;
}
