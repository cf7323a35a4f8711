// The line's state on the web page in a real headless browser (Debian's
// chromium through puppeteer-core): parlavod on the simulated exchange shows
// the line connected; the exchange goes away and the page, without reload,
// shows the line lost with the error; the exchange comes back and the page
// shows it connected again, with the last loss. The phone layout never
// scrolls sideways, even with the long error text.
//   node line_state_test.mjs BIN_DIR [SCREENSHOT_DIR]
import { mkdtempSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';
import { programs, until } from './programs.mjs';

const [bin, screenshots] = process.argv.slice(2);
const password = 'line state test password';
const demo = mkdtempSync(join(tmpdir(), 'parlavo-line-'));
const capiPort = 20000 + Math.floor(Math.random() * 20000);
const webPort = capiPort + 1000;
const { run, start, stop, stopAll } = programs(bin, demo);

function startExchange() {
  return start('parlavo-exchange', ['serve', '--port', String(capiPort), '--log', join(demo, 'exchange')]);
}

const lineShown = (page) => page.$eval('#line', (box) => ({
  state: box.dataset.state,
  title: box.querySelector('.title').textContent,
  backEnd: box.querySelector('.back-end').textContent,
  error: box.querySelector('.error').textContent,
}));

const PHONE = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true };
const DESKTOP = { width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false };

// The line shown in `state`; the page must not scroll sideways.
async function check(page, state, size) {
  await page.waitForSelector(`#line[data-state=${state}]`, { timeout: 20000 });
  const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
  assert.ok(overflow <= 0, `${size}: the page scrolls sideways by ${overflow} px`);
  if (screenshots) await page.screenshot({ path: join(screenshots, `web-line-${state}-${size}.png`) });
  return lineShown(page);
}

async function main() {
  for (const dir of ['home', 'data', 'exchange']) mkdirSync(join(demo, dir), { mode: 0o700 });
  writeFileSync(join(demo, 'home/.capi20rc'), `REMOTE rcapi 127.0.0.1 ${capiPort}\nTRACELEVEL 0\n`);
  writeFileSync(join(demo, 'data/PARLAVO.CFG'), `web_enabled=1\nweb_port=${webPort}\n`);
  run('parlavod', ['--data-dir', join(demo, 'data'), '--set-web-password'], { input: `${password}\n` });

  let exchange = startExchange();
  await new Promise((resolve) => setTimeout(resolve, 500));
  start('parlavod', ['--data-dir', join(demo, 'data')]);
  const listening = () => run('parlavo-exchange', ['status', '--port', String(capiPort)]).includes('listening=1');
  await until('the line to listen', listening);

  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    acceptInsecureCerts: true,  // the server's self-signed certificate
    args: ['--no-sandbox'],
  });
  try {
    // On the phone, live: up, lost and up again without reload.
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    await page.setExtraHTTPHeaders({ 'Accept-Language': 'en' });
    await page.goto(`https://127.0.0.1:${webPort}/login`);
    await page.type('#password', password);
    await Promise.all([page.waitForNavigation(), page.click('button[type=submit]')]);
    let shown = await check(page, 'up', 'phone');
    assert.match(shown.title, /^Line connected since \d{1,2}:\d\d/);
    assert.equal(shown.backEnd, 'ISDN (CAPI), controller 1');
    assert.equal(shown.error, '');
    await page.evaluate(() => { window.notReloaded = true; });

    await stop(exchange);
    shown = await check(page, 'down', 'phone');
    assert.match(shown.title, /^Line lost since \d{1,2}:\d\d/);
    assert.match(shown.error, /^ISDNAPI: The connection to CAPI was lost \(0x[0-9a-f]{4}\)\.\nThe line is registered again/);
    assert.equal(shown.backEnd, 'ISDN (CAPI), controller 1', 'the back end in use stays shown');

    exchange = startExchange();
    await page.waitForSelector('#line[data-state=up]', { timeout: 20000 });
    shown = await lineShown(page);
    assert.match(shown.title, /^Line connected since \d{1,2}:\d\d/);
    assert.match(shown.error, /^Last lost at \d{1,2}:\d\d.*: ISDNAPI: The connection to CAPI was lost/s);
    assert.ok(await page.evaluate(() => window.notReloaded), 'the page was not reloaded');
    await until('the line to listen again', listening);

    // On the desktop (the page loads again at the new size): up with the last loss, then lost once more.
    await page.setViewport(DESKTOP);
    await page.reload();
    await check(page, 'up', 'desktop');
    await stop(exchange);
    await check(page, 'down', 'desktop');
    console.log('line state browser test passed');
  } finally {
    await browser.close();
  }
}

try {
  await main();
} finally {
  await stopAll();
  rmSync(demo, { recursive: true, force: true });
}
