// What the web test and the web benchmark share: finding Chromium and puppeteer-core,
// serving build/web/ on loopback, and a fresh headless browser.
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const SKIP = 77;

// Ends the process as skipped, with the reason on its own line; a failure where the browser
// build must be there (PLUMORA_WEB_REQUIRED, as CI sets it).
export function skip(reason) {
  console.log(`${process.env.PLUMORA_WEB_REQUIRED ? 'FAILED' : 'SKIPPED'}: ${reason}`);
  process.exit(process.env.PLUMORA_WEB_REQUIRED ? 1 : SKIP);
}

export function findChromium() {
  const chosen = process.env.PLUMORA_CHROMIUM;
  if (chosen) return fs.existsSync(chosen) ? chosen : null;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim() || null;
    } catch {
      // not this one
    }
  }
  return null;
}

// puppeteer-core as scripts/web installs it, beside the browser libraries.
export function loadPuppeteer() {
  const cache = process.env.PLUMORA_WEB_CACHE || path.join(os.homedir(), '.cache', 'plumora-web');
  const folder = path.join(cache, 'node', 'node_modules', 'puppeteer-core');
  if (!fs.existsSync(folder)) return null;
  return createRequire(import.meta.url)(folder);
}

// What a test needs before it can start, or the reason it cannot.
export function needs(webDir) {
  const chromium = findChromium();
  if (!chromium) skip('no Chromium (install it with scripts/web, or name one in PLUMORA_CHROMIUM)');
  const puppeteer = loadPuppeteer();
  if (!puppeteer) skip('no puppeteer-core (scripts/web installs it)');
  if (!fs.existsSync(path.join(webDir, 'plumora.html'))) skip(`no browser build in ${webDir} (build it with scripts/web)`);
  return { chromium, puppeteer };
}

// Serves `webDir` on a free loopback port; resolves to { base, stop }.
export function serve(sourceDir, webDir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(sourceDir, 'scripts', 'web_serve.py'), '--dir', webDir, '--port', '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.once('data', (data) => {
      const page = data.toString().trim().split('\n')[0];
      resolve({ base: page.replace(/plumora\.html$/, ''), stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`the page server ended (${code})`)));
  });
}

// A headless Chromium on a fresh profile, kept apart from the network beyond loopback.
export async function launch(puppeteer, chromium) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required',
                `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args, userDataDir: profile,
                                           protocolTimeout: 120000 });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Resolves with the first console line `match` accepts, within `ms`.
export function consoleLine(page, match, ms) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no console line in ${ms} ms`)), ms);
    const listen = (message) => {
      const text = message.text();
      if (!match(text)) return;
      clearTimeout(timer);
      page.off('console', listen);
      resolve(text);
    };
    page.on('console', listen);
  });
}

// Milliseconds from the start of the navigation to the page's first drawn frame.
export async function firstFrameMs(page, ms = 60000) {
  await page.waitForFunction(() => performance.getEntriesByName('plumora-first-frame').length > 0, { timeout: ms });
  return page.evaluate(() => performance.getEntriesByName('plumora-first-frame')[0].startTime);
}

// Serves `webDir`, opens a fresh browser and runs `body(browser, base)` (base: the served
// folder's address), then always closes both; the process ends 0, or 1 after the error.
export async function playInBrowser(sourceDir, webDir, body) {
  const { chromium, puppeteer } = needs(webDir);
  const server = await serve(sourceDir, webDir);
  const { browser, close } = await launch(puppeteer, chromium);
  let failed = false;
  try {
    await body(browser, server.base);
  } catch (error) {
    failed = true;
    console.error(error);
  } finally {
    await close();
    server.stop();
  }
  process.exit(failed ? 1 : 0);
}

// The centres, in the 1080 x 1920 reference, of widgets the desktop game shows in its screen
// dumps: it runs `plumora --headless` with `args` in a fresh data directory, playing the input
// script `script` (lines) if given; DIR in either stands for that directory. Each of `wanted`
// names [dump file, widget name].
export function desktopCentres(args, wanted, script = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-web-dump-'));
  const here = (text) => text.replaceAll('DIR', dir);
  try {
    const run = ['--headless', '--data-dir', dir, ...args.map(here)];
    if (script.length > 0) {
      fs.writeFileSync(path.join(dir, 'script.txt'), script.map(here).join('\n') + '\n');
      run.push('--input', path.join(dir, 'script.txt'));
    }
    execFileSync(process.env.PLUMORA_BINARY, run, { stdio: 'ignore' });
    const centres = {};
    for (const [key, [file, name]] of Object.entries(wanted)) {
      const widget = JSON.parse(fs.readFileSync(path.join(dir, file), 'utf8')).widgets.find((w) => w.name === name);
      if (!widget) throw new Error(`the desktop game's ${file} shows no ${name}`);
      const [x, y, w, h] = widget.rect;
      centres[key] = { x: x + w / 2, y: y + h / 2 };
    }
    return centres;
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// A point of the reference on the page, through the canvas's place on it.
export async function pagePoint(page, point) {
  const box = await (await page.$('#canvas')).boundingBox();
  return { x: box.x + point.x / 1080 * box.width, y: box.y + point.y / 1920 * box.height };
}

// Clicks the page at a point of the reference.
export async function tapAt(page, point) {
  const at = await pagePoint(page, point);
  await page.mouse.click(at.x, at.y);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
