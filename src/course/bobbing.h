#pragma once

namespace plumora {

class Transform;

/// One frame of a pickup that bobs up and down the whole visible band: it turns round
/// (to `-edgeSpeed` or `edgeSpeed`) once it comes within 1 unit of the top or the bottom
/// edge, then moves by `speed` in world space. Until it first reaches an edge it keeps
/// the speed it started with.
void BobAcrossView(Transform& transform, float& speed, float edgeSpeed);

}  // namespace plumora
