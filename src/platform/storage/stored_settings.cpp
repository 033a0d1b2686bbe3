#include "platform/storage/stored_settings.h"

#include <cmath>
#include <memory>

#include "platform/log/assert.h"
#include "platform/log/log.h"
#include "platform/storage/memory_settings.h"
#include "platform/storage/sqlite_settings.h"

namespace plumora {
namespace {

std::unique_ptr<SettingsBackend>& Slot() {
  static std::unique_ptr<SettingsBackend> backend;
  return backend;
}

SettingsBackend& Backend() {
  std::unique_ptr<SettingsBackend>& backend = Slot();
  PLUMORA_ASSERT(backend != nullptr,
                 "StoredSettings used before a backend was chosen: call StoredSettings::UseSqlite or UseMemory at start-up");
  return *backend;
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
  std::optional<StoredValue> value = Backend().Read(key);
  if (value) {
    if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
  }
  return defaultValue;
}

}  // namespace

bool StoredSettings::UseSqlite(const std::filesystem::path& directory) {
  // The old store lets go of its file before the new one opens it.
  Slot().reset();
  SqliteSettings::Opened opened = SqliteSettings::Open(directory);
  if (opened.settings == nullptr) {
    Log::Error(Log::Format("storage: {0}; settings are kept in memory for this session", opened.error));
    Slot() = std::make_unique<MemorySettings>();
    return false;
  }
  Slot() = std::move(opened.settings);
  return true;
}

void StoredSettings::UseMemory() { Slot() = std::make_unique<MemorySettings>(); }

int StoredSettings::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
void StoredSettings::SetInt(std::string_view key, int value) { Backend().Write(key, value); }

float StoredSettings::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }

void StoredSettings::SetFloat(std::string_view key, float value) {
  // SQLite turns NaN into NULL, and a NaN volume or position read back later would spread
  // through every sum it touches; keep the last good value instead.
  if (std::isnan(value)) {
    Log::Error(Log::Format("storage: refused to store NaN under \"{0}\"", key));
    return;
  }
  Backend().Write(key, value);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}
void StoredSettings::SetString(std::string_view key, std::string_view value) { Backend().Write(key, std::string(value)); }

bool StoredSettings::HasKey(std::string_view key) { return Backend().Has(key); }
void StoredSettings::DeleteKey(std::string_view key) { Backend().Delete(key); }
bool StoredSettings::Save() { return Backend().Save(); }

}  // namespace plumora
