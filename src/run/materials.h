#pragma once
#include <array>
#include <memory>

#include "common/colors.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/render/material.h"

namespace plumora {

/// The per-colour materials every coloured object shares, indexed by `Colors`: painting a
/// part means giving it one of these, never a colour of its own.
class Materials : public Behaviour {
 public:
  /// The live table, registered at its first frame.
  static inline Ref<Materials> instance;

  /// Coloured obstacle parts and the colour-change particles.
  std::array<std::shared_ptr<Material>, kColorCount> gameMaterials{};
  /// Flat looks of the on-screen colour indicator.
  std::array<std::shared_ptr<Material>, kColorCount> solidColorMaterials{};

 protected:
  void Start() override;
};

}  // namespace plumora
