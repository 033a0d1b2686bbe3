#pragma once

namespace plumora {

/// The pickups kept in Pooling's pools.
enum class PowerUpPool : int { SlowMotion = 0 };

}  // namespace plumora
