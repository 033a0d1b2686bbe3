#pragma once

namespace plumora {

/// The whole program: reads the command line, opens the data directory and the stored
/// settings, registers the scenes and plays (windowed) or runs headless. Returns the
/// process exit code: 0 done, 1 a failure at start-up (or a file the run could not write),
/// 2 a bad command line or input script, 3 an input script that could not go on (a
/// widget it names is not on screen), printed after the run's JSON line.
int RunApp(int argc, const char* const* argv);

}  // namespace plumora
