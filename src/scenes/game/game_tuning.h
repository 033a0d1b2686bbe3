#pragma once
// Every value of the endless run that a designer would tune in the editor, in one place.
// The numbers are chosen for an upright phone: the camera shows 10 units of height and
// 5.625 of width, the bird is a little over half a unit across and flies right at 2.3
// units a second, so the first obstacle (10 units ahead) is about four seconds away.
#include "common/colors.h"
#include "platform/core/math.h"
#include "scenes/play/play_tuning.h"

namespace plumora::game_tuning {

// The camera, the bird, the rings' and coins' make, the draw order and the HUD are shared
// with the level scenes.
using namespace play_tuning;

// ---- course: the spawner and its obstacles ---------------------------------------------------
// Measured against the bird: it is 0.55 units across, crosses 2.3 to 2.8 units a second,
// rises about 4 units a second under steady tapping and falls 4 units in 0.7 s, and sees
// 3.9 units ahead of itself. These values keep every obstacle passable by reading it once.
/// Gap between two obstacles: 2.3 to 2.8 s of flight, enough for the largest move the next
/// one can ask (3.8 units between the two rings of a pair, about 1 s of tapping) after
/// seeing it come into view, and more than the 4 units behind a pair where a miss counts.
inline constexpr float kObstacleGap = 6.5f;
/// Counted objects out at once (a ring pair counts twice): two to six obstacles, so the
/// newest is always placed beyond the right edge of the view and every pass leaves a next
/// obstacle to paint for the bird.
inline constexpr int kCourseObjectCap = 6;
/// Copies made per pool at the start. A decision taken one below the cap can add a pair,
/// and a scored ring lingers 0.3 s, so at most 7 rings and 6 of any other obstacle are ever
/// out: no copy is made during a run.
inline constexpr int kRingPoolCopies = 8;
inline constexpr int kObstaclePoolCopies = 6;
/// Ring pairs: the upper ring 1.9 above the pair's centre and the lower one 1.9 below, so
/// 3.8 apart; the pair's centre moves up to 1.4 up or down. Rings then sit between 0.5 and
/// 3.3 units from mid height, leaving at least 1.7 units beyond each for the approach from
/// above or below, and the two colours never read as one wall.
inline constexpr float kRingUpperY = 1.9f;
inline constexpr float kRingLowerY = -1.9f;
inline constexpr float kRingNoiseMin = -1.4f;
inline constexpr float kRingNoiseMax = 1.4f;
/// Three rings in ten lean by up to 15 degrees: lively, and the hole keeps 97 % of its width.
inline constexpr float kRingTiltMin = -15.0f;
inline constexpr float kRingTiltMax = 15.0f;
/// Colour line: its gap is 2 units tall at the start (scale y 0.28 of 7.2 local units),
/// then 1.8, 1.62 and 1.44 as the score narrows it: always at least 2.6 birds tall, while
/// it glides the view's height in 5 s (about 1.6 units a second).
inline constexpr float kColorLineStartHeight = 0.28f;
inline constexpr float kColorLineGapUnits = 7.2f;
inline constexpr float kColorLineWidth = 0.4f;
/// Four-circle below a score of 16: as wide as the spawner's first band (2.1, which
/// leaves 2.6 units above and below it for going round) but slower than its 20 degrees a
/// second, so a new player can watch the colours come round.
inline constexpr float kFourCircleStartRadius = 2.1f;
inline constexpr float kFourCircleStartSpeed = 15.0f;
/// Slide ring: the entry ring 3.6 units before the tube's own x (the miss check is at 3),
/// the exit ring 5 units after the entry, half a second at the pulled-in speed. The exit
/// trigger spans the whole band, so a bird that is in the tube always gets out scored.
inline constexpr float kSlideEntryX = -3.6f;
inline constexpr float kSlideExitX = 1.4f;
inline constexpr float kSlideOpening = 1.3f;
inline constexpr float kSlideExitTriggerHeight = 14.0f;
/// Coins along the tube, kCoinSpacing apart about its middle: 3 units of the 5 between
/// the rings, clear of both.
inline constexpr int kSlideCoins = 7;
/// Shape marks on the other coloured parts: as large as each part allows.
inline constexpr float kPartMarkSize = 0.32f;

// ---- coins, hazards and scenery ------------------------------------------------------------
// A coin group stands 9.5 units after the object before it and 9.5 before the next one (the
// gap plus the 3 the spawner adds on each side), so a formation may spread 3 units either
// way from its centre and still leave the bird 2.5 s to line up with what follows. The
// formations stay within 2.2 units of mid height, where the bird passes between ring pairs
// anyway: collecting is a choice of line, never a detour into danger.
/// The five-coin bonus (bobbing or fixed) and the magnet bubble, as drawn.
inline constexpr float kFiveCoinSize = 0.6f;
inline constexpr float kFiveCoinRadius = 0.3f;
inline constexpr float kMagnetPickupSize = 0.7f;
inline constexpr float kMagnetPickupRadius = 0.35f;
/// The magnet bubble bobs 3.5 units before a formation's centre: met about half a second
/// before the first coin, so the pull is on when the coins come.
inline constexpr float kMagnetPickupLeadX = -3.5f;
/// The bobbing five-coin bonus enters at the formation's right end.
inline constexpr float kFiveCoinTrailX = 3.0f;
/// Pool 7, the flap wave: 11 coins on a wave 2.5 units long and 0.7 high, the path the bird
/// draws with one tap a second; steady tapping takes them all.
inline constexpr int kWaveCoins = 11;
inline constexpr float kWaveLength = 2.5f;
inline constexpr float kWaveAmplitude = 0.7f;
/// Pool 8, the halo: 10 coins on a circle of radius 1.2 round a fixed five-coin bonus; a
/// straight line through the middle takes the bonus and three or four coins of the rim.
inline constexpr int kHaloCoins = 10;
inline constexpr float kHaloRadius = 1.2f;
/// Pool 9, the fork: a stem of 3 coins that splits into two branches of 6, one rising and
/// one falling by 0.6 per unit of x: the player picks a side (1.8 units up or down at the
/// end, still inside the band between ring pairs).
inline constexpr int kForkStemCoins = 3;
inline constexpr int kForkBranchCoins = 6;
inline constexpr float kForkSlope = 0.6f;
/// Pool 10, the rock gate: 9 coins straight through a gate of two rocks above and below
/// the middle coin. The rocks' edges are 1.68 units apart, three birds' height, and stand
/// out in full view 4 units ahead: a fair dare, and the coins are the only reason to go
/// there.
inline constexpr int kGateCoins = 9;
inline constexpr float kGateRockY = 1.1f;
/// Rocks as drawn (0.8 units); the trigger covers their body, not the pits round the edge.
inline constexpr float kRockSize = 0.8f;
inline constexpr float kRockRadius = 0.26f;
/// A slow tumble that shows the rocks are loose in space; their trigger is round.
inline constexpr float kRockSpin = 25.0f;
/// The bird's magnet field, a trigger tagged "Magnet" on the bird: 1.8 units round it, a
/// little more than the magnet waves' reach, so the coins it draws in are the ones the
/// player sees the waves touch.
inline constexpr float kMagnetFieldRadius = 1.8f;
/// Copies per coin-group pool: a formation is followed by at least one obstacle, so no more
/// than three of one kind are ever out.
inline constexpr int kCoinGroupPoolCopies = 3;

/// The worm planet at its drawn size, 2 units: placed up to 2 units inside an edge it shows
/// between half and all of itself, and the worm stands at most 4 units into the view. The
/// planet body is scenery and harms nobody: the bird wraps from one edge to the other and
/// must never land in a planet it could not see. Only the grenade kills.
inline constexpr float kWormPlanetSize = 2.0f;
/// The worm stands on the planet's top and is squashed by a touch anywhere on its body.
inline constexpr float kWormStandY = 0.92f;
inline constexpr Vec2 kWormTriggerSize{0.42f, 1.1f};
/// The launcher is held at the worm's side, barrel up (away from the planet): the aim turns
/// it from there, so a grenade leaves from where the player sees the barrel.
inline constexpr Vec3 kLauncherHold{-0.36f, 0.62f, 0};
inline constexpr float kLauncherRestRotation = -90.0f;
/// The grenade's trigger is a little smaller than the picture, so a near miss is a miss.
inline constexpr float kGrenadeRadius = 0.11f;
/// The grenade's speed before the spawner sets it from the score (2.2 up to 5).
inline constexpr float kGrenadeSpeed = 2.2f;
/// The worm sways 6 degrees either way every 1.2 s: alive, and slow enough to aim by eye.
inline constexpr float kWormSway = 6.0f;
inline constexpr float kWormSwaySeconds = 1.2f;
/// A worm planet follows an obstacle at most once and goes back 5 units behind the bird, so
/// no more are out than obstacles: as many copies as an obstacle pool has.
inline constexpr int kWormPlanetPoolCopies = kObstaclePoolCopies;

// The sky: everything behind the course sits in the backdrop sorting layer, in a few dark
// layers that scroll more slowly the farther they are, so the course reads as the nearest
// thing and nothing behind it flickers or competes with the four game colours.
/// A background tile is made of 3 copies of the 12-unit sky picture (36 units): the tile
/// that leapfrogs must be wholly behind the view when the bird is 15 units from the far
/// end of the tile ahead, which takes more than 16.7 units; 36 leave 19 units to spare for
/// a bird thrown back by a burst or a revive.
inline constexpr int kSkyPanelsPerTile = 3;
inline constexpr float kSkyPanelWidth = 12.0f;
/// The far sky drifts right at 1.6 units a second, so it scrolls by at 0.7, under a third
/// of the course's speed; the sparse star layer stays fixed and passes with the course.
inline constexpr float kSkyDrift = 1.6f;
/// The first tile starts with its left end at the view's left edge, and a drifting sky
/// moves away from a bird that stops (a rim touch) or is thrown back: one more panel behind
/// each sky tile keeps the view covered from the first frame on. It overlaps the tile laid
/// before exactly, panel on panel; the sky is opaque, so the overlap cannot be seen. The
/// star layer is see-through (an overlap would double its stars), so it does not drift.
inline constexpr int kSkyBackPanels = 1;
/// A new planet at most every 9 s: one or two in view at a time, never a crowd.
inline constexpr float kPlanetRate = 9.0f;
/// Planet scales: 0.4 to 1.5 units across, smaller than a worm planet and a ring pair.
inline constexpr float kPlanetMinSize = 0.35f;
inline constexpr float kPlanetMaxSize = 0.75f;
/// Planets drift the same way as the bird, a little more slowly (a negative drift to the
/// left), so they cross the view at 0.4 to 0.9 units a second: far away, majestic.
inline constexpr float kPlanetMinSpeed = -1.9f;
inline constexpr float kPlanetMaxSpeed = -1.4f;
/// A slow spin, 2 to 6 degrees a second: a ringed planet tilts its ring over half a minute.
inline constexpr float kPlanetMinSpin = 2.0f;
inline constexpr float kPlanetMaxSpin = 6.0f;
/// Draw order inside the backdrop layer: sky, stars, planets.
inline constexpr int kSkyOrder = 1;
inline constexpr int kStarsOrder = 2;
inline constexpr int kPlanetsOrder = 3;

// ---- special modes: burst, magnet, slow motion, ship ------------------------------------------
/// The ship's picture around the bird (art/bird/ship.svg) and its exhaust at the nozzle, so
/// the player sees at once that the controls have changed.
inline constexpr Vec2 kShipSpriteSize{1.6f, 1.2f};
inline constexpr Vec3 kShipNozzle{-0.66f, -0.14f, 0};
inline constexpr float kShipExhaustRate = 45.0f;
/// The ship pops in over 0.35 s and shrinks away over 0.6 s of the 1.5 s before it hides.
inline constexpr float kShipArriveSeconds = 0.35f;
inline constexpr float kShipLeaveSeconds = 0.6f;
/// The magnet's two waves, drawn 1.6 units across at scale 1 (the bird scales them to 1.5):
/// a light cyan that reads as "pull" against the sky and clashes with none of the colours.
inline constexpr float kMagnetWaveSize = 1.6f;
inline constexpr Color kMagnetWaveColor = Color::Hex(0x9FE8FF);
/// Streaks thrown ahead of the bird as the burst pushes it back.
inline constexpr int kBurstStreaks = 14;

// ---- ship zone ----------------------------------------------------------------------------------
// At 6 units a second the ship sees only 3.9 units (0.65 s) ahead, too little to change
// lanes on sight. So each block shows its verdict early: dim laser guides run along the two
// closed lanes from the block's start to the gate at its end, and only the gate kills. A
// closed lane is seen 13.9 units (2.3 s) before its gate, time to cross even two lanes
// (5.6 units take the ship 1.25 s). Mines sit on the lanes' centre lines, where the guides
// run, so a pilot who flies beside the line is never surprised, and one caught on it needs
// a dodge of 0.55 units (0.27 s), which fits the view.
/// Lanes at -2.8, 0 and 2.8 within the ship's band (1 unit inside each edge): the middle
/// opening is 2.25 units for the bird's centre and the outer ones 2.3, four bird heights,
/// so no lane is the hard one.
inline constexpr float kShipLaneOffset = 2.8f;
/// Along x, from the zone's own position (which the spawner puts 31.5 units after the
/// object before it and 33.5 before the next): the entry 5.5 units after the object before,
/// clear of every check that object makes on the bird (4.2 at most, a four-circle's).
inline constexpr float kShipEntryX = -26.0f;
/// The first block a second of ship flight after the entry: time to take the controls.
inline constexpr float kShipFirstBlockX = -20.0f;
/// Four blocks of 12 units, 2 s each; the guides run 10 units to the gate, and the 2 units
/// after the gate are free to cross lanes.
inline constexpr float kShipBlockLength = 12.0f;
inline constexpr float kShipGateX = 10.0f;
/// The gates: drawn 0.3 thick, deadly over 0.16; the outer ones reach past the view's edges.
inline constexpr float kShipGateWidth = 0.3f;
inline constexpr float kShipGateHitWidth = 0.16f;
inline constexpr float kShipGateReach = 5.5f;
/// The guides: half as bright and thinner than a gate, plainly a warning and not a wall.
inline constexpr float kShipGuideHeight = 0.2f;
inline constexpr float kShipGuideAlpha = 0.5f;
/// The two mines of a block, 3 units (0.5 s) apart, before the coins and the gate. Drawn
/// 0.8 across and deadly over their 0.28 core (the spikes' tips forgive a graze), they
/// leave 0.85 of their lane free above and below them.
inline constexpr float kShipMineX1 = 3.5f;
inline constexpr float kShipMineX2 = 6.5f;
inline constexpr float kShipMineSize = 0.8f;
inline constexpr float kShipMineRadius = 0.28f;
inline constexpr float kShipMineSpin = 40.0f;
/// Three coins in each lane just before the gate: the open lane's are on the way, the
/// closed lanes' are a dare, or the magnet's.
inline constexpr float kShipCoinX = 7.5f;
inline constexpr int kShipCoinsPerLane = 3;
/// The zone's magnet pickup bobs between the entry and the first block.
inline constexpr float kShipMagnetX = -23.0f;
/// Behind the last gate a combo pickup in each lane: making it through scores.
inline constexpr float kShipPrizeX = 27.0f;
inline constexpr float kComboPickupSize = 0.7f;
inline constexpr float kComboPickupRadius = 0.35f;
/// The end right after the last block, 5.5 units (2.4 s of flapping) before the next object.
inline constexpr float kShipEndX = 28.0f;
/// The two triggers span far beyond the view, so a bird anywhere on its way meets them.
inline constexpr float kShipTriggerHeight = 20.0f;
/// Ship zones are never next to each other: two copies cover one out and one in the pool.
inline constexpr int kShipZonePoolCopies = 2;

// ---- pickups ------------------------------------------------------------------------------------
/// The slow-motion pickup as drawn (the power-up's badge), its trigger the badge's disc.
inline constexpr float kSlowMotionPickupSize = 0.8f;
inline constexpr float kSlowMotionPickupRadius = 0.4f;
/// Pickups breathe (5 % over 0.9 s) so they read as things to take, not scenery.
inline constexpr float kPickupPulse = 1.08f;
inline constexpr float kPickupPulseSeconds = 0.9f;

// ---- blocking borders ---------------------------------------------------------------------------
/// The bars (art/course/border_bar.svg, 6 x 0.5, wider than the view) sit on the view's
/// edges when closed and just beyond them when open; they slide in quickly (0.25 s) and out
/// a little more slowly (0.3 s), so closing reads as a snap and opening as relief.
inline constexpr Vec2 kBorderBarSize{6.0f, 0.5f};
inline constexpr float kBorderClosedY = 4.75f;
inline constexpr float kBorderOpenY = 5.35f;
inline constexpr float kBorderInSeconds = 0.25f;
inline constexpr float kBorderOutSeconds = 0.3f;
/// The deadly part: the base and the lower half of the spikes, not their tips.
inline constexpr Vec2 kBorderHitSize{6.0f, 0.42f};
inline constexpr float kBorderHitOffset = -0.04f;
/// The bars close once the bird is back inside the middle 7 units of the view: at least
/// 0.7 units clear of either bar, so closing never kills on the spot.
inline constexpr float kBorderRegionHalfHeight = 3.5f;

// ---- HUD of the special modes ---------------------------------------------------------------
/// The burst gauge in the bottom-left corner and the slow-motion button in the bottom-right,
/// under the right thumb; both clear of the flight band's middle and above the bottom
/// border bar (96 units of the canvas), so a closed bar never hides them.
inline constexpr Vec2 kBurstGaugePosition{132, 252};
inline constexpr float kBurstGaugeSize = 192;
/// The burst power's badge on the gauge's shoulder: a glance tells the upgrade, small
/// enough to leave the charging sweep readable.
inline constexpr float kBurstBadgeSize = 78;
inline constexpr int kBurstLabelFontSize = 36;
inline constexpr Vec2 kSlowMotionButtonPosition{-138, 252};
inline constexpr float kSlowMotionButtonSize = 216;
inline constexpr int kSlowMotionCounterFontSize = 60;
/// The borders' warning sign with the flaps still needed, under the pause button.
inline constexpr Vec2 kBorderSignPosition{96, -252};
inline constexpr Vec2 kBorderSignSize{132, 114};
inline constexpr int kBorderFlapsFontSize = 48;
/// The ship's "hold to rise" hint low in the view, away from the lanes' gates.
inline constexpr Vec2 kShipHintPosition{0, 384};
inline constexpr float kShipHintHandSize = 168;
inline constexpr int kShipHintFontSize = 54;

}  // namespace plumora::game_tuning
