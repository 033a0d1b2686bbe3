#pragma once
#include "platform/core/template.h"

namespace plumora {

/// One pool of the spawner, as the scene sets it up: the template the pool copies and how
/// many copies it makes in advance. A pool without a template (`template_` not set) is a
/// slot whose course object is not part of this scene; the spawner leaves it out.
struct PoolObject {
  /// The pool index, written by the spawner at its first frame.
  int idx = 0;
  /// The template the pool copies (named with an underscore: `template` is a keyword).
  Template template_{};
  /// Copies made at the spawner's first frame, so that play never has to make one.
  int numInstances = 0;

  /// Makes every copy of `template_` carry pool index `id` in its ISpawnable. A template
  /// whose copies have none is logged once, now, as "Error: no ISpawnable component found!".
  void SetTemplateID(int id);
  /// True when the pool has a template to copy.
  bool HasTemplate() const { return template_.IsSet(); }
};

}  // namespace plumora
