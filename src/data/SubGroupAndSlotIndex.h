#pragma once

namespace wyrm
{

// A board address: area (subGroupIndex) and slot within it, both from 0. All areas share the same
// slot positions. (-1, -1) is the unset address.
class SubGroupAndSlotIndex
{
public:
    constexpr SubGroupAndSlotIndex() = default;
    constexpr SubGroupAndSlotIndex(int subGroup, int slot)
        : subGroupIndex(subGroup), slotIndex(slot)
    {
    }

    // Only an address with both parts present points at a slot; a half-set one does not.
    constexpr bool IsSet() const { return subGroupIndex >= 0 && slotIndex >= 0; }

    bool operator==(const SubGroupAndSlotIndex&) const = default;

    int subGroupIndex = -1;
    int slotIndex = -1;
};

}  // namespace wyrm
