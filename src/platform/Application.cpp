/*
 * Keeps the program-wide settings in one record that lives inside State() and is built on first
 * use. The getters and setters all go through that record. The setters only store: quitting is a
 * flag that the code driving the frames has to poll, and frame rate and sleep timeout are plain
 * values for others to read.
 */
#include "platform/Application.h"

namespace wyrm
{
namespace
{
struct ApplicationState
{
    std::string m_Version = "0.1.0";
    EPlatform m_Platform = EPlatform::Desktop;
    bool m_Playing = false;
    bool m_QuitRequested = false;
    int m_TargetFrameRate = -1;
    int m_SleepTimeoutSeconds = -1;
};

ApplicationState& State()
{
    static ApplicationState state;
    return state;
}
}  // namespace

const std::string& Application::Version()
{
    return State().m_Version;
}
void Application::SetVersion(std::string version)
{
    State().m_Version = std::move(version);
}
EPlatform Application::Platform()
{
    return State().m_Platform;
}
void Application::SetPlatform(EPlatform platform)
{
    State().m_Platform = platform;
}

bool Application::IsMobilePlatform()
{
    return State().m_Platform == EPlatform::Android || State().m_Platform == EPlatform::IPhone;
}

bool Application::IsPlaying()
{
    return State().m_Playing;
}
void Application::SetPlaying(bool playing)
{
    State().m_Playing = playing;
}
void Application::Quit()
{
    State().m_QuitRequested = true;
}
bool Application::QuitRequested()
{
    return State().m_QuitRequested;
}
void Application::SetTargetFrameRate(int framesPerSecond)
{
    State().m_TargetFrameRate = framesPerSecond;
}
int Application::TargetFrameRate()
{
    return State().m_TargetFrameRate;
}
void Application::SetSleepTimeoutSeconds(int seconds)
{
    State().m_SleepTimeoutSeconds = seconds;
}
int Application::SleepTimeoutSeconds()
{
    return State().m_SleepTimeoutSeconds;
}

void Application::ResetStatics()
{
    // The copy has to come before the assignment, which overwrites the very object State() refers
    // to. Playing and the quit request fall back to false, frame rate and sleep timeout to -1.
    const ApplicationState kept = State();
    State() = ApplicationState{};
    State().m_Version = kept.m_Version;
    State().m_Platform = kept.m_Platform;
}

}  // namespace wyrm
