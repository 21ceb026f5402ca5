/*
 * Gives a benchmark a game it can boot repeatedly in a throwaway folder. The constructor fills the
 * options once, each boot builds a new engine from them, and quitting comes before the folder is
 * deleted.
 */
#include "BenchGame.h"

#include <stdlib.h>

#include "platform/Log.h"
#include "scene/StartSceneBuilder.h"

namespace wyrm
{

BenchGame::BenchGame()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "wyrm-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place; on failure m_Folder stays empty, so Ok() is false and the
    // destructor deletes nothing.
    if (mkdtemp(pattern.data()) != nullptr)
    {
        m_Folder = pattern;
    }
    m_Options.m_DataFolder = m_Folder;
    m_Options.m_AssetsFolder = WYRM_SOURCE_ASSETS_DIR;
    m_Options.m_LogToStderr = false;
}

BenchGame::~BenchGame()
{
    Quit();
    Log::SetFile({});
    if (Ok())
    {
        std::filesystem::remove_all(m_Folder);
    }
}

Engine& BenchGame::Boot()
{
    Quit();
    SceneConfig config;
    std::vector<std::string> errors;
    GameBoot::Prepare(m_Options, config, errors);
    m_Engine = std::make_unique<Engine>();
    GameBoot::RegisterScenes(*m_Engine, config);
    m_Engine->Boot(StartSceneBuilder::kSceneName);
    return *m_Engine;
}

void BenchGame::Quit()
{
    if (m_Engine)
    {
        m_Engine->Quit();
        m_Engine.reset();
    }
}

}  // namespace wyrm
