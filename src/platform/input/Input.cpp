/*
 * Keeps the frame's pointers, keys and text in static lists. The input source calls BeginFrame
 * first, then the press, move, release and text calls, and readers follow; flags set in between
 * last until the next BeginFrame.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace wyrm
{
namespace
{
bool Contains(const std::vector<EKey>& keys, EKey key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void AddOnce(std::vector<EKey>& keys, EKey key)
{
    if (!Contains(keys, key))
    {
        keys.push_back(key);
    }
}
}  // namespace

// The result points into the list, so it must not be kept across calls that add or remove
// pointers.
const PointerState* Input::Pointer(int id)
{
    for (const PointerState& pointer : s_Pointers)
    {
        if (pointer.m_Id == id)
        {
            return &pointer;
        }
    }
    return nullptr;
}

bool Input::KeyPressedThisFrame(EKey key)
{
    return Contains(s_KeysThisFrame, key);
}

bool Input::KeyHeld(EKey key)
{
    return Contains(s_KeysHeld, key);
}

void Input::BeginFrame()
{
    // A finger released last frame is gone now; held ones stay.
    std::erase_if(s_Pointers, [](const PointerState& p) { return !p.m_Down; });
    for (PointerState& pointer : s_Pointers)
    {
        pointer.m_PressedThisFrame = false;
        pointer.m_ReleasedThisFrame = false;
    }
    // Carries out the releases ReleaseKey put off, so a quick tap counts as held for its one
    // frame.
    for (const EKey key : s_KeysReleasedAtFrameStart)
    {
        std::erase(s_KeysHeld, key);
    }
    s_KeysReleasedAtFrameStart.clear();
    s_KeysThisFrame.clear();
    s_Text.clear();
}

PointerState& Input::Find(int id)
{
    for (PointerState& pointer : s_Pointers)
    {
        if (pointer.m_Id == id)
        {
            return pointer;
        }
    }
    // A new id starts up and unflagged; the caller then sets what applies.
    s_Pointers.push_back(PointerState{id, {}, false, false, false});
    return s_Pointers.back();
}

void Input::PressPointer(int id, const Vector2& position)
{
    PointerState& pointer = Find(id);
    pointer.m_Position = position;
    pointer.m_Down = true;
    pointer.m_PressedThisFrame = true;
}

// Does not set m_Down, so a pointer that only moves is dropped at the next BeginFrame.
void Input::MovePointer(int id, const Vector2& position)
{
    PointerState& pointer = Find(id);
    pointer.m_Position = position;
}

void Input::ReleasePointer(int id, const Vector2& position)
{
    PointerState& pointer = Find(id);
    pointer.m_Position = position;
    pointer.m_Down = false;
    // m_PressedThisFrame is left alone, so a tap within one frame shows both flags.
    pointer.m_ReleasedThisFrame = true;
}

void Input::PressKey(EKey key)
{
    s_KeysThisFrame.push_back(key);
    AddOnce(s_KeysHeld, key);
    // Down, up and down again within one frame: it stays down.
    std::erase(s_KeysReleasedAtFrameStart, key);
}

void Input::ReleaseKey(EKey key)
{
    // A key pressed in an earlier frame skips the delay and stops being held at once.
    if (KeyPressedThisFrame(key))
    {
        AddOnce(s_KeysReleasedAtFrameStart, key);
    }
    else
    {
        std::erase(s_KeysHeld, key);
    }
}

void Input::AddText(const std::string& text)
{
    s_Text += text;
}

void Input::ResetStatics()
{
    s_Pointers.clear();
    s_KeysThisFrame.clear();
    s_KeysHeld.clear();
    s_KeysReleasedAtFrameStart.clear();
    s_Text.clear();
    s_TextInputWanted = false;
}

}  // namespace wyrm
