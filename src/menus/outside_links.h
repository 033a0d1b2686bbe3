#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace plumora {

/// Where the game sends the player outside it: the store pages (the review, the share
/// text), the support mail and the maker's social profile. Defaults are built in; a
/// `links.json` in the data directory overrides them, and the environment overrides both.
struct OutsideLinks {
  /// The Android store's deep link to the game, which the review button opens.
  std::string androidLink = "market://details?id=com.tessaroo.plumora";
  /// The iOS store's page of the game.
  std::string iosLink = "itms-apps://apps.apple.com/app/plumora";
  /// The web pages of the game in the two stores, for the share text.
  std::string androidStorePage = "https://play.google.com/store/apps/details?id=com.tessaroo.plumora";
  std::string iosStorePage = "https://apps.apple.com/app/plumora";
  /// Where feedback mail goes.
  std::string supportMail = "support@tessaroo.games";
  /// The maker's profile in the Instagram app.
  std::string socialProfile = "instagram://user?username=tessaroo_games";
};

/// The links and what could not be used (one line a problem), which the defaults replace.
struct OutsideLinksLoad {
  OutsideLinks links;
  std::optional<std::string> error;
};

/// The file in the data directory: {"androidLink": "...", "iosLink": ..., "androidStorePage",
/// "iosStorePage", "supportMail", "socialProfile"}, any of them.
inline constexpr const char* kOutsideLinksFile = "links.json";

/// Reads the links: the built-in ones, then `links.json` in `dataDirectory`, then the
/// environment (PLUMORA_ANDROID_LINK, PLUMORA_IOS_LINK, PLUMORA_ANDROID_STORE_PAGE,
/// PLUMORA_IOS_STORE_PAGE, PLUMORA_SUPPORT_MAIL, PLUMORA_SOCIAL_PROFILE). A link must be a
/// plain address of a store, web or Instagram scheme and the mail a plain address: what
/// could open anything else, or change the mail's subject, is refused. A file with any
/// such value, or that is no JSON object of texts, is not used at all; a refused
/// environment value alone is dropped.
OutsideLinksLoad LoadOutsideLinks(const std::filesystem::path& dataDirectory);

/// The links of the game's data directory, read when first asked for (and again when the
/// directory changes), its problems logged once.
const OutsideLinks& CurrentOutsideLinks();

}  // namespace plumora
