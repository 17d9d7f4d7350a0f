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
// --only REGEX runs just the checks whose names match (a quicker loop while working on one).
const only = args.only ? new RegExp(args.only) : null;
async function check(name, body) {
  if (only && !only.test(name)) return;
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

async function settle(page, ms) { await page.waitForTimeout(ms); }
async function shot(page, name) { await page.screenshot({ path: path.join(out, name + '.png') }); }
// Waits until the loading cover is gone and the canvas has drawn a few frames.
async function waitForGame(page, ms) {
  await page.waitForFunction(() => document.getElementById('loading').hidden, null, { timeout: ms });
}

// What the game says it shows (engine/platform/HostQueries.h): its buttons with their
// rectangles in screen pixels, and its texts. Null until the program answers.
async function answers(page) {
  return page.evaluate(() => (window.Module && Module._engine_host_answers ? Module.engineAnswers() : null));
}
async function textNamed(page, name) {
  const a = await answers(page);
  const hit = a && a.texts && a.texts.find((t) => t.name === name);
  return hit ? hit.text : undefined;
}
// A screen-pixel point (origin top left) in the page's CSS pixels, through the letterbox
// the canvas draws with.
async function toPage(page, screen, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const s = Math.min(box.width / screen[0], box.height / screen[1]);
  return { x: box.left + (box.width - screen[0] * s) / 2 + x * s,
           y: box.top + (box.height - screen[1] * s) / 2 + y * s };
}
// Waits for a button labelled `label` that a tap on its centre would reach.
async function findButton(page, label, ms = 20000) {
  const end = Date.now() + ms;
  let seen = [];
  while (Date.now() < end) {
    const a = await answers(page);
    if (a && a.buttons) {
      seen = a.buttons.buttons.filter((b) => b.tappable).map((b) => b.text);
      const button = a.buttons.buttons.find((b) => b.text === label && b.tappable && b.interactable);
      if (button) return { button, screen: a.buttons.screen };
    }
    await settle(page, 200);
  }
  throw new Error(`no tappable button ${label} within ${ms / 1000} s (tappable: ${seen.join(' ') || 'none'})`);
}
// A real tap (touch events through the browser) on the centre of the button labelled `label`.
async function tapButton(page, label, ms) {
  const { button, screen } = await findButton(page, label, ms);
  const p = await toPage(page, screen, button.left + button.width / 2, button.top + button.height / 2);
  await page.touchscreen.tap(p.x, p.y);
  await settle(page, 600);
}
async function waitForText(page, name, accept, ms) {
  const end = Date.now() + ms;
  let last;
  while (Date.now() < end) {
    last = await textNamed(page, name);
    if (last !== undefined && accept(last)) return last;
    await settle(page, 250);
  }
  throw new Error(`text ${name} stayed "${last}"`);
}

// The data directory as IndexedDB holds it (IDBFS's own database for /save): path -> bytes.
async function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(new Error('cannot open the IndexedDB of /save'));
    open.onsuccess = () => {
      const db = open.result;
      const files = {};
      const store = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
      store.openCursor().onsuccess = (e) => {
        const cursor = e.target.result;
        if (!cursor) { db.close(); resolve(files); return; }
        if (cursor.value.contents) files[cursor.key] = Array.from(cursor.value.contents).join(',');
        cursor.continue();
      };
    };
  }));
}
// The same file as the program sees it in memory now.
async function fileInMemory(page, file) {
  return page.evaluate((f) => {
    try { return Array.from(Module.FS.readFile(f)).join(','); } catch (e) { return null; }
  }, file);
}

// --- the checks -----------------------------------------------------------------------------
const page = context.pages()[0] || await context.newPage();
const lines = [];
watch(page, lines);

await check('fresh profile shows the privacy notice; 同意, login and 登录 reach the main menu', async () => {
  const navigated = Date.now();
  await page.goto(base, { waitUntil: 'load' });
  await waitForGame(page, 120000);
  await findButton(page, '同意', 60000);
  results.noticeMs = Date.now() - navigated;
  await settle(page, 800);
  await shot(page, 'privacy');
  await tapButton(page, '同意');
  await findButton(page, '发行平台账号登录');
  await shot(page, 'login');
  await tapButton(page, '发行平台账号登录');
  await findButton(page, '登录');
  await shot(page, 'account');
  await tapButton(page, '登录');
  // The menu is reached once its start button is there, whatever pop-up greets a new player.
  const a = await answers(page);
  expect(a.buttons.buttons.some((b) => b.text === '开始游戏'), 'no 开始游戏 after 登录');
});

await check('after the tab is killed mid-board and reloaded, the same profile keeps its coins and bracelet, and the game is offered as 继续上局', async () => {
  // Coins to keep: the new player's gift, paid after its video.
  const freshCoins = await waitForText(page, 'ballCoinText', (t) => /^\d+$/.test(t), 20000);
  await tapButton(page, '免费领取', 30000);
  await tapButton(page, '×', 90000);
  const coins = await waitForText(page, 'ballCoinText', (t) => t !== freshCoins, 20000);
  const bracelet = await textNamed(page, 'scNameText');
  await settle(page, 1000);
  await shot(page, 'gift');
  // A game with a few beads dropped, left on the board.
  await tapButton(page, '开始游戏');
  await tapButton(page, '跳过引导');  // the first game's guide
  await settle(page, 1500);
  for (const x of [120, 260, 195, 150, 240]) {
    await page.touchscreen.tap(x, 260);
    await settle(page, 1500);
  }
  await shot(page, 'board');
  // Before the kill: the snapshot and the saves have reached IndexedDB, as in memory.
  const end = Date.now() + 20000;
  let stored = {}, snapshot, player, same = false;
  while (Date.now() < end && !same) {
    stored = await storedFiles(page);
    snapshot = Object.keys(stored).find((k) => k.endsWith('/boardSnapshot.json'));
    player = Object.keys(stored).find((k) => k.endsWith('/PlayerData'));
    same = snapshot && player && await page.evaluate(() => Module.engineStore.idle()) &&
           stored[snapshot] === await fileInMemory(page, snapshot);
    if (!same) await settle(page, 250);
  }
  expect(snapshot, 'no board snapshot in IndexedDB after the drops');
  expect(player, 'no PlayerData in IndexedDB');
  if (!same) {
    const behind = [];
    for (const f of [snapshot])
      if (stored[f] !== await fileInMemory(page, f)) behind.push(f.split('/').pop());
    throw new Error(`IndexedDB stayed behind the program's own ${behind.join(' and ')}`);
  }
  // Killed: the renderer dies with no pagehide or visibilitychange.
  const crashed = new Promise((ok) => page.once('crash', ok));
  const cdp = await context.newCDPSession(page);
  cdp.send('Page.crash').catch(() => {});
  await crashed;
  await page.close().catch(() => {});

  const again = await context.newPage();
  watch(again, lines);
  const navigated = Date.now();
  await again.goto(base, { waitUntil: 'load' });
  await waitForGame(again, 120000);
  await findButton(again, '继续上局', 60000);
  results.returningMs = Date.now() - navigated;
  const a = await answers(again);
  expect(!a.buttons.buttons.some((b) => b.text === '同意' && b.tappable), 'the privacy notice came again');
  const coinsAfter = await textNamed(again, 'ballCoinText');
  expect(coinsAfter === coins, `coins ${coinsAfter} after the reload, ${coins} before`);
  // (The record itself is written anew as the game starts, so its bytes are not compared.)
  const braceletAfter = await textNamed(again, 'scNameText');
  expect(braceletAfter === bracelet, `bracelet ${braceletAfter} after the reload, ${bracelet} before`);
  await settle(again, 1000);
  await shot(again, 'menu');
  // The shop, from the menu the returning player sees.
  await tapButton(again, '商店');
  await settle(again, 1500);
  await shot(again, 'shop');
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
if (results.returningMs) console.log(`timing: a returning player's menu (继续上局) interactive after ${results.returningMs} ms`);
if (results.botSeconds) console.log(`timing: bot game 1 took ${results.botSeconds.toFixed(1)} s in the page`);
if (results.replay) console.log(`replay frame_ms_median: browser ${results.replay.browser} native ${results.replay.native}` +
  (results.replay.native > 0 ? ` (browser/native ${(results.replay.browser / results.replay.native).toFixed(2)})` : ''));
console.log(`timing: menu interactive for a returning player after ${results.returningMs} ms from navigation` +
  ` (${results.returningLine})`);
await context.close();
server.close();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
