#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "scene/GameBoot.h"

namespace wyrm
{

// A fresh game for a benchmark: its own temporary data folder, the shipped assets and the
// Start scene booted. Boot() may run again for every measured start.
class BenchGame
{
public:
    BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;
    ~BenchGame();

    bool Ok() const { return !m_Folder.empty(); }
    // Fresh statics, prefs and config, a new engine and the Start scene (frame 0).
    Engine& Boot();
    // The quit path, then the engine goes.
    void Quit();

private:
    std::filesystem::path m_Folder;
    BootOptions m_Options;
    std::unique_ptr<Engine> m_Engine;
};

}  // namespace wyrm
