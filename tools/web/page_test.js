// The browser build in headless Chromium (software WebGL2): the page starts without a page error,
// draws frames on WebGL2; a new player taps from the splash through the tutorial into racing
// level 1, drives with two fingers and finishes it; a reload keeps the payout; a second tab is
// refused; a page served without cross-origin isolation says why it cannot start; the screens
// re-lay on rotation. Screenshots and figures go to OUT_DIR.
//   node tools/web/page_test.js BUILD_PAGE_DIR OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve.js');

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: node page_test.js BUILD_PAGE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, fn, arg, ms, what) {
  try {
    await page.waitForFunction(fn, { timeout: ms, polling: 100 }, arg);
    return true;
  } catch {
    return check(false, what, `not within ${ms / 1000} s`);
  }
}

const ask = (page, line) => page.evaluate((l) => window.Module.ccall('skyramp_ask', 'string', ['string'], [l]), line);

// A finger on a control by its name: the centre of its rectangle, in page coordinates.
async function centreOf(page, name) {
  const answer = await ask(page, 'rect ' + name);
  const [x, y, w, h] = answer.split(' ').map(Number);
  if (!(w > 0)) throw new Error(`no control ${name} (${answer})`);
  const cssHeight = await page.evaluate(() => document.getElementById('canvas').clientHeight);
  return { x: x + w / 2, y: cssHeight - (y + h / 2) };
}

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

async function tap(page, cdp, name) {
  const at = await centreOf(page, name);
  await touch(cdp, 'touchStart', [at]);
  await sleep(80);
  await touch(cdp, 'touchEnd', []);
  await sleep(150);
}

async function waitScene(page, scene, ms) {
  return waitFor(page, (s) => window.Module?.ccall && window.skyrampPage.started &&
    window.Module.ccall('skyramp_ask', 'string', ['string'], ['scene']) === s, scene, ms, 'scene ' + scene);
}

async function waitActive(page, name, ms) {
  return waitFor(page, (n) => window.Module.ccall('skyramp_ask', 'string', ['string'], ['active ' + n]) === 'true',
    name, ms, name + ' shows');
}

async function openPage(browser, url, errors, lines = []) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    lines.push(m.text());
    if (process.env.SKYRAMP_WEB_VERBOSE) console.log('  page: ' + m.text());
  });
  await page.setViewport({ width: 960, height: 540, hasTouch: true, isMobile: false });
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

async function framesPerSecond(page, seconds) {
  const first = await page.evaluate(() => window.skyrampPage.frames);
  await sleep(seconds * 1000);
  const last = await page.evaluate(() => window.skyrampPage.frames);
  return (last - first) / seconds;
}

async function main() {
  const isolated = await serve(pageDir, { isolation: true });
  const plain = await serve(pageDir, { isolation: false });
  const url = `http://127.0.0.1:${isolated.address().port}/skyramp.html`;
  const figures = {};
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
           '--autoplay-policy=no-user-gesture-required', '--disable-gpu-sandbox'],
  });
  try {
    // --- A new player's first session.
    const errors = [], lines = [];
    const started = Date.now();
    const page = await openPage(browser, url, errors, lines);
    const cdp = await page.target().createCDPSession();
    await waitFor(page, () => window.skyrampPage.frames > 0, null, 60000, 'the first frame');
    figures.firstFrameMs = Date.now() - started;
    check(await page.evaluate(() => document.getElementById('canvas').getContext('webgl2') instanceof WebGL2RenderingContext),
      'the game draws on WebGL2');
    await waitScene(page, 'Main', 30000);
    await waitActive(page, 'StateOK', 5000);
    await sleep(500);
    await page.screenshot({ path: path.join(outDir, 'web_main.png') });
    check(lines.some((l) => l.startsWith('audio: sound device open (emscripten')), 'the sound opens on WebAudio');
    const frames = await page.evaluate(() => window.skyrampPage.frames);
    check(frames > 60, 'the page draws frames', `${frames} so far`);
    await ask(page, 'adviewer auto');
    await tap(page, cdp, 'StateOK');
    await waitActive(page, 'TutStates1', 5000);
    await tap(page, cdp, 'Play');
    await waitActive(page, 'nextbtn', 5000);
    await sleep(1000);
    await tap(page, cdp, 'nextbtn');
    await waitScene(page, 'ModeSelection', 20000);
    await sleep(1500);
    await tap(page, cdp, 'Racing');
    await waitScene(page, 'LevelSelction', 20000);
    await sleep(1000);
    await tap(page, cdp, 'levels0');
    await waitScene(page, 'LevelsScene', 20000);
    // The controls answer once the intro has shown the track: two fingers, gas and steering.
    await waitActive(page, 'TutorialDriveHint', 20000);
    await sleep(1000);
    const gas = await centreOf(page, 'Gas');
    const right = await centreOf(page, 'Right');
    const from = (await ask(page, 'car')).split(' ').map(Number);
    await touch(cdp, 'touchStart', [{ ...gas, id: 1 }]);
    await sleep(1500);
    await touch(cdp, 'touchMove', [{ ...gas, id: 1 }, { ...right, id: 2 }]);
    await touch(cdp, 'touchStart', [{ ...gas, id: 1 }, { ...right, id: 2 }]);
    await sleep(500);
    const to = (await ask(page, 'car')).split(' ').map(Number);
    await touch(cdp, 'touchEnd', []);
    const moved = Math.hypot(to[0] - from[0], to[2] - from[2]);
    check(moved > 2, 'two fingers on the gas pedal and the right arrow drive the car', `${moved.toFixed(1)} m`);
    await page.screenshot({ path: path.join(outDir, 'web_racing_level_1.png') });
    await ask(page, 'autoplay on');
    figures.levelFps = await framesPerSecond(page, 5);
    await waitActive(page, 'completePanel', 120000);
    await waitActive(page, 'Claim', 10000);
    await sleep(500);
    await tap(page, cdp, 'Claim');
    await waitFor(page, () => window.Module.ccall('skyramp_ask', 'string', ['string'], ['get earn']) === '1000',
      null, 10000, 'the claim pays 1000 coins');
    check(await ask(page, 'get Unlock') === '1', 'the claim opens level 2');
    // Saved to IndexedDB with the frame that changed it.
    await waitFor(page, () => window.skyrampPage.syncs > 0, null, 10000, 'the profile is saved to IndexedDB');
    await sleep(1000);

    // --- Rotation: a phone turned upright and back re-lays the screen to the new size; upright
    // the game keeps a landscape aspect the layout covers (4:3), in a band across the page.
    await page.setViewport({ width: 412, height: 915, hasTouch: true, isMobile: true });
    await sleep(1000);
    const upright = await page.evaluate(() => [document.getElementById('canvas').clientWidth, document.getElementById('canvas').clientHeight]);
    check(upright[0] === 412 && upright[1] === 309, 'turned upright, the game keeps 4:3 across the page', upright.join('x'));
    await page.screenshot({ path: path.join(outDir, 'web_412x915.png') });
    await page.setViewport({ width: 915, height: 412, hasTouch: true, isMobile: true });
    await sleep(1000);
    await page.screenshot({ path: path.join(outDir, 'web_915x412.png') });
    const turned = await page.evaluate(() => [document.getElementById('canvas').clientWidth, document.getElementById('canvas').clientHeight]);
    check(turned[0] === 915 && turned[1] === 412, 'and back to 915x412', turned.join('x'));

    // --- A second tab on the same profile is refused while the first plays.
    const second = await openPage(browser, url, errors);
    await waitFor(second, () => window.skyrampPage.ended === 'in use', null, 10000, 'the second tab is refused');
    const text = await second.$eval('#message', (e) => e.textContent);
    check(/already running in another tab/.test(text) && !(await second.evaluate(() => window.skyrampPage.started)),
      'the second tab says so and never opens the profile', text);
    await second.close();

    // --- A reload keeps the payout.
    await page.setViewport({ width: 960, height: 540, hasTouch: true, isMobile: false });
    await page.reload({ waitUntil: 'load' });
    await waitScene(page, 'Main', 60000);
    check(await ask(page, 'get earn') === '1000' && await ask(page, 'get Unlock') === '1', 'a reload keeps the coins and the unlocked level',
      `earn ${await ask(page, 'get earn')}`);
    await page.close();
    check(errors.length === 0, 'no page error', errors.join(' | '));

    // --- Served without the isolation headers: a clear message, not a blank page.
    const plainErrors = [];
    const bare = await openPage(browser, `http://127.0.0.1:${plain.address().port}/skyramp.html`, plainErrors);
    await sleep(500);
    const bareText = await bare.$eval('#message', (e) => (e.hidden ? '' : e.textContent));
    check(/cross-origin isolated/.test(bareText) && plainErrors.length === 0, 'without isolation the page says why it cannot start', bareText);
    await bare.close();
  } finally {
    await browser.close();
    isolated.close();
    plain.close();
  }
  fs.writeFileSync(path.join(outDir, 'web_figures.json'), JSON.stringify(figures, null, 1) + '\n');
  console.log(`figures: first frame ${figures.firstFrameMs} ms after the page was asked for, ` +
              `${figures.levelFps?.toFixed(1)} fps driving racing level 1`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((e) => {
  console.log('FAILED: ' + (e.stack || e));
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
