/*
 * Strips the folder from a resource path, then returns the cached clip or synthesizes and stores
 * it.
 */
#include "platform/audio/ClipLibrary.h"

#include <map>
#include <memory>
#include <string>

#include "platform/audio/ClipSynthesizer.h"

namespace wyrm
{
namespace
{
struct LibraryState
{
    // The transparent std::less<> lets find take a string_view without building a string.
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_Clips;
    int m_LookupCount = 0;
};

LibraryState& State()
{
    static LibraryState state;
    return state;
}
}  // namespace

const AudioClip* ClipLibrary::Load(std::string_view resourcePath)
{
    LibraryState& state = State();
    // Counts every call, including cached hits and paths that fail.
    ++state.m_LookupCount;
    if (!resourcePath.starts_with(kFolder))
    {
        return nullptr;
    }
    const std::string_view name = resourcePath.substr(kFolder.size());
    if (const auto found = state.m_Clips.find(name); found != state.m_Clips.end())
    {
        return found->second.get();
    }
    std::optional<AudioClip> made = ClipSynthesizer::Synthesize(name);
    if (!made)
    {
        // Failures are not stored, so an unknown name goes to the synthesizer again on the next
        // call.
        return nullptr;
    }
    auto& slot = state.m_Clips[std::string(name)];
    slot = std::make_unique<AudioClip>(std::move(*made));
    return slot.get();
}

int ClipLibrary::LookupCount()
{
    return State().m_LookupCount;
}

void ClipLibrary::ResetStatics()
{
    State().m_LookupCount = 0;
}

}  // namespace wyrm
