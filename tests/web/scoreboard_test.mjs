// The browser's HTTP (fetch behind the game's HttpClient) against the real score-board
// server on loopback, which lets the page's origin in (--cors-origin): the player types a
// name on the "Leaderboard" screen, the upload is answered with the entry's ID, and the game
// keeps it.
import { spawn, execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { consoleLine, firstFrameMs, launch, needs, serve } from './browser.mjs';

const webDir = process.env.PLUMORA_WEB_DIR;
const { chromium, puppeteer } = needs(webDir);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-web-board-'));

// The name panel's field and button, from the desktop game's dump of the same screen.
function namePanel() {
  execFileSync(process.env.PLUMORA_BINARY, ['--headless', '--frames', '60', '--scene', 'Leaderboard', '--data-dir',
                                            path.join(work, 'desktop'), '--scoreboard', 'http://127.0.0.1:9/none/',
                                            '--dump-ui', path.join(work, 'board.json')], { stdio: 'ignore' });
  const widgets = JSON.parse(fs.readFileSync(path.join(work, 'board.json'), 'utf8')).widgets;
  const centre = (name) => {
    const widget = widgets.find((w) => w.name === name);
    assert.ok(widget, `the screen shows ${name}`);
    const [x, y, w, h] = widget.rect;
    return { x: x + w / 2, y: y + h / 2 };
  };
  return { field: centre('player_name'), choose: centre('ChooseName') };
}

// The score board on a free loopback port, letting in pages from `origin`.
function startBoard(origin) {
  fs.writeFileSync(path.join(work, 'secret'), `${process.env.PLUMORA_SCOREBOARD_SECRET}\n`);
  const board = spawn(process.env.PLUMORA_SCOREBOARD_BINARY,
                      ['--listen', '127.0.0.1:0', '--secret-file', path.join(work, 'secret'), '--db',
                       path.join(work, 'board.db'), '--cors-origin', origin], { stdio: ['ignore', 'pipe', 'pipe'] });
  return new Promise((resolve, reject) => {
    let log = '';
    const listen = (data) => {
      log += data.toString();
      const port = log.match(/listening on http:\/\/127\.0\.0\.1:(\d+)/);
      if (port) resolve({ url: `http://127.0.0.1:${port[1]}/leaderboards_database/`, stop: () => board.kill() });
    };
    board.stdout.on('data', listen);
    board.stderr.on('data', listen);
    board.on('exit', (code) => reject(new Error(`the score board ended (${code}): ${log}`)));
  });
}

const panel = namePanel();
const server = await serve(process.env.PLUMORA_SOURCE_DIR, webDir);
const board = await startBoard(new URL(server.base).origin);
const { browser, close } = await launch(puppeteer, chromium);
let failed = false;
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
  const line = consoleLine(page, (text) => text.startsWith('{"frames":'), 120000);
  await page.goto(`${server.base}plumora.html?scene=Leaderboard&frames=900&scoreboard=${encodeURIComponent(board.url)}`);
  await page.waitForSelector('#tap:not(.hidden)', { timeout: 60000 });
  await firstFrameMs(page);
  await page.mouse.click(270, 480);  // the first gesture
  const box = await (await page.$('#canvas')).boundingBox();
  const at = (p) => ({ x: box.x + p.x / 1080 * box.width, y: box.y + p.y / 1920 * box.height });
  await page.mouse.click(at(panel.field).x, at(panel.field).y);
  await new Promise((resolve) => setTimeout(resolve, 300));  // the field takes the focus at its next frame
  await page.keyboard.type('Wasm Bird', { delay: 30 });
  await page.mouse.click(at(panel.choose).x, at(panel.choose).y);
  await new Promise((resolve) => setTimeout(resolve, 2500));
  await page.screenshot({ path: path.join(process.env.PLUMORA_TEST_OUTPUT || work, 'web_scoreboard.png') });
  const run = JSON.parse(await line);
  console.log(`stored after the upload: ID ${run.stored.ID}, DatabaseSetName ${run.stored.DatabaseSetName}`);
  assert.ok(run.stored.ID >= 0, 'the board answered the upload with the entry\'s ID, and the game kept it');
} catch (error) {
  failed = true;
  console.error(error);
} finally {
  await close();
  server.stop();
  board.stop();
  fs.rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
