#pragma once

namespace plumora {

/// The whole program: reads the command line, opens the data directory and the stored
/// settings, registers the scenes and plays (windowed) or runs headless. Returns the
/// process exit code: 0 done, 1 a failure at start-up, 2 a bad command line.
int RunApp(int argc, const char* const* argv);

}  // namespace plumora
