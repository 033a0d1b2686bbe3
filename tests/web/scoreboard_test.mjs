// The browser's HTTP (fetch behind the game's HttpClient) against the real score-board
// server on loopback, which lets the page's origin in (--cors-origin): the player types a
// name on the "Leaderboard" screen, the upload is answered with the entry's ID, and the game
// keeps it. A link that names a board on another host is not followed.
import { spawn } from 'node:child_process';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { consoleLine, desktopCentres, firstFrameMs, playInBrowser, sleep, tapAt } from './browser.mjs';

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-web-board-'));
process.on('exit', () => fs.rmSync(work, { recursive: true, force: true }));

// The score board on a free loopback port, letting in pages from `origin`.
function startBoard(origin) {
  fs.writeFileSync(path.join(work, 'secret'), `${process.env.PLUMORA_SCOREBOARD_SECRET}\n`);
  const board = spawn(process.env.PLUMORA_SCOREBOARD_BINARY,
                      ['--listen', '127.0.0.1:0', '--secret-file', path.join(work, 'secret'), '--db',
                       path.join(work, 'board.db'), '--cors-origin', origin], { stdio: ['ignore', 'pipe', 'pipe'] });
  process.on('exit', () => board.kill());
  return new Promise((resolve, reject) => {
    let log = '';
    const listen = (data) => {
      log += data.toString();
      const port = log.match(/listening on http:\/\/127\.0\.0\.1:(\d+)/);
      if (port) resolve(`http://127.0.0.1:${port[1]}/leaderboards_database/`);
    };
    board.stdout.on('data', listen);
    board.stderr.on('data', listen);
    board.on('exit', (code) => reject(new Error(`the score board ended (${code}): ${log}`)));
  });
}

// The name panel's field and button, as the desktop shows the same screen.
const panel = desktopCentres(['--frames', '60', '--scene', 'Leaderboard', '--scoreboard', 'http://127.0.0.1:9/none/',
                              '--dump-ui', 'DIR/board.json'],
                             { field: ['board.json', 'player_name'], choose: ['board.json', 'ChooseName'] });

await playInBrowser(process.env.PLUMORA_SOURCE_DIR, process.env.PLUMORA_WEB_DIR, async (browser, base) => {
  // A shared link naming a board on another host is refused before the game starts.
  const stray = await browser.newPage();
  const refused = consoleLine(stray, (text) => text.includes("is not on this page's host"), 60000);
  await stray.goto(`${base}plumora.html?frames=30&scoreboard=${encodeURIComponent('https://board.example/leaderboards_database/')}`);
  await refused;
  await stray.close();

  const board = await startBoard(new URL(base).origin);
  const page = await browser.newPage();
  await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
  const line = consoleLine(page, (text) => text.startsWith('{"frames":'), 120000);
  await page.goto(`${base}plumora.html?scene=Leaderboard&frames=900&scoreboard=${encodeURIComponent(board)}`);
  await page.waitForSelector('#tap:not(.hidden)', { timeout: 60000 });
  await firstFrameMs(page);
  await page.mouse.click(270, 480);  // the first gesture
  await tapAt(page, panel.field);
  await sleep(300);  // the field takes the focus at its next frame
  await page.keyboard.type('Wasm Bird', { delay: 30 });
  await tapAt(page, panel.choose);
  await sleep(2500);
  await page.screenshot({ path: path.join(process.env.PLUMORA_TEST_OUTPUT || work, 'web_scoreboard.png') });
  const run = JSON.parse(await line);
  console.log(`stored after the upload: ID ${run.stored.ID}, DatabaseSetName ${run.stored.DatabaseSetName}`);
  assert.ok(run.stored.ID >= 0, 'the board answered the upload with the entry\'s ID, and the game kept it');
});
