#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace wyrm
{

class Engine;

// Runs the booted game without a window at fixed 1/60 s frames, as fast as it can, until the
// frame or time limit, a quit request, an interrupt (Ctrl-C, SIGTERM) or `finished` answering
// true after a frame (an input script that has played to its end); then it goes through the quit
// path, which writes the saves. Without a limit it keeps real-time pace.
class HeadlessRunner
{
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    static std::int64_t Run(Engine& engine, std::optional<std::int64_t> frameLimit,
                            bool realTimePace, const std::function<bool()>& finished = {});
};

}  // namespace wyrm
