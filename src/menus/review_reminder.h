#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"

namespace plumora {

class GameObject;

/// Asks for a store review: every fifth load of its scene ("appAccesses" counts them), until
/// the player has answered review or no ("reviewed"). Later asks again five loads on.
class ReviewReminder : public Behaviour {
 public:
  /// The question with its review, no and later buttons.
  Ref<GameObject> reviewReminder_Panel;

  void ShowPanel();
  /// Stores the answer, hides the question and opens the game's store page.
  void ReviewButtonPressed();
  /// Stores the answer and hides the question.
  void NoButtonPressed();
  /// Hides the question; it comes back five loads later.
  void RemindLaterButtonPressed();

 protected:
  void OnCreate() override;

 private:
  void Answer(bool review);

  std::string androidLink;
  std::string iosLink;
};

}  // namespace plumora
