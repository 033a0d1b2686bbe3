// The browser build's figures (scripts/web bench): the page's sizes raw and gzipped, the
// first drawn frame of the game against the least SDL2 page side by side in one Chromium,
// and what a frame of the game allocates in the steady state (the counting build, bench.html).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { firstFrameMs, launch, needs, serve, sleep, tapAt } from '../../tests/web/browser.mjs';

const sourceDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
const webDir = process.env.PLUMORA_WEB_DIR || path.join(sourceDir, 'build', 'web');
const rounds = Number(process.env.PLUMORA_BENCH_ROUNDS || 7);
const { chromium, puppeteer } = needs(webDir);

const mib = (bytes) => (bytes / 1048576).toFixed(2);
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

console.log('File           raw MiB  gzip MiB');
for (const name of ['plumora.wasm', 'plumora.js', 'plumora.data', 'plumora.html']) {
  const bytes = fs.readFileSync(path.join(webDir, name));
  console.log(`${name.padEnd(14)} ${mib(bytes.length).padStart(7)}  ${mib(zlib.gzipSync(bytes, { level: 9 }).length).padStart(8)}`);
}

const server = await serve(sourceDir, webDir);
const { browser, close } = await launch(puppeteer, chromium);
try {
  // Turn by turn in fresh tabs without the cache, so each load fetches and compiles anew.
  const times = { 'minimal.html': [], 'plumora.html': [] };
  for (let round = 0; round < rounds; ++round) {
    for (const name of Object.keys(times)) {
      const page = await browser.newPage();
      await page.setCacheEnabled(false);
      await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
      await page.goto(`${server.base}${name}`);
      times[name].push(await firstFrameMs(page));
      await page.close();
    }
  }
  const minimal = median(times['minimal.html']);
  const game = median(times['plumora.html']);
  console.log(`first frame (median of ${rounds}): minimal SDL2 page ${minimal.toFixed(0)} ms, game ${game.toFixed(0)} ms, ` +
              `ratio ${(game / minimal).toFixed(2)} (goal: at most 3)`);

  // Allocations per frame: runs flown by the autopilot (20 s after 15 s of play, and 20 s
  // after 40 s of play, when most pictures and sounds of a run have been made once), run after
  // run as the desktop's bench counts them (the game-over panel's Replay tapped), and the
  // menu at rest, each after a warm-up, counted over animation frames (a game frame each).
  for (const [what, query, warm, frames] of [['run with autopilot', '?scene=Game&autopilot&seed=1', 900, 1200],
                                              ['run with autopilot, later', '?scene=Game&autopilot&seed=1', 2400, 1200],
                                              ['menu at rest', '?seed=1', 300, 600]]) {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
    await page.goto(`${server.base}bench.html${query}`);
    await firstFrameMs(page);
    // Per frame, with what the frame was, so the frames of scene changes (a game-over panel,
    // a new run's scene) and of pictures shown for the first time show apart from the others.
    await page.evaluate((warmFrames) => {
      window.plumoraCount = { frames: [], done: false };
      let n = 0, last = [0, 0, 0];
      const step = () => {
        const now = [Module._plumora_allocations(), Module._plumora_sdl_allocations(), Module._plumora_pictures_made()];
        if (n > warmFrames) {
          plumoraCount.frames.push({ game: now[0] - last[0], sdl: now[1] - last[1], made: now[2] - last[2],
                                     state: Module._plumora_play_state(), run: Module._plumora_run_id() });
        }
        last = now;
        ++n;
        if (!plumoraCount.done) requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    }, warm);
    // A run that ends is replayed once its game-over panel has counted up its score.
    let overSince = null;
    for (;;) {
      const now = await page.evaluate(() => ({ replay: Module._plumora_replay_point(), counted: plumoraCount.frames.length }));
      if (now.counted >= frames) break;
      if (now.replay === 0) {
        overSince = null;
      } else if (overSince === null) {
        overSince = Date.now();
      } else if (Date.now() - overSince > 2500) {
        await tapAt(page, { x: now.replay >>> 16, y: now.replay & 0xffff });
        overSince = null;
      }
      await sleep(250);
    }
    const perFrame = await page.evaluate((n) => {
      plumoraCount.done = true;
      return plumoraCount.frames.slice(0, n);
    }, frames);
    const sum = (list) => list.reduce((a, b) => a + b, 0);
    const describe = (list) => {
      const game = list.map((f) => f.game), sdl = list.map((f) => f.sdl);
      return `${list.length} frames: game ${sum(game)} (${(sum(game) / Math.max(1, list.length)).toFixed(3)} a frame, ` +
             `frames with none ${game.filter((c) => c === 0).length}), SDL ${sum(sdl)} ` +
             `(${(sum(sdl) / Math.max(1, list.length)).toFixed(3)} a frame, median ${list.length ? median(sdl) : 0})`;
    };
    console.log(`allocations per frame, ${what}, ${frames} frames after ${warm}: ${describe(perFrame)}`);
    // A new run's scene: the frame it loads in and the next `settle` frames (its first pictures
    // drawn); a stopped run: the revive offer and the game-over panel; of the rest, steady
    // play, the frames that make a picture (a picture or a size of it shown first, a new or
    // longer text, a new atlas page) apart.
    const settle = 60;
    let runStart = -Infinity;
    const steady = 'steady play', making = 'play making a picture (a first sight, a text, an atlas page)';
    const stopped = 'stopped run (revive offer, game-over panel)', newRun = `new run's scene (load and ${settle} frames)`;
    const kinds = { [steady]: [], [making]: [], [stopped]: [], [newRun]: [] };
    perFrame.forEach((f, i) => {
      if (i > 0 && f.run !== perFrame[i - 1].run) runStart = i - 1;  // counted after the frame that loaded it
      if (f.state === 2) kinds[stopped].push(f);
      else if (i - runStart <= settle + 1) kinds[newRun].push(f);
      else if (f.made > 0) kinds[making].push(f);
      else kinds[steady].push(f);
    });
    for (const name of Object.keys(kinds)) if (kinds[name].length) console.log(`  ${name}: ${describe(kinds[name])}`);
    // Where the game and SDL allocated: runs of frames in a row, as [first frame, frames, game, SDL].
    const bursts = [];
    perFrame.forEach((f, i) => {
      if (f.game + f.sdl === 0) return;
      const last = bursts[bursts.length - 1];
      if (last && last[0] + last[1] >= i - 2) {
        last[1] = i - last[0] + 1;
        last[2] += f.game;
        last[3] += f.sdl;
      } else {
        bursts.push([i, 1, f.game, f.sdl]);
      }
    });
    console.log(`  allocating stretches [frame, frames, game, SDL]: ${JSON.stringify(bursts.slice(0, 16))}`);
    await page.close();
  }
} finally {
  await close();
  server.stop();
}
