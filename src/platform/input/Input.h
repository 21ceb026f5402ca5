#pragma once

#include <string>
#include <vector>

#include "platform/Vector2.h"

namespace wyrm
{

// One finger (or the mouse, which acts as finger 0) as it stands this frame, in reference units.
struct PointerState
{
    int m_Id = 0;
    Vector2 m_Position;
    bool m_Down = false;
    bool m_PressedThisFrame = false;
    bool m_ReleasedThisFrame = false;
};

enum class EKey
{
    Back,  // Escape on desktops, the back key on Android
    ToggleOverlay,
    // Letter and navigation keys of the developer tools (desktop keyboards only).
    F,
    G,
    N,
    R,
    S,
    T,
    Tab,
    Left,
    Right,
    Other
};

// The raw input of the current frame, written by the frame's input source (SDL events in the
// window, a script in tests) before anything else runs, read by every component.
class Input
{
public:
    static const std::vector<PointerState>& Pointers() { return s_Pointers; }
    static const PointerState* Pointer(int id);
    static bool KeyPressedThisFrame(EKey key);
    // From the frame the key goes down until the frame after it comes up: a key pressed and let
    // go within one frame is held during that frame, so holds never miss a quick tap.
    static bool KeyHeld(EKey key);
    // Text typed this frame (the on-screen keyboard's engine side).
    static const std::string& TextThisFrame() { return s_Text; }
    // The game asks for the on-screen keyboard (true) or puts it away; the window obeys at the
    // end of the frame.
    static void SetTextInputWanted(bool wanted) { s_TextInputWanted = wanted; }
    static bool TextInputWanted() { return s_TextInputWanted; }

    // Input sources only: start a frame (clears the per-frame flags, keeps held fingers and keys).
    static void BeginFrame();
    static void PressPointer(int id, const Vector2& position);
    static void MovePointer(int id, const Vector2& position);
    static void ReleasePointer(int id, const Vector2& position);
    static void PressKey(EKey key);
    // Letting go of a key pressed this very frame takes effect at the next BeginFrame.
    static void ReleaseKey(EKey key);
    static void AddText(const std::string& text);

    static void ResetStatics();

private:
    static PointerState& Find(int id);

    static inline std::vector<PointerState> s_Pointers;
    static inline std::vector<EKey> s_KeysThisFrame;
    static inline std::vector<EKey> s_KeysHeld;
    // Let go of in the frame they were pressed: still held until the next frame starts.
    static inline std::vector<EKey> s_KeysReleasedAtFrameStart;
    static inline std::string s_Text;
    static inline bool s_TextInputWanted = false;
};

}  // namespace wyrm
