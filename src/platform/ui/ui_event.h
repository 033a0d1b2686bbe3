#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace plumora {

/// A list of listeners a widget calls: a button's clicks, a slider's value changes.
///
///   button->onClick.AddListener([this] { OnPlayClicked(); });
///
/// Listeners may add and remove listeners of the same event while it calls them (a click
/// that rewires its own button is common in the menus): a listener removed during a call
/// is not called any more, one added during a call is first called by the next one.
/// Calling allocates nothing.
template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds `listener` after the ones already there.
  void AddListener(Listener listener) {
    if (calling_ > 0) {
      pending_.push_back(std::move(listener));
    } else {
      listeners_.push_back({std::move(listener), false});
    }
  }
  /// Drops every listener, including any added during the current call.
  void RemoveAllListeners() {
    pending_.clear();
    if (calling_ > 0) {
      for (Slot& slot : listeners_) slot.removed = true;
    } else {
      listeners_.clear();
    }
  }
  /// Listeners that the next call would reach.
  int ListenerCount() const {
    int count = static_cast<int>(pending_.size());
    for (const Slot& slot : listeners_) count += slot.removed ? 0 : 1;
    return count;
  }
  /// Calls every listener in the order they were added.
  void Invoke(Args... args) {
    ++calling_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (!listeners_[i].removed) listeners_[i].call(args...);
    }
    if (--calling_ == 0) Settle();
  }

 private:
  struct Slot {
    Listener call;
    bool removed = false;
  };

  // Applies what listeners changed during a call, once no call is running.
  void Settle() {
    std::erase_if(listeners_, [](const Slot& slot) { return slot.removed; });
    for (Listener& listener : pending_) listeners_.push_back({std::move(listener), false});
    pending_.clear();
  }

  std::vector<Slot> listeners_;
  std::vector<Listener> pending_;
  int calling_ = 0;
};

}  // namespace plumora
