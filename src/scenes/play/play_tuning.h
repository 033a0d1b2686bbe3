#pragma once
// The make of what both play scenes show, the endless run and the levels: the camera, the
// bird and its flight, the rings and coins as drawn, the draw order and the HUD. The
// numbers are chosen for an upright phone: the camera shows 10 units of height and 5.625
// of width, the bird is a little over half a unit across and flies right at about 2.3 to
// 2.5 units a second.
#include "common/colors.h"
#include "platform/core/math.h"

namespace plumora::play_tuning {

// ---- camera ---------------------------------------------------------------------------
/// Half the view's height in world units: 10 units tall leaves room for two ring pairs
/// stacked above each other and keeps the bird (0.55 units) big enough to read at a glance.
inline constexpr float kCameraHalfHeight = 5.0f;
/// The bird sits left of centre, so most of the narrow view shows what is coming: with
/// 3.9 units to the right edge the player has 1.4 s to react even at top speed (2.8).
inline constexpr float kCameraLeadX = 1.1f;
/// The camera's distance in front of the scene; only the order of depth matters in 2D.
inline constexpr float kCameraZ = -10.0f;
/// A combo shake that is felt but never hides an obstacle edge: a tenth of a bird's width.
inline constexpr float kShakeAmount = 0.06f;
/// Short enough to end before the next obstacle needs the player's eyes.
inline constexpr float kShakeLength = 0.25f;

// ---- bird -----------------------------------------------------------------------------
/// The colour a run starts in; the first ring pair is painted for it.
inline constexpr Colors kStartColor = Colors::Pink;
/// Radius of the bird's collider: the round body of every skin (0.275 units), so the bird
/// dies only where it visibly touches something.
inline constexpr float kBirdRadius = 0.275f;
/// Gravity is 1.6 times the real one: with the flap below a tap lifts the bird 1.2 units
/// and it falls back within 0.8 s, a rhythm of about one tap a second that feels light
/// but not floaty.
inline constexpr float kBirdGravityScale = 1.6f;
/// The vertical speed a flap sets: v^2 / 2g = 6.2^2 / (2 * 15.7) = 1.22 units of rise,
/// about one ring's height, so threading a ring pair takes two or three deliberate taps.
inline constexpr float kJumpValue = 6.2f;
/// Mass of the bird's body. A flap sets a speed and gravity pulls whatever the mass, so the
/// mass only sizes the pushes of the special modes, whose forces are fixed: at 37.5 the
/// ship's 1100 per physics step lifts it at 14.6 units/s^2 against its 1.5 g, as briskly as
/// it sinks when let go, and the level-0 burst (3000) throws the bird back about 0.9 units
/// (1.5 at the top level): room to line up again behind a rim it touched, never so far
/// that the camera jumps back over passed obstacles.
inline constexpr float kBirdMass = 37.5f;
/// A little angular damping so a rim knock turns the bird briefly instead of spinning it.
inline constexpr float kBirdAngularDrag = 2.0f;
/// The run starts with the bird at mid-height at the origin.
inline constexpr Vec3 kBirdStart{0, 0, 0};

// ---- combo effects ------------------------------------------------------------------------
/// Smoke puffs per second trailing the bird in the first combo stage: a visible wake that
/// stays behind the bird and never covers the ring ahead.
inline constexpr float kSmokeRate = 24.0f;
/// Sparks and fire of the second stage: livelier, still thin.
inline constexpr float kSparksRate = 18.0f;
inline constexpr float kFireRate = 30.0f;
/// Shards of the colour-change burst: a clear pop that says "new colour" at once.
inline constexpr int kChangeColorBurst = 18;

// ---- draw order (sorting layers of the world) ------------------------------------------------
/// The sky behind everything.
inline constexpr int kBackdropSorting = -10;
/// Far halves of hoops, drawn behind the bird.
inline constexpr int kCourseBackSorting = 0;
inline constexpr int kBirdSorting = 10;
/// Near halves of hoops, drawn in front of the bird.
inline constexpr int kCourseFrontSorting = 20;
/// Bursts and sparks over everything in the world.
inline constexpr int kEffectsSorting = 30;

/// The sky's haze over the planets' warm colours: darker and a little blue, so a drifting
/// planet reads as far away and is never taken for a worm planet.
inline constexpr Color kPlanetHaze = Color::Hex(0x9A9CC8);

// ---- physics ---------------------------------------------------------------------------
/// Gravity of the run's world: the real one; the bird's own scale makes it snappier.
inline constexpr Vec2 kGravity{0, -9.81f};

// ---- HUD and panels -------------------------------------------------------------------------
// Canvas units of the 1080 x 1920 reference. The run's steps in points (the multiplier
// badge moves 10 points per score digit, kCanvasUnitsPerPoint each) read as intended
// against these sizes: about half a digit of the score's font, what a centred score grows
// by on its right side.
inline constexpr Vec2 kScorePosition{0, -174};
inline constexpr Vec2 kScoreSize{660, 180};
/// The flame burns behind the score while a combo runs.
inline constexpr Vec2 kFlamePosition{0, -156};
inline constexpr Vec2 kFlameSize{252, 315};
/// The multiplier badge starts right of a one-digit score (the run moves it per digit).
inline constexpr Vec2 kBadgePosition{138, -150};
inline constexpr Vec2 kBadgeSize{144, 114};
inline constexpr int kBadgeFontSize = 54;
/// The pause button and the colour swatch sit in the top-left corner, away from the
/// score, in easy reach of a left thumb; the coins in the top-right corner.
inline constexpr Vec2 kPauseButtonPosition{96, -96};
inline constexpr float kPauseButtonSize = 132;
inline constexpr Vec2 kColorInfoPosition{252, -96};
inline constexpr float kColorInfoSize = 108;
/// The coin counter's row, its right end at the corner's margin.
inline constexpr Vec2 kCoinCounterPosition{-45, -96};
inline constexpr Vec2 kCoinCounterSize{573, 90};
inline constexpr int kCoinFontSize = 60;
/// Combo words pop up under the score, where they do not cover the course ahead.
inline constexpr Vec2 kComboWordPosition{0, -354};
inline constexpr Vec2 kComboWordSize{450, 120};
inline constexpr int kComboWordFontSize = 60;
inline constexpr const char* kComboWords[] = {"NICE!", "GREAT!", "SUPERB!", "ON FIRE!"};
/// The revive countdown's big number.
inline constexpr int kReviveCounterFontSize = 192;
/// The coin row of the game-over panel: the run moves it aside for the double-coin offer.
inline constexpr Vec2 kCoinRowSize{330, 108};
/// The row is placed by its left end, the coin: the positions the run gives it (left of the
/// centre by its digits, or at the panel's left edge beside the offer) are the coin's.
inline constexpr Vec2 kCoinRowPivot{0, 0.5f};
/// The pause panel, taller than the others: it holds the sound settings too.
inline constexpr Vec2 kPausePanelSize{960, 1250};

// ---- rings -----------------------------------------------------------------------------
/// Width (scale x) of a ring before the score narrows it to 0.2, 0.185 and 0.17: the first
/// rings have a 1.57-unit hole, room for the bird and 0.5 s of timing at mid speed.
inline constexpr float kRingStartWidth = 0.22f;
/// The rim: solid circles at the hoop's two ends (0.83 units out at the drawn size, the
/// middle of the picture's rim), as thick as the drawn rim, so a touch shows as a touch.
inline constexpr float kRingRimOffset = 0.83f;
inline constexpr float kRingRimRadius = 0.12f;
/// The triggers span the opening between the rims. The easy ring's trigger is as tall as
/// the drawn hoop; a hard ring's two sit above and below the rim plane with a 0.1 gap, so a
/// dip into the upper one and back up never reaches the lower one.
inline constexpr float kRingOpening = 1.3f;
inline constexpr float kEasyRingTriggerHeight = 0.5f;
inline constexpr float kHardRingTriggerHeight = 0.4f;
inline constexpr float kHardRingTriggerGap = 0.1f;
/// The shape mark in a ring's opening: as large as the hole allows.
inline constexpr float kRingMarkSize = 0.34f;

// ---- coins -----------------------------------------------------------------------------
/// Coins as drawn (0.4 units), the trigger the size of the picture: with the bird's 0.275
/// radius a coin is taken by any visible touch.
inline constexpr float kCoinSize = 0.4f;
inline constexpr float kCoinRadius = 0.2f;
/// Coins 0.5 apart along a line: the bird's reach overlaps from one coin to the next, so a
/// bird that follows the line takes every coin of it.
inline constexpr float kCoinSpacing = 0.5f;

}  // namespace plumora::play_tuning
