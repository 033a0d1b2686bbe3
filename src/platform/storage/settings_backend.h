#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace plumora {

/// One stored value; the alternative held is the type it was written with.
using StoredValue = std::variant<int, float, std::string>;

/// Where the stored settings live. `StoredSettings` forwards to one backend chosen at start-up.
class SettingsBackend {
 public:
  virtual ~SettingsBackend() = default;

  /// The value under `key`, or nothing when the key is absent or its value cannot be read.
  virtual std::optional<StoredValue> Read(std::string_view key) = 0;
  /// Stores `value` under `key`, replacing a value of any type. Survives a killed process once
  /// it returns; a failure is logged and leaves the old value.
  virtual void Write(std::string_view key, const StoredValue& value) = 0;
  /// True when some value is stored under `key`.
  virtual bool Has(std::string_view key) = 0;
  /// Removes `key` and its value; nothing happens when it is absent.
  virtual void Delete(std::string_view key) = 0;
  /// Makes every write so far survive a power loss; false (after logging) when that failed.
  virtual bool Save() = 0;
};

}  // namespace plumora
