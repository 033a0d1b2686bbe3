#pragma once

namespace plumora {

struct Skin;

/// The catalogue record of the skin the stored "selectedSkin" names, as the birds outside
/// the shop read it. nullptr, after a warning line, when there is no progress store or the
/// number is not in its catalogue (a settings file edited by hand, or left by a version
/// with more skins): the bird then keeps the look its scene gave it.
const Skin* StoredSelectedSkin();

}  // namespace plumora
