#pragma once

#include <string>

namespace wyrm
{

enum class EPlatform
{
    Desktop,
    Android,
    IPhone
};

// What the game may ask of the running program: version, platform kind, whether the game is
// playing, quitting, and the device settings the game makes at start-up.
class Application
{
public:
    static const std::string& Version();
    static void SetVersion(std::string version);

    static EPlatform Platform();
    static void SetPlatform(EPlatform platform);
    static bool IsMobilePlatform();

    // True while the engine runs the game; the event bus and subscriptions are idle otherwise.
    static bool IsPlaying();
    static void SetPlaying(bool playing);
    // Playing, or on a phone: the condition under which components subscribe to events.
    static bool IsRunning() { return IsPlaying() || IsMobilePlatform(); }

    // Asks the driver to end the run after this frame (through the quit path).
    static void Quit();
    static bool QuitRequested();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    static void SetSleepTimeoutSeconds(int seconds);
    static int SleepTimeoutSeconds();

    static void ResetStatics();
};

}  // namespace wyrm
