#include "scenes/native_views/native_views.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/widgets.h"
#include "scenes/native_views/view_parts.h"

namespace plumora {

namespace native_views {

using namespace kit;

namespace {
/// Over every screen's own canvas (they keep to 0) and its dialogs.
constexpr int kViewSortOrder = 100;
/// Long enough for "ACHIEVEMENTS" between the card's edge and its close button.
constexpr int kTitleSize = 76;
}  // namespace

ViewSheet AddViewSheet(Engine& engine, const std::string& name, std::string_view title, std::string_view player,
                       const std::string& closeName, std::function<void()> close) {
  const Theme& theme = GetTheme();
  Transform& canvas = BuildCanvas(engine, name);
  canvas.gameObject().GetComponent<Canvas>()->SetSortOrder(kViewSortOrder);
  // The sheet rises from the bottom edge, as the phones' own game-services views do.
  const Dialog made = AddDialog(canvas, {.name = name + "Sheet",
                                         .card = {.anchorMin = kBottom, .anchorMax = kBottom, .pivot = {0.5f, 0},
                                                  .anchoredPosition = {0, 40}, .sizeDelta = {kCardWidth, kCardHeight}},
                                         .cardName = "Card",
                                         .title = title,
                                         .titleSize = kTitleSize,
                                         .closeName = closeName,
                                         .onClose = std::move(close),
                                         .shown = true});
  Transform& card = *made.card;
  AddCounter(card, {.name = "Player", .place = TopLeft(64, 190, 640, 64), .textName = "playerName",
                    .icon = "art/ui/icon_profile.svg", .text = player, .iconSide = 56, .gap = 16,
                    .style = {.fontSize = 40, .color = theme.textDim, .bold = false}});
  return {.root = &canvas.gameObject(), .card = &card};
}

}  // namespace native_views

NativeViewBuilders GameNativeViews() {
  return {.leaderboard = &native_views::BuildLeaderboardView, .achievements = &native_views::BuildAchievementsView};
}

}  // namespace plumora
