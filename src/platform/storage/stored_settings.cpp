#include "platform/storage/stored_settings.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/storage/memory_settings.h"
#include "platform/storage/persist_files.h"
#include "platform/storage/sqlite_settings.h"

namespace plumora {
namespace {

struct State {
  std::unique_ptr<SettingsBackend> backend;
  /// Set once the settings went on in memory for want of their file.
  std::string notice;
  /// Keys whose stored value was already reported as not what the game writes there.
  std::set<std::string, std::less<>> warned;
};

State& Current() {
  static State state;
  return state;
}

SettingsBackend& Backend() {
  std::unique_ptr<SettingsBackend>& backend = Current().backend;
  PLUMORA_ASSERT(backend != nullptr,
                 "StoredSettings used before a backend was chosen: call StoredSettings::UseSqlite or UseMemory at start-up");
  return *backend;
}

void Start(std::unique_ptr<SettingsBackend> backend) {
  State& state = Current();
  state.backend = std::move(backend);
  state.notice.clear();
  state.warned.clear();
}

// Carries everything the store holds over into memory and says so, once: from here on the
// session's writes live only as long as the process.
void FallBack(const StoreFailure& failure) {
  State& state = Current();
  auto memory = std::make_unique<MemorySettings>();
  if (state.backend) {
    for (const auto& [key, value] : state.backend->ReadAll()) memory->Write(key, value);
    for (const StoredScore& score : state.backend->Scores()) memory->AddScore(score, SIZE_MAX);
  }
  state.backend = std::move(memory);
  state.notice = "Progress is not being saved: " + failure.plain + ".";
  Log::Error(Log::Format("storage: {0}; settings are kept in memory for this session and no save file is written",
                         failure.detail));
}

void Write(std::string_view key, const StoredValue& value) {
  if (std::optional<StoreFailure> failure = Backend().Write(key, value)) {
    FallBack(*failure);
    Backend().Write(key, value);
  }
}

// A value the game would not have written there, told once per key.
void WarnOnce(std::string_view key, const std::string& what) {
  State& state = Current();
  if (state.warned.find(key) != state.warned.end()) return;
  state.warned.emplace(key);
  Log::Warning(Log::Format("storage: \"{0}\" holds {1}", key, what));
}

std::string Describe(const StoredValue& value) {
  if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) return Log::Format("the integer {0}", *number);
  if (const double* real = std::get_if<double>(&value)) return Log::Format("the real number {0}", *real);
  // A long text would swamp the line; its start tells what it is.
  constexpr std::size_t kShown = 40;
  const std::string& text = std::get<std::string>(value);
  return "the text \"" + text.substr(0, kShown) + (text.size() > kShown ? "...\"" : "\"");
}

// The whole number a text spells out in decimal, past 64 bits held at the nearer end; nothing
// for any other text.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
  std::int64_t number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    return text.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  if (error != std::errc()) return std::nullopt;
  return number;
}

// A real number's whole part, held within 64 bits; nothing for NaN and the infinities.
std::optional<std::int64_t> WholePart(double real) {
  if (!std::isfinite(real)) return std::nullopt;
  // 2^63 is exact as a double; anything at or past it is held at the largest.
  constexpr double kLimit = 9223372036854775808.0;
  if (real >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (real < -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(real));
}

}  // namespace

bool StoredSettings::UseSqlite(const std::filesystem::path& directory) {
  // The old store lets go of its file before the new one opens it.
  Start(nullptr);
  SqliteSettings::Opened opened = SqliteSettings::Open(directory);
  Current().backend = std::move(opened.settings);
  if (opened.failure) {
    FallBack(*opened.failure);
    return false;
  }
  return true;
}

void StoredSettings::UseMemory() { Start(std::make_unique<MemorySettings>()); }

int StoredSettings::Get(const StoredInt& setting) {
  std::optional<StoredValue> value = Backend().Read(setting.key);
  if (!value) return setting.defaultValue;
  std::optional<std::int64_t> number;
  if (const std::int64_t* integer = std::get_if<std::int64_t>(&*value)) {
    number = *integer;
  } else if (const double* real = std::get_if<double>(&*value)) {
    number = WholePart(*real);
  } else {
    number = WholeNumber(std::get<std::string>(*value));
  }
  if (!number) {
    WarnOnce(setting.key, Log::Format("{0}, not a whole number; read as {1}", Describe(*value), setting.defaultValue));
    return setting.defaultValue;
  }
  const int read = setting.Clamp(*number);
  if (!std::holds_alternative<std::int64_t>(*value)) {
    WarnOnce(setting.key, Log::Format("{0}; read as {1}", Describe(*value), read));
  } else if (read != *number) {
    WarnOnce(setting.key, Log::Format("{0}, outside {1}..{2}; read as {3}", Describe(*value), setting.min, setting.max,
                                      read));
  }
  return read;
}

void StoredSettings::Set(const StoredInt& setting, int value) {
  Write(setting.key, std::int64_t{setting.Clamp(value)});
}

float StoredSettings::Get(const StoredFloat& setting) { return Get(setting, setting.defaultValue); }

float StoredSettings::Get(const StoredFloat& setting, float defaultValue) {
  std::optional<StoredValue> value = Backend().Read(setting.key);
  if (!value) return defaultValue;
  if (const double* real = std::get_if<double>(&*value)) {
    // The game writes floats; a double past their range (an edited file) would not convert.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::isfinite(*real) && std::fabs(*real) > kLargest) {
      const float held = static_cast<float>(std::copysign(kLargest, *real));
      WarnOnce(setting.key, Log::Format("{0}, past the range of a float; read as {1}", Describe(*value), held));
      return held;
    }
    return static_cast<float>(*real);
  }
  if (const std::int64_t* integer = std::get_if<std::int64_t>(&*value)) {
    const float read = static_cast<float>(*integer);
    WarnOnce(setting.key, Log::Format("{0}; read as {1}", Describe(*value), read));
    return read;
  }
  WarnOnce(setting.key, Log::Format("{0}, not a number; read as {1}", Describe(*value), defaultValue));
  return defaultValue;
}

void StoredSettings::Set(const StoredFloat& setting, float value) {
  // SQLite turns NaN into NULL, and a NaN volume or position read back later would spread
  // through every sum it touches; keep the last good value instead.
  if (std::isnan(value)) {
    Log::Error(Log::Format("storage: refused to store NaN under \"{0}\"", setting.key));
    return;
  }
  Write(setting.key, double{value});
}

std::string StoredSettings::Get(const StoredString& setting) { return Get(setting, setting.defaultValue); }

std::string StoredSettings::Get(const StoredString& setting, std::string_view defaultValue) {
  std::optional<StoredValue> value = Backend().Read(setting.key);
  if (!value) return std::string(defaultValue);
  if (std::string* text = std::get_if<std::string>(&*value)) return std::move(*text);
  WarnOnce(setting.key, Log::Format("{0}, not a text; read as \"{1}\"", Describe(*value), defaultValue));
  return std::string(defaultValue);
}

void StoredSettings::Set(const StoredString& setting, std::string_view value) {
  Write(setting.key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) { return Backend().Has(key); }

void StoredSettings::DeleteKey(std::string_view key) {
  if (std::optional<StoreFailure> failure = Backend().Delete(key)) {
    FallBack(*failure);
    Backend().Delete(key);
  }
}

void StoredSettings::AddScore(const StoredScore& score, std::size_t keep) {
  if (std::optional<StoreFailure> failure = Backend().AddScore(score, keep)) {
    FallBack(*failure);
    Backend().AddScore(score, keep);
  }
}

std::vector<StoredScore> StoredSettings::Scores() { return Backend().Scores(); }

bool StoredSettings::Save() {
  const bool saved = KeepsWrites() && Backend().Save();
  if (saved) PersistFiles();
  return saved;
}

bool StoredSettings::KeepsWrites() { return Current().notice.empty(); }

const std::string& StoredSettings::Notice() { return Current().notice; }

}  // namespace plumora
