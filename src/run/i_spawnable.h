#pragma once

namespace plumora {

class GameObject;

/// Every pooled course object of the endless run. The spawner's pools hand these out and
/// take them back; the pool index an object carries is its pool for life.
///
/// The pools, by their fixed index: 0 hard ring, 1 colour line, 2 four-colour line,
/// 3 four-circle, 4 easy ring, 5 slide ring, 6 worm planet, 7 to 10 the four coin groups,
/// 11 ship zone.
class ISpawnable {
 public:
  virtual ~ISpawnable() = default;

  /// The pool index this object belongs to.
  virtual int GetObjectID() const = 0;
  virtual void SetObjectID(int id) = 0;
  /// Puts the object back into the shape it is stored in (each course object says what
  /// that means for it); called by the spawner when the object comes back to its pool.
  virtual void SetInitialScale() = 0;
  /// The object's scene object.
  virtual GameObject& GetSceneObject() = 0;
};

}  // namespace plumora
