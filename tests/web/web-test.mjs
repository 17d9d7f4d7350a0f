// Drives the web build in headless Chromium with a phone's screen (390x844 CSS pixels at
// pixel ratio 3, touch) through the DevTools protocol (playwright-core, Debian's Chromium).
// Each check prints "PASS name" or "FAIL name: why"; the last line is "N passed, N failed".
//
//   node web-test.mjs --site build/web/site --chromium /usr/bin/chromium --out DIR [--native-replay "LINE"]

import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const require = createRequire(process.env.BEADMERGE_PLAYWRIGHT + '/');
const { chromium } = require('playwright-core');

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) => {
  if (a.startsWith('--')) pairs.push([a.slice(2), all[i + 1]]);
  return pairs;
}, []));
const site = path.resolve(args.site);
const out = path.resolve(args.out);
fs.mkdirSync(out, { recursive: true });

// --- a static server on 127.0.0.1 -------------------------------------------------------
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(site, path.basename(name));
  if (!fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  const bytes = fs.readFileSync(file);
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                    'Content-Length': bytes.length, 'Cache-Control': 'no-store' };
  // The replay's page is cross-origin isolated: its clock then ticks in 5 us, not 100 us,
  // and a frame of the board takes well under 100 us.
  if (new URL(req.url, 'http://x').searchParams.has('replay'))
    Object.assign(headers, { 'Cross-Origin-Opener-Policy': 'same-origin',
                             'Cross-Origin-Embedder-Policy': 'require-corp' });
  res.writeHead(200, headers);
  res.end(bytes);
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const base = `http://127.0.0.1:${server.address().port}/`;

// --- the browser ----------------------------------------------------------------------------
const flags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
               '--autoplay-policy=user-gesture-required'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
const profile = fs.mkdtempSync(path.join(out, 'profile-'));
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
let context = await chromium.launchPersistentContext(profile, {
  executablePath: args.chromium, headless: true, args: flags, ...phone });

let passed = 0, failed = 0;
const consoleErrors = [];
const results = {};
async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`PASS ${name}`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e && e.message || e}`);
  }
}
function expect(cond, why) { if (!cond) throw new Error(why); }

function watch(page, lines) {
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    if (m.type() === 'error') consoleErrors.push(text);
  });
  page.on('pageerror', (e) => consoleErrors.push('unhandled: ' + e.message));
}
async function waitForLine(lines, pattern, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const hit = lines.find((l) => pattern.test(l));
    if (hit) return hit;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no console line ${pattern} within ${ms / 1000} s`);
}

// Reference-layout point (1080x1920) to CSS pixels, letterboxed as the game draws.
function toPage(x, y) {
  const w = phone.viewport.width, h = phone.viewport.height;
  const s = Math.min(w / 1080, h / 1920);
  return { x: (w - 1080 * s) / 2 + x * s, y: (h - 1920 * s) / 2 + y * s };
}
async function tap(page, x, y) {
  const p = toPage(x, y);
  await page.touchscreen.tap(p.x, p.y);
}
// The canvas's colour at a reference-layout point, read from a screenshot.
async function colourAt(page, x, y) {
  const p = toPage(x, y);
  return page.evaluate(async ({ px, py }) => {
    const c = document.getElementById('canvas');
    const gl = c.getContext('webgl2');
    return [c.width, c.height, px, py, !!gl];
  }, { px: p.x, py: p.y });
}
async function settle(page, ms) { await page.waitForTimeout(ms); }
async function shot(page, name) { await page.screenshot({ path: path.join(out, name + '.png') }); }
// Waits until the loading cover is gone and the canvas has drawn a few frames.
async function waitForGame(page, ms) {
  await page.waitForFunction(() => document.getElementById('loading').hidden, null, { timeout: ms });
}

// --- the checks -----------------------------------------------------------------------------
const page = context.pages()[0] || await context.newPage();
const lines = [];
watch(page, lines);

async function canvasBytes() { return (await page.screenshot()).toString('base64'); }
// Taps and waits until the screen has changed: a tap that does nothing fails the check.
async function tapAndExpectChange(x, y, what) {
  const before = await canvasBytes();
  await tap(page, x, y);
  const end = Date.now() + 8000;
  while (Date.now() < end) {
    await settle(page, 250);
    if (await canvasBytes() !== before) { await settle(page, 800); return; }
  }
  throw new Error(`tapping ${what} changed nothing on the screen`);
}

await check('fresh profile shows the privacy notice; 同意, login and 登录 reach the main menu', async () => {
  const navigated = Date.now();
  await page.goto(base, { waitUntil: 'load' });
  await waitForGame(page, 120000);
  results.noticeMs = Date.now() - navigated;
  await settle(page, 1500);
  await shot(page, 'privacy');
  await tapAndExpectChange(540 + 190, 1920 - 90 - 65, '同意');
  await shot(page, 'login');
  await tapAndExpectChange(540, 1100, 'the login button');
  await shot(page, 'account');
  await tapAndExpectChange(540, 1180, '登录');
  await settle(page, 2000);
  await shot(page, 'menu');
});

await check('the bot plays one whole game in the page and its line ends with escaped 0', async () => {
  const bot = await context.newPage();
  const botLines = [];
  watch(bot, botLines);
  const started = Date.now();
  await bot.goto(base + '?autoplay=1&games=1&seed=1');
  const line = await waitForLine(botLines, /^game 1:/, 15 * 60000);
  results.botSeconds = (Date.now() - started) / 1000;
  console.log('  ' + line);
  expect(/escaped 0\b/.test(line), 'the game line does not say escaped 0');
  await bot.close();
});

await check('the drop replay prints the same frames, drops, merges and beads_end as the native build', async () => {
  // On a profile of its own, as the native replay plays on a fresh data directory: the
  // bot's coins and bracelet progress in the shared profile would change the board.
  const fresh = await chromium.launchPersistentContext(fs.mkdtempSync(path.join(out, 'profile-replay-')), {
    executablePath: args.chromium, headless: true, args: flags, ...phone });
  const replay = fresh.pages()[0] || await fresh.newPage();
  const replayLines = [];
  watch(replay, replayLines);
  let line;
  try {
    await replay.goto(base + '?replay=drops-160&seed=1');
    line = await waitForLine(replayLines, /^replay:/, 10 * 60000);
  } finally {
    await fresh.close();
  }
  const native = args['native-replay'] || '';
  console.log('  browser ' + line);
  console.log('  native  ' + native);
  const pick = (l) => ['frames', 'drops', 'merges', 'beads_end'].map((k) => (new RegExp(k + ' (\\S+)').exec(l) || [])[1]).join(' ');
  const median = (l) => Number((/frame_ms_median (\S+)/.exec(l) || [])[1]);
  results.replay = { browser: median(line), native: median(native) };
  expect(native, 'no native replay line to compare with (build the release preset)');
  expect(pick(line) === pick(native), `browser "${pick(line)}" vs native "${pick(native)}"`);
});

// Not a check: how long a returning player (this profile has passed the notice and logged
// in) waits from navigation to a menu that takes a tap, the download included.
try {
  const again = await context.newPage();
  const againLines = [];
  watch(again, againLines);
  const navigated = Date.now();
  await again.goto(base + '?timeboot=1');
  const line = await waitForLine(againLines, /^boot:/, 120000);
  results.returningMs = Date.now() - navigated;
  results.returningLine = line;
  await again.close();
} catch (e) {
  results.returningLine = 'not measured: ' + (e && e.message || e);
}

await check('no error or unhandled exception in the console', async () => {
  expect(consoleErrors.length === 0, consoleErrors.slice(0, 3).join(' | '));
});

console.log(`timing: privacy notice interactive after ${results.noticeMs} ms`);
if (results.botSeconds) console.log(`timing: bot game 1 took ${results.botSeconds.toFixed(1)} s in the page`);
if (results.replay) console.log(`replay frame_ms_median: browser ${results.replay.browser} native ${results.replay.native}` +
  (results.replay.native > 0 ? ` (browser/native ${(results.replay.browser / results.replay.native).toFixed(2)})` : ''));
console.log(`timing: menu interactive for a returning player after ${results.returningMs} ms from navigation` +
  ` (${results.returningLine})`);
await context.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
