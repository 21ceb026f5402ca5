/*
 * Turns SDL events into calls on Input in two stages. Queue sorts an event by type, converts its
 * position with the mapping in force and appends a Pending entry; PollFrame opens a new frame,
 * replays the entries in order and empties the list. The records of held keys, touching fingers
 * and the mouse change at queueing time, so they can be ahead of Input until the next PollFrame.
 * Because a point is converted once, when queued, SetMapping has to be called before the events it
 * should apply to.
 */
#include "platform/sdl/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>
#include <set>

namespace wyrm
{

void SdlInputSource::SetMapping(const Letterbox& placement, float pixelsPerPoint, float pixelWidth,
                                float pixelHeight)
{
    m_Placement = placement;
    // A scale of zero would collapse all window points into one and a negative one would mirror
    // them, so both become 1.
    m_PixelsPerPoint = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    m_PixelWidth = pixelWidth;
    m_PixelHeight = pixelHeight;
}

Vector2 SdlInputSource::ToReference(float windowX, float windowY) const
{
    return m_Placement.ToReference({windowX * m_PixelsPerPoint, windowY * m_PixelsPerPoint});
}

void SdlInputSource::Queue(const SDL_Event& event)
{
    switch (event.type)
    {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            QueueMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            QueueTouch(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            QueueKey(event);
            break;
        case SDL_TEXTINPUT:
            if (m_TextInput)
            {
                m_Pending.push_back({Pending::EKind::Text, 0, {}, EKey::Other, event.text.text});
            }
            break;
        case SDL_WINDOWEVENT:
            // With the button held, leaving the window does not lift finger 0: the drag goes on,
            // and QueueMouse settles the hover when the button comes up.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !m_MouseDown && m_MouseInside)
            {
                m_MouseInside = false;
                m_Pending.push_back({Pending::EKind::Release, 0, m_MousePoint});
            }
            // Keys let go of in another window never come up here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            {
                ReleaseKeys();
            }
            break;
        default:
            break;
    }
}

void SdlInputSource::QueueMouse(const SDL_Event& event)
{
    // Touches arrive a second time as mouse events; the finger events already carry them.
    const bool fromTouch = event.type == SDL_MOUSEMOTION ? event.motion.which == SDL_TOUCH_MOUSEID
                                                         : event.button.which == SDL_TOUCH_MOUSEID;
    if (fromTouch)
    {
        return;
    }
    if (event.type == SDL_MOUSEMOTION)
    {
        m_MouseInside = true;
        m_MousePoint =
            ToReference(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        m_Pending.push_back({Pending::EKind::Move, 0, m_MousePoint});
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT)
    {
        return;
    }
    const float x = static_cast<float>(event.button.x);
    const float y = static_cast<float>(event.button.y);
    m_MousePoint = ToReference(x, y);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a press while the button already counts as down, and a release while it counts as up,
    // such as the real one that follows after ReleaseAll has lifted the button. The point is still
    // updated above.
    if (down == m_MouseDown)
    {
        return;
    }
    m_MouseDown = down;
    m_Pending.push_back({down ? Pending::EKind::Press : Pending::EKind::Release, 0, m_MousePoint});
    // A drag released outside the window ends the hover too (the mouse was captured).
    m_MouseInside = down || IsInsideWindow(x, y);
}

SdlInputSource::Finger* SdlInputSource::FindFinger(std::int64_t touch, std::int64_t finger,
                                                   bool allocate)
{
    const auto key = std::make_pair(touch, finger);
    const auto found = m_Fingers.find(key);
    if (found != m_Fingers.end())
    {
        return &found->second;
    }
    if (!allocate)
    {
        return nullptr;
    }
    // Ids start at 1 because 0 is the mouse. With 1 and 3 held, the search stops at 2.
    std::set<int> used;
    for (const auto& [owner, held] : m_Fingers)
    {
        used.insert(held.m_Id);
    }
    int id = 1;
    while (used.contains(id))
    {
        ++id;
    }
    // The pointer leads into a map node, so adding other fingers leaves it valid; it ends when
    // this finger is erased.
    return &(m_Fingers[key] = Finger{id, {}});
}

bool SdlInputSource::IsInsideWindow(float windowX, float windowY) const
{
    // The right and bottom edges are outside: at 2 pixels per point and a width of 1080 pixels,
    // window x 539 is inside and 540 is not.
    return windowX >= 0.0f && windowY >= 0.0f && windowX * m_PixelsPerPoint < m_PixelWidth &&
           windowY * m_PixelsPerPoint < m_PixelHeight;
}

void SdlInputSource::QueueTouch(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    Finger* finger = FindFinger(touch.touchId, touch.fingerId, event.type == SDL_FINGERDOWN);
    if (finger == nullptr)
    {
        return;
    }
    // Fractions are scaled by the target's pixel size directly, so pixels per point plays no part:
    // 0.5 of a 1080-pixel width is pixel 540.
    finger->m_Point = m_Placement.ToReference({touch.x * m_PixelWidth, touch.y * m_PixelHeight});
    Pending::EKind kind = Pending::EKind::Move;
    if (event.type == SDL_FINGERDOWN)
    {
        kind = Pending::EKind::Press;
    }
    else if (event.type == SDL_FINGERUP)
    {
        kind = Pending::EKind::Release;
    }
    m_Pending.push_back({kind, finger->m_Id, finger->m_Point});
    if (kind == Pending::EKind::Release)
    {
        // Erased only after the entry is queued, since `finger` points into the map. The id is
        // free at once, yet a new touch that takes it in the same pump is queued behind this
        // release, so Input sees them in the right order.
        m_Fingers.erase({touch.touchId, touch.fingerId});
    }
}

void SdlInputSource::QueueKey(const SDL_Event& event)
{
    if (event.key.repeat != 0)
    {
        return;
    }
    const SDL_Keycode code = event.key.keysym.sym;
    if (event.type == SDL_KEYUP)
    {
        const auto held = m_HeldKeys.find(code);
        // The key was not recorded as down, for example because ReleaseKeys has already reported
        // it as up.
        if (held == m_HeldKeys.end())
        {
            return;
        }
        const EKey key = held->second;
        // Removed before the search below, which would otherwise find this very key and hold back
        // its KeyUp.
        m_HeldKeys.erase(held);
        // Several keys stand for one game key (Escape and back, every unmapped key): it is up
        // once the last of them is.
        const bool stillHeld =
            std::any_of(m_HeldKeys.begin(), m_HeldKeys.end(),
                        [key](const auto& other) { return other.second == key; });
        if (!stillHeld)
        {
            m_Pending.push_back({Pending::EKind::KeyUp, 0, {}, key});
        }
        return;
    }
    static const std::map<SDL_Keycode, EKey> keys = {
        {SDLK_ESCAPE, EKey::Back}, {SDLK_AC_BACK, EKey::Back}, {SDLK_F3, EKey::ToggleOverlay},
        {SDLK_f, EKey::F},         {SDLK_g, EKey::G},          {SDLK_n, EKey::N},
        {SDLK_r, EKey::R},         {SDLK_s, EKey::S},          {SDLK_t, EKey::T},
        {SDLK_TAB, EKey::Tab},     {SDLK_LEFT, EKey::Left},    {SDLK_RIGHT, EKey::Right}};
    const auto mapped = keys.find(code);
    const EKey key = mapped != keys.end() ? mapped->second : EKey::Other;
    // The emplace fails when this physical key is already down. Another key with the same meaning
    // does get through, so two unmapped keys held together queue two KeyDown entries for
    // EKey::Other but a single KeyUp, when the second one is let go.
    if (m_HeldKeys.emplace(code, key).second)
    {
        m_Pending.push_back({Pending::EKind::KeyDown, 0, {}, key});
    }
}

void SdlInputSource::ReleaseKeys()
{
    // Several physical keys may share a game key, so the set limits each game key to one KeyUp, as
    // in QueueKey.
    std::set<EKey> released;
    for (const auto& [code, key] : m_HeldKeys)
    {
        if (released.insert(key).second)
        {
            m_Pending.push_back({Pending::EKind::KeyUp, 0, {}, key});
        }
    }
    m_HeldKeys.clear();
}

void SdlInputSource::ReleaseAll()
{
    // Fingers are lifted where they were last seen. These are queued entries like the others, so
    // Input learns of them at the next PollFrame.
    for (const auto& [owner, finger] : m_Fingers)
    {
        m_Pending.push_back({Pending::EKind::Release, finger.m_Id, finger.m_Point});
    }
    m_Fingers.clear();
    // A mouse that only hovers is also present as finger 0 and has to be lifted too.
    if (m_MouseDown || m_MouseInside)
    {
        m_Pending.push_back({Pending::EKind::Release, 0, m_MousePoint});
    }
    m_MouseDown = false;
    m_MouseInside = false;
    ReleaseKeys();
}

void SdlInputSource::SetTextInput(bool active)
{
    if (active)
    {
        SDL_StartTextInput();
    }
    else
    {
        SDL_StopTextInput();
    }
    // Queue checks this flag, so text events that arrive while text input is off are dropped.
    m_TextInput = active;
}

void SdlInputSource::PollFrame()
{
    Input::BeginFrame();
    bool mouseEvent = false;
    for (const Pending& pending : m_Pending)
    {
        const bool pointer = pending.m_Kind == Pending::EKind::Press ||
                             pending.m_Kind == Pending::EKind::Move ||
                             pending.m_Kind == Pending::EKind::Release;
        // Finger 0 alone is not enough as a test, because key and text entries carry 0 as well.
        mouseEvent = mouseEvent || (pointer && pending.m_Finger == 0);
        switch (pending.m_Kind)
        {
            case Pending::EKind::Press:
                Input::PressPointer(pending.m_Finger, pending.m_Point);
                break;
            case Pending::EKind::Move:
                Input::MovePointer(pending.m_Finger, pending.m_Point);
                break;
            case Pending::EKind::Release:
                Input::ReleasePointer(pending.m_Finger, pending.m_Point);
                break;
            case Pending::EKind::KeyDown:
                Input::PressKey(pending.m_Key);
                break;
            case Pending::EKind::KeyUp:
                Input::ReleaseKey(pending.m_Key);
                break;
            case Pending::EKind::Text:
                Input::AddText(pending.m_Text);
                break;
        }
    }
    m_Pending.clear();
    // A mouse resting over the window still hovers; Input forgets lifted fingers every frame.
    if (m_MouseInside && !m_MouseDown && !mouseEvent)
    {
        Input::MovePointer(0, m_MousePoint);
    }
}

}  // namespace wyrm
