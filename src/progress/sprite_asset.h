#pragma once
#include <string>

namespace plumora {

/// A picture of the design data: the SVG file it is drawn from, relative to assets/
/// ("art/skins/classic.svg"); empty for none. The renderer loads it at the size it needs.
using SpriteAsset = std::string;

}  // namespace plumora
