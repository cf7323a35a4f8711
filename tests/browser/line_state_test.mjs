// The line's state on the web page in a real headless browser (Debian's
// chromium or firefox-esr through puppeteer-core): parlavod on the simulated exchange shows
// the line connected; the exchange goes away and the page, without reload,
// shows the line lost with the error; the exchange comes back and the page
// shows it connected again, with the last loss. The phone layout never
// scrolls sideways, even with the long error text. When parlavod itself
// goes away, the page says it has no contact.
//   node line_state_test.mjs BIN_DIR chromium|firefox [SCREENSHOT_DIR]
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { startMachine, launchBrowser, logIn, testArguments, until } from './harness.mjs';

const { bin, browser: browserName, screenshots } = testArguments();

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

const machine = await startMachine(bin);
const listening = () => machine.exchange(['status']).includes('listening=1');
const browser = await launchBrowser(browserName);
try {
  // On the phone, live: up, lost and up again without reload.
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  await logIn(page, machine.base);
  let shown = await check(page, 'up', 'phone');
  assert.match(shown.title, /^Line connected since \d{1,2}:\d\d/);
  assert.equal(shown.backEnd, 'ISDN (CAPI), controller 1');
  assert.equal(shown.error, '');
  await page.evaluate(() => { window.notReloaded = true; });

  await machine.stopExchange();
  shown = await check(page, 'down', 'phone');
  assert.match(shown.title, /^Line lost since \d{1,2}:\d\d/);
  assert.match(shown.error, /^ISDNAPI: The connection to CAPI was lost \(0x[0-9a-f]{4}\)\.\nThe line is registered again/);
  assert.equal(shown.backEnd, 'ISDN (CAPI), controller 1', 'the back end in use stays shown');

  machine.startExchange();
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
  await machine.stopExchange();
  await check(page, 'down', 'desktop');
  assert.equal(await page.$eval('#line .contact', (p) => p.textContent), '');

  // parlavod itself goes away: the page says the state it shows may be old.
  await machine.stopParlavod();
  await page.waitForFunction(() => document.querySelector('#line .contact').textContent !== '', { timeout: 20000 });
  assert.equal(await page.$eval('#line .contact', (p) => p.textContent),
               'No contact with the answering machine; trying again…');
  console.log('line state browser test passed');
} finally {
  await browser.close();
  await machine.close();
}
