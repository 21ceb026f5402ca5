#pragma once

namespace wyrm
{

// The battle-team selector as the merge board sees it: the board tells it where team dragons
// are, moves and disappear, and hands it the end of every drag so that a drop onto a team slot
// can be taken. Until the selector registers itself in GamePorts there is no team to keep.
class BattleTeamPort
{
public:
    virtual ~BattleTeamPort() = default;
    // Marks the saved team's dragons on the board (when the board is built).
    virtual void LoadSelectedDragonGroupAndSlotIndex() {}
    // A board drag started: a drop onto a team slot may come.
    virtual void OnBoardDragStart() {}
    // The drag of the dragon at (subGroupIndex, slotIndex) ended; the finger may be over a
    // team slot.
    virtual void OnPointerRelease(int subGroupIndex, int slotIndex)
    {
        (void)subGroupIndex;
        (void)slotIndex;
    }
    // The team dragon of team slot `teamSlot` now stands at (subGroup, slotIndex).
    virtual void UpdateSubGroupAndSlotIndex(int teamSlot, int subGroup, int slotIndex)
    {
        (void)teamSlot;
        (void)subGroup;
        (void)slotIndex;
    }
    virtual void OnDragonMerge(int subGroupIndex, int slotIndex)
    {
        (void)subGroupIndex;
        (void)slotIndex;
    }
    virtual void OnRemoveDragon(int subGroupIndex, int slotIndex)
    {
        (void)subGroupIndex;
        (void)slotIndex;
    }
};

}  // namespace wyrm
