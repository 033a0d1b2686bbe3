// The browser build's figures (scripts/web bench): the page's sizes raw and gzipped, the
// first drawn frame of the game against the least SDL2 page side by side in one Chromium,
// and what a frame of the game allocates in the steady state (the counting build, bench.html).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { firstFrameMs, launch, needs, serve } from '../../tests/web/browser.mjs';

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

  // Allocations per frame: the run flown by the autopilot, and the menu at rest, each after
  // a warm-up, counted over the same number of animation frames (one game frame each).
  for (const [what, query, warm, frames] of [['run with autopilot', '?scene=Game&autopilot&seed=1', 900, 1200],
                                              ['menu at rest', '?seed=1', 300, 600]]) {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
    await page.goto(`${server.base}bench.html${query}`);
    await firstFrameMs(page);
    // Per frame, so the frames that start a new run (a scene load after each game over) show
    // apart from the steady ones.
    const perFrame = await page.evaluate((warmFrames, countFrames) => new Promise((resolve) => {
      let n = 0, last = [0, 0];
      const counts = [];
      const step = () => {
        const now = [Module._plumora_allocations(), Module._plumora_sdl_allocations()];
        if (n > warmFrames) counts.push([now[0] - last[0], now[1] - last[1]]);
        last = now;
        if (++n > warmFrames + countFrames) return resolve(counts);
        requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    }), warm, frames);
    const game = perFrame.map((c) => c[0]), sdl = perFrame.map((c) => c[1]);
    const sum = (list) => list.reduce((a, b) => a + b, 0);
    console.log(`allocations per frame, ${what}, ${frames} frames after ${warm}: game ${(sum(game) / frames).toFixed(3)} ` +
                `(median ${median(game)}, frames with none ${game.filter((c) => c === 0).length}), ` +
                `SDL ${(sum(sdl) / frames).toFixed(3)} (median ${median(sdl)})`);
    // Where the game allocated: runs of frames in a row, as [first frame, frames, allocations].
    const bursts = [];
    game.forEach((count, i) => {
      if (count === 0) return;
      const last = bursts[bursts.length - 1];
      if (last && last[0] + last[1] >= i - 2) {
        last[1] = i - last[0] + 1;
        last[2] += count;
      } else {
        bursts.push([i, 1, count]);
      }
    });
    console.log(`  the game's allocating stretches [frame, frames, allocations]: ${JSON.stringify(bursts.slice(0, 12))}`);
    await page.close();
  }
} finally {
  await close();
  server.stop();
}
