// The browser build end to end: the page loads in headless Chromium, shows "tap to start",
// opens on the menu, Play starts a run that the autopilot flies while the test taps, the
// run is drawn sharp at 540 x 960, and after a reload the coins and the high score are
// still there (the data directory on IndexedDB).
import assert from 'node:assert/strict';
import os from 'node:os';
import path from 'node:path';
import { consoleLine, desktopCentres, firstFrameMs, playInBrowser, sleep, tapAt } from './browser.mjs';

const output = process.env.PLUMORA_TEST_OUTPUT || os.tmpdir();
const isRunLine = (text) => text.startsWith('{"frames":');

// The menu's Play button and the first run's "no tutorial" answer, as the desktop shows them.
const button = desktopCentres(['--frames', '400'],
                              { play: ['menu.json', 'OnPlayClicked'], noTutorial: ['ask.json', 'AskTutorialPress.false'] },
                              ['1 wait OnPlayClicked', '+1 dump DIR/menu.json', '+1 click OnPlayClicked',
                               '+1 wait AskTutorialPress.false', '+1 dump DIR/ask.json']);
await playInBrowser(process.env.PLUMORA_SOURCE_DIR, process.env.PLUMORA_WEB_DIR, async (browser, base) => {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && /^(storage|plumora|render|audio):/.test(message.text())) errors.push(message.text());
  });
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });

  // First visit: 3600 frames, then the game ends its session and prints its JSON line.
  let deaths = 0;
  page.on('console', (message) => { if (message.text() === '[info] GameOver') ++deaths; });
  const firstLine = consoleLine(page, isRunLine, 180000);
  await page.goto(`${base}plumora.html?autopilot&seed=3&frames=3600`);
  await page.waitForSelector('#tap:not(.hidden)', { timeout: 60000 });
  console.log(`first frame after ${(await firstFrameMs(page)).toFixed(0)} ms`);
  await sleep(700);  // the menu comes in
  const menuShot = path.join(output, 'web_menu.png');
  await page.screenshot({ path: menuShot });
  // The first gesture takes the cover away (and unlocks sound); the game does not see it.
  await page.mouse.click(270, 480);
  await page.waitForSelector('#tap.hidden');
  await tapAt(page, button.play);
  await sleep(700);
  await tapAt(page, button.noTutorial);
  await sleep(1500);
  for (let i = 0; i < 4; ++i) {
    await tapAt(page, { x: 540, y: 1200 });
    await sleep(250);
  }
  await sleep(600);
  const runShot = path.join(output, 'web_run.png');
  await page.screenshot({ path: runShot });
  console.log(`pictures: ${menuShot} ${runShot}`);
  // The autopilot collects coins for a while; then bursts of taps send the bird into the
  // wrong colours until the run has ended twice (the autopilot takes the revive) and its
  // score is stored; the session's frames run out after that.
  await sleep(12000);
  let over = false;
  firstLine.then(() => { over = true; }, () => { over = true; });
  // (Pauses of changing length, so that the bursts do not keep meeting the rings at the same
  // point of their gaps.)
  for (let burst = 0; deaths < 2 && !over; ++burst) {
    for (let i = 0; i < 14 && deaths < 2 && !over; ++i) await tapAt(page, { x: 540, y: 1200 });
    await sleep(900 + 350 * (burst % 4));
  }
  const first = JSON.parse(await firstLine);
  console.log(`first visit: scene ${first.scene}, score ${first.score}, coins ${first.coins}, deaths ${first.deaths}, ` +
              `stored currency ${first.stored.currency}, Highscore ${first.stored.Highscore}`);
  await page.waitForFunction(() => Module.plumoraPersisted > 0 && !Module.plumoraPersisting(), { timeout: 30000 });
  assert.notEqual(first.scene, 'Menu', 'Play started a run');
  assert.ok(first.stored.currency > 0, 'the run collected coins');
  assert.ok(first.stored.Highscore > 0, 'the run ended with a high score');

  // The same browser comes back, in a wider window and on a high-density screen: the game
  // keeps its 9:16 shape in the middle and draws at the screen's pixels.
  await page.setViewport({ width: 800, height: 960, deviceScaleFactor: 2 });
  const secondLine = consoleLine(page, isRunLine, 120000);
  await page.goto(`${base}plumora.html?frames=240`);
  await firstFrameMs(page);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, width: r.width, height: r.height, pixels: [c.width, c.height] };
  });
  assert.deepEqual([canvas.left, canvas.width, canvas.height], [130, 540, 960], 'letterboxed at 9:16');
  assert.deepEqual(canvas.pixels, [1080, 1920], 'drawn at the screen\'s density');
  const second = JSON.parse(await secondLine);
  assert.equal(second.stored.currency, first.stored.currency, 'the coins are kept');
  assert.equal(second.stored.Highscore, first.stored.Highscore, 'the high score is kept');
  assert.deepEqual(errors, [], 'no error on the page');
  console.log('the page keeps the coins and the high score across a reload');
});
