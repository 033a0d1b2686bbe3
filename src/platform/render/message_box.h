#pragma once
#include <string>

namespace plumora {

/// Shows `text` in the system's own error box and waits until the player closes it: how a
/// game started from a desktop icon, with no terminal to print to, says why it will not run.
/// Does nothing where no box can be shown (no display).
void ShowErrorMessage(const std::string& title, const std::string& text);

}  // namespace plumora
