/*
 * Builds the set of outside links from three layers and checks each override before it can be
 * used. `kFields` ties a JSON key and an environment variable to a member of OutsideLinks, so the
 * file and the environment share one table and one check, Refusal. LoadOutsideLinks applies the
 * file first and the environment on top, gathering problems as text instead of failing.
 * CurrentOutsideLinks keeps the result until the data directory changes.
 */
#include "menus/outside_links.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "common/config_file.h"
#include "platform/log/log.h"
#include "platform/storage/data_directory.h"

namespace plumora {

namespace {

// `value` is a pointer to member, which lets one loop write whichever link a row names; `mail`
// picks the check that applies.
struct Field {
  const char* key;
  const char* environment;
  std::string OutsideLinks::*value;
  bool mail;
};

// A new link needs a row here as well as its member, or neither the file nor the environment can
// set it.
constexpr Field kFields[] = {
    {"androidLink", "PLUMORA_ANDROID_LINK", &OutsideLinks::androidLink, false},
    {"iosLink", "PLUMORA_IOS_LINK", &OutsideLinks::iosLink, false},
    {"androidStorePage", "PLUMORA_ANDROID_STORE_PAGE", &OutsideLinks::androidStorePage, false},
    {"iosStorePage", "PLUMORA_IOS_STORE_PAGE", &OutsideLinks::iosStorePage, false},
    {"supportMail", "PLUMORA_SUPPORT_MAIL", &OutsideLinks::supportMail, true},
    {"socialProfile", "PLUMORA_SOCIAL_PROFILE", &OutsideLinks::socialProfile, false},
};

// The schemes the game hands to the system's opener: anything else (a file, a program's
// own scheme) could make a settings file start more than a store or a browser.
constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "itms-apps://", "instagram://"};

// Accepts bytes 33 to 126 except the listed punctuation, which rules out spaces, control
// characters and non-ASCII text. The cast matters where char is signed: byte 0xC3 is then compared
// as 195, not as a negative number.
bool PlainLinkCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte > 32 && byte < 127 && std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

bool IsLink(std::string_view text) {
  for (std::string_view scheme : kSchemes) {
    if (text.size() > scheme.size() && text.substr(0, scheme.size()) == scheme) {
      return std::all_of(text.begin(), text.end(), PlainLinkCharacter);
    }
  }
  return false;
}

// One "@" between a name and a domain, and nothing that would end the address inside the
// mail link ("?", "&", "%", spaces) and start a subject or a body of someone else's making.
bool IsMailAddress(std::string_view text) {
  // "@b" and "a@" fail on the position of the sign and "a@b@c" on the second search, while "a@b"
  // passes.
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == text.size()) return false;
  if (text.find('@', at + 1) != std::string_view::npos) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == '+' || c == '@';
  });
}

// Returns nothing for a usable value, otherwise a reason that starts with the quoted key, so
// callers can put the file or variable name before it.
std::optional<std::string> Refusal(const Field& field, std::string_view value) {
  if (field.mail ? IsMailAddress(value) : IsLink(value)) return std::nullopt;
  const char* what = field.mail ? "\" is not a plain mail address" : "\" is not a store, web or Instagram link";
  return std::string("\"") + field.key + what;
}

// Why `file` cannot be used, or nothing; fills `links` only from a file that is sound.
std::optional<std::string> ReadInto(const std::filesystem::path& file, OutsideLinks& links) {
  auto object = ReadConfigObject(file);
  // ReadConfigObject gives either the parsed object or a text saying why there is none, and that
  // text is passed on.
  if (auto* why = std::get_if<std::string>(&object)) return *why;
  const nlohmann::json& json = std::get<nlohmann::json>(object);
  // Work goes on in a copy, so a bad value halfway through the file leaves `links` untouched. Keys
  // the file omits keep the value they came with.
  OutsideLinks read = links;
  for (const auto& [key, value] : json.items()) {
    const Field* field = nullptr;
    for (const Field& f : kFields) {
      if (key == f.key) field = &f;
    }
    // A misspelt key rejects the whole file, so it shows up in the log instead of being silently
    // ignored.
    if (field == nullptr) return "has an unknown key \"" + key + "\"";
    if (!value.is_string()) return "\"" + key + "\" must be a text";
    const std::string given = value.get<std::string>();
    if (auto why = Refusal(*field, given)) return why;
    read.*(field->value) = given;
  }
  links = std::move(read);
  return std::nullopt;
}

}  // namespace

OutsideLinksLoad LoadOutsideLinks(const std::filesystem::path& dataDirectory) {
  OutsideLinksLoad load;
  std::string problems;
  const std::filesystem::path file = dataDirectory / kOutsideLinksFile;
  std::error_code error;
  // A missing file is normal and reports nothing. The error_code overload keeps a failed lookup
  // from throwing.
  if (!dataDirectory.empty() && std::filesystem::exists(file, error)) {
    if (auto why = ReadInto(file, load.links)) {
      problems = "links: " + file.string() + " " + *why + "; using the built-in links";
    }
  }
  for (const Field& field : kFields) {
    const char* given = std::getenv(field.environment);
    // An unset variable is skipped, but one set to an empty text goes on to the check and is
    // refused.
    if (given == nullptr) continue;
    if (auto why = Refusal(field, given)) {
      problems += std::string(problems.empty() ? "" : "; ") + "links: " + field.environment + " is refused (" + *why + ")";
      // Only this variable is dropped: its link keeps the file's value, or the built-in one.
      continue;
    }
    load.links.*(field.value) = given;
  }
  if (!problems.empty()) load.error = problems;
  return load;
}

// The reference stays valid, but its contents are replaced when the directory changes, so a caller
// that needs stable values should copy them.
const OutsideLinks& CurrentOutsideLinks() {
  static std::optional<std::filesystem::path> readFrom;
  static OutsideLinks links;
  const std::filesystem::path directory = DataDirectory::IsSet() ? DataDirectory::Path() : std::filesystem::path();
  // An empty optional differs from any path, even an empty one, so the first call loads even when
  // no data directory is set. Later changes to the file or environment alone are not picked up.
  if (readFrom != directory) {
    readFrom = directory;
    OutsideLinksLoad load = LoadOutsideLinks(directory);
    if (load.error) Log::Error(*load.error);
    links = std::move(load.links);
  }
  return links;
}

}  // namespace plumora
