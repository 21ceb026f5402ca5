#pragma once

#include <string>

namespace wyrm
{

// The real wyrmforge program run as a child process, as a player or CI would start it.
class GameProcess
{
public:
    struct Result
    {
        int m_ExitCode;
        // What it printed, stdout and stderr together.
        std::string m_Output;

        bool HasLine(const std::string& line) const;
    };

    // Runs the program with these arguments on SDL's offscreen video driver (so no display is
    // needed) and waits for it to end.
    static Result Run(const std::string& arguments);
};

}  // namespace wyrm
