/*
 * Runs the game through a shell, gathers its output while it runs, and returns the exit code with
 * the text for exact line searches.
 */
#include "support/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

namespace wyrm
{

bool GameProcess::Result::HasLine(const std::string& line) const
{
    std::istringstream lines(m_Output);
    for (std::string each; std::getline(lines, each);)
    {
        if (each == line)
        {
            return true;
        }
    }
    return false;
}

GameProcess::Result GameProcess::Run(const std::string& arguments)
{
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen ") + WYRM_GAME_EXECUTABLE +
                                " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr)
    {
        output += buffer;
    }
    // pclose waits for the child. A failed popen leaves -1, which WIFEXITED rejects on Linux, so
    // m_ExitCode is -1 as well.
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    return Result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace wyrm
