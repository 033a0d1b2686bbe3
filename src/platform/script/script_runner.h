#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/script/input_script.h"

namespace plumora {

class InputActions;

/// Plays an input script into the frame loop through InputActions, which calls `Run` at the
/// start of every frame, before input is sampled.
///
/// A `wait` holds the script: while it waits the script's clock stands still, so every
/// later line comes as many frames later as the wait lasted. A click, drag or type that
/// cannot be done, and a wait that runs out, end the run: `Failed` turns true with the
/// line to print ("frame N: no visible widget ..."), and the frame loop stops after the
/// frame. A script that has played all its lines leaves the run going.
class ScriptRunner {
 public:
  explicit ScriptRunner(InputScript script);

  /// Plays the lines due in `frame`.
  void Run(std::int64_t frame, InputActions& actions);

  bool Failed() const { return !failure_.empty(); }
  /// "frame N: what could not be done", empty while nothing failed.
  const std::string& Failure() const { return failure_; }
  /// Every line has been played.
  bool Done() const { return next_ >= script_.lines.size(); }

 private:
  // Plays one line due now; false when it holds or fails the script.
  bool Play(const ScriptLine& line, std::int64_t frame, InputActions& actions);
  void Fail(std::int64_t frame, const std::string& why);

  InputScript script_;
  std::size_t next_ = 0;
  /// Frames the waits so far have held the script.
  std::int64_t held_ = 0;
  /// The frame the current wait began in, or -1.
  std::int64_t waitingSince_ = -1;
  std::string failure_;
};

}  // namespace plumora
