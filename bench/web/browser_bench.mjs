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
    const counted = await page.evaluate((warmFrames, countFrames) => new Promise((resolve) => {
      let n = 0, start = 0;
      const step = () => {
        ++n;
        if (n === warmFrames) start = Module._plumora_allocations();
        if (n === warmFrames + countFrames) return resolve(Module._plumora_allocations() - start);
        requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    }), warm, frames);
    console.log(`allocations per frame, ${what}: ${(counted / frames).toFixed(3)} (${counted} in ${frames} frames after ${warm})`);
    await page.close();
  }
} finally {
  await close();
  server.stop();
}
