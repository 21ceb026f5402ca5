#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/IInputSource.h"
#include "platform/Vector2.h"
#include "platform/input/Input.h"
#include "platform/sdl/Letterbox.h"

union SDL_Event;

namespace wyrm
{

// The window's device input. The window's event pump hands it every input event as it arrives;
// the events are mapped to reference units at once (through the canvas placement of that
// moment) and played into Input at the start of the next frame, in their order.
// - the left mouse button is finger 0; while the mouse is over the window it stays present as a
//   hovering finger 0, so enter and exit follow it; leaving the window lifts it;
// - touch fingers get ids from 1 up, reused once lifted; touches also arrive as synthetic mouse
//   events, which are ignored so a finger is never counted twice;
// - Escape and the Android back key are EKey::Back, F3 is EKey::ToggleOverlay, F, G, N, R, S, T,
//   Tab and the left and right arrows their own keys, other keys EKey::Other; a key goes down on
//   its first press (not on repeats) and up when the last physical key held for it comes up, or
//   when the window loses focus or lets go of everything;
// - typed text (only while text input is on) goes to Input::AddText.
class SdlInputSource final : public IInputSource
{
public:
    // Where the canvas sits: the placement in target pixels and the target's pixels per window
    // point (above 1 on high-DPI screens); touch coordinates come as fractions of the window.
    void SetMapping(const Letterbox& placement, float pixelsPerPoint, float pixelWidth,
                    float pixelHeight);
    void Queue(const SDL_Event& event);
    // Lifts every finger and lets go of every key (the window went to the background or lost
    // the mouse).
    void ReleaseAll();
    // Starts or stops SDL text input (the on-screen keyboard on phones).
    void SetTextInput(bool active);

    void PollFrame() override;

    // A window point as a reference point, through the current mapping.
    Vector2 ToReference(float windowX, float windowY) const;

private:
    struct Pending
    {
        enum class EKind
        {
            Press,
            Move,
            Release,
            KeyDown,
            KeyUp,
            Text
        };
        Pending(EKind kind, int finger, Vector2 point, EKey key = EKey::Other,
                std::string text = {})
            : m_Kind(kind), m_Finger(finger), m_Point(point), m_Key(key), m_Text(std::move(text))
        {
        }

        EKind m_Kind;
        int m_Finger;
        Vector2 m_Point;
        EKey m_Key;
        std::string m_Text;
    };

    void QueueMouse(const SDL_Event& event);
    void QueueTouch(const SDL_Event& event);
    void QueueKey(const SDL_Event& event);
    void ReleaseKeys();
    struct Finger
    {
        int m_Id = 0;
        Vector2 m_Point;
    };

    // The finger of this SDL touch, given the smallest free id on its first touch; nothing when
    // an unknown finger moves or lifts.
    Finger* FindFinger(std::int64_t touch, std::int64_t finger, bool allocate);
    bool IsInsideWindow(float windowX, float windowY) const;

    std::vector<Pending> m_Pending;
    std::map<std::pair<std::int64_t, std::int64_t>, Finger> m_Fingers;
    // The physical keys down now (SDL key codes) and the game key each one stands for.
    std::map<std::int32_t, EKey> m_HeldKeys;
    Letterbox m_Placement;
    float m_PixelsPerPoint = 1.0f;
    float m_PixelWidth = Letterbox::kReferenceWidth;
    float m_PixelHeight = Letterbox::kReferenceHeight;
    bool m_MouseInside = false;
    bool m_MouseDown = false;
    Vector2 m_MousePoint;
    bool m_TextInput = false;
};

}  // namespace wyrm
