// The game services' achievements view: every achievement with its badge, what it asks for, a
// bar of its progress and its percentage, the completed ones in gold.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/my_utils.h"
#include "common/theme.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_objects.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/widgets.h"
#include "services/achievement.h"
#include "scenes/native_views/view_parts.h"

namespace plumora::native_views {

using namespace kit;

namespace {

constexpr float kRowHeight = 196;
constexpr float kSummaryTop = 300;
// The summary line is 60 high and starts at 300, so it ends at 360 and leaves 20 before the list.
constexpr float kListTop = 380;

/// What one achievement is called and asks for; "{0}" is its number of steps.
struct AchievementText {
  // Every entry of the table below needs all three texts. An achievement added to the services'
  // list needs its entry at the same index, or the titles after it go to the wrong achievements.
  const char* title;
  const char* one;   // when it takes one step
  const char* many;  // when it takes more
};

/// By EAchievements, the order the services' list comes in.
constexpr AchievementText kTexts[kAchievementCount] = {
    {"Fledgling", "Flap once", "Flap {0} times"},
    {"Wing Warm-up", "Flap once", "Flap {0} times"},
    {"Sky Rower", "Flap once", "Flap {0} times"},
    {"Endless Wings", "Flap once", "Flap {0} times"},
    {"First Combo", "Fly cleanly through a ring for a combo", "Reach a x{0} combo"},
    {"On Fire", "Fly cleanly through a ring for a combo", "Reach a x{0} combo"},
    {"Blazing", "Fly cleanly through a ring for a combo", "Reach a x{0} combo"},
    {"Supernova", "Fly cleanly through a ring for a combo", "Reach a x{0} combo"},
    {"Tinkerer", "Buy an upgrade", "Buy {0} upgrades"},
    {"Mechanic", "Buy an upgrade", "Buy {0} upgrades"},
    {"Engineer", "Buy an upgrade", "Buy {0} upgrades"},
    {"Inventor", "Buy an upgrade", "Buy {0} upgrades"},
    {"New Feathers", "Buy a skin", "Buy {0} skins"},
    {"Dress-up", "Buy a skin", "Buy {0} skins"},
    {"Fashion Flock", "Buy a skin", "Buy {0} skins"},
    {"Wardrobe", "Buy a skin", "Buy {0} skins"},
    {"Second Wind", "Take a revive", "Take {0} revives"},
    {"Comeback", "Take a revive", "Take {0} revives"},
    {"Phoenix", "Take a revive", "Take {0} revives"},
    {"Immortal", "Take a revive", "Take {0} revives"},
};

/// The badge of each group of four: its picture and colour.
struct GroupBadge {
  const char* icon;
  Color color;
  /// Space around the icon on its disc; the wing's picture has room of its own around it.
  float inset = 30;
};

// Achievements 0 to 3 share the first badge, 4 to 7 the second and so on: index 5 gives 5 / 4 = 1,
// the flame. The five badges cover the 20 achievements of the table, and a higher index gets the
// trophy instead of reading past the end. The table is built on each call because its colours come
// from the theme.
GroupBadge BadgeOf(std::size_t index) {
  const Theme& theme = GetTheme();
  const GroupBadge badges[] = {
      {"art/bird/wing.svg", theme.Of(Colors::LightBlue), 4}, {"art/ui/combo_flame.svg", theme.fire},
      {"art/ui/icon_upgrades.svg", theme.Of(Colors::Purple)}, {"art/ui/icon_shop.svg", theme.Of(Colors::Pink)},
      {"art/ui/icon_replay.svg", theme.success}};
  const std::size_t group = index / kAchievementGroupSize;
  return group < std::size(badges) ? badges[group] : GroupBadge{"art/ui/icon_trophy.svg", theme.secondary};
}

/// 37.5 -> "37.5%", 100 -> "100%": one decimal at most, none when it is a whole number.
std::string PercentText(float percentage) {
  // Rounds down, not to the nearest, so an unfinished achievement is not shown as complete: 99.96
  // becomes 999 tenths and reads "99.9%", where rounding would give 100.
  const float tenths = std::floor(percentage * 10) / 10;
  char text[16];
  // The decimal is dropped when the tenths value is whole: 37.5 differs from its floor of 37 and
  // keeps it, while 100 equals its own.
  std::snprintf(text, sizeof text, tenths == std::floor(tenths) ? "%.0f%%" : "%.1f%%", static_cast<double>(tenths));
  return text;
}

// An index past the table still gets a plain count of steps. Otherwise a single step takes the
// wording without a number, and a higher count goes through NiceFormatNumbers before it replaces
// "{0}".
std::string Description(std::size_t index, int steps) {
  if (index >= std::size(kTexts)) return Log::Format("{0} steps", steps);
  const AchievementText& text = kTexts[index];
  return steps == 1 ? text.one : Log::Format(text.many, MyUtils::NiceFormatNumbers(std::to_string(steps)));
}

// Everything that marks an achievement as completed hangs on the one flag set here: the plate's
// strength, the gold badge, the check mark and the colours of title, bar and percentage. The limit
// of 100 has to match the one BuildAchievementsView counts with, or the summary would disagree
// with the rows.
void FillRow(Transform& row, std::size_t index, const AchievementProgress& achievement) {
  const Theme& theme = GetTheme();
  const bool done = achievement.percentage >= 100;
  // The plate takes no raycasts, as a row here is for reading and has no button of its own.
  row.gameObject().AddComponent<Image>(ImageDef{.graphic = {.color = theme.secondary.WithAlpha(done ? 0.5f : 0.3f),
                                                            .raycastTarget = false},
                                                .sprite = "art/ui/panel.svg",
                                                .sliceBorder = 40});
  const GroupBadge badge = BadgeOf(index);
  Image* disc = AddImage(row, "Badge", At(kLeft, {96, 0}, Square(136)), "art/ui/button_round.svg",
                         done ? theme.highlight : badge.color.WithAlpha(0.85f));
  AddImage(disc->transform(), "Icon", Stretched(badge.inset), badge.icon, done ? theme.sky : Color{});
  // The check mark is a child of the disc, so it keeps to the badge's lower right corner wherever
  // the badge is placed.
  if (done) {
    Image* check = AddImage(disc->transform(), "Done", At(kBottomRight, {-14, 14}, Square(56)), "art/ui/button_round.svg",
                            theme.success);
    AddImage(check->transform(), "Check", Stretched(10), "art/ui/icon_check.svg");
  }
  // An achievement the table does not know is shown under its id, so the row still has a title.
  const std::string title = index < std::size(kTexts) ? kTexts[index].title : achievement.globalId;
  AddLabel(row, "Title", TopLeft(196, 20, 560, 60), title,
           {.fontSize = 46, .alignment = TextAnchor::MiddleLeft, .color = done ? theme.highlight : theme.text});
  AddLabel(row, "Description", TopLeft(196, 80, 600, 46), Description(index, achievement.numberOfSteps),
           {.fontSize = 32, .alignment = TextAnchor::MiddleLeft, .color = theme.textDim, .bold = false});
  // The slider serves as a progress bar: it takes a fraction, so 37.5 percent becomes 0.375, and
  // it is not interactable, so the player cannot drag it.
  AddSlider(row, {.name = "Progress", .place = TopLeft(196, 140, 560, 26), .value = achievement.percentage / 100,
                  .fill = done ? theme.success : theme.accent, .interactable = false});
  // Anchor and pivot are both on the right, so the text ends 30 units from the row's edge however
  // long it is. At 56 below the row's middle, 98 + 56 = 154, it lines up with the progress bar,
  // whose middle is at 153.
  AddLabel(row, "Percentage",
           {.anchorMin = kRight, .anchorMax = kRight, .pivot = {1, 0.5f}, .anchoredPosition = {-30, -56}, .sizeDelta = {170, 56}},
           PercentText(achievement.percentage),
           {.fontSize = 40, .alignment = TextAnchor::MiddleRight, .color = done ? theme.highlight : theme.text});
}

}  // namespace

// Builds the sheet first, then the summary and the list on its card. The close handler is moved
// into the sheet, so it must not be used here afterwards. With no achievements the summary reads
// "0 of 0 unlocked" and the list gets no rows.
GameObject* BuildAchievementsView(Engine& engine, const AchievementsViewContent& content, std::function<void()> close) {
  const Theme& theme = GetTheme();
  const ViewSheet sheet = AddViewSheet(engine, "AchievementsView", "ACHIEVEMENTS", content.player, "CloseAchievementsView",
                                       std::move(close));
  Transform& card = *sheet.card;
  int done = 0;
  // Counted from the percentages, as the rows do it, so the summary and the gold rows agree.
  for (const AchievementProgress& achievement : content.achievements) done += achievement.percentage >= 100 ? 1 : 0;
  AddLabel(card, "Summary", At(kTop, {0, -kSummaryTop - 30}, {800, 60}),
           Log::Format("{0} of {1} unlocked", done, content.achievements.size()), {.fontSize = 40, .color = theme.highlight});
  // The list takes what is left of the card below kListTop, less 40 at the bottom and 30 at each
  // side. The row filler borrows the content by reference, so it may run only while the caller's
  // content is alive.
  AddScrollList(card, {.name = "Achievements", .place = TopLeft(30, kListTop, kCardWidth - 60, kCardHeight - kListTop - 40),
                       .rowName = "Achievement", .rows = static_cast<int>(content.achievements.size()),
                       .rowHeight = kRowHeight, .spacing = 16, .inset = 10},
                [&content](Transform& row, int i) {
                  const auto index = static_cast<std::size_t>(i);
                  FillRow(row, index, content.achievements[index]);
                });
  return sheet.root;
}

}  // namespace plumora::native_views
