#pragma once
// The bird's next colour, drawn the same way in both play modes.
#include "common/colors.h"

namespace plumora {

/// A colour other than `current`: from the ends of the list each other colour is equally
/// likely; from the two middle colours a coin decides between "below" and "above", which
/// favours the one colour on the shorter side.
Colors DrawNextColor(Colors current);

}  // namespace plumora
