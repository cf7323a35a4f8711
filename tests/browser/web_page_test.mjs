// The web page in a real headless browser (Debian's chromium or firefox-esr
// through puppeteer-core): parlavod answers a call the simulated exchange
// places while the page is open; the call appears without reload with the
// level strip of its message, plays from the point of the strip clicked, with
// the message's length, is marked heard and deleted. A call stored while the
// page's event stream is still opening appears too. After quick reloads and a
// refused event stream the page reconnects by itself and shows a call stored
// while it was refused. The owner replaces the welcome text by a 44.1 kHz
// stereo WAV file, plays it, puts the previous one back, gives the answer
// delay a weekday/time alternative, is told why a record limit of 0 is not
// taken, arms "the next call records the welcome text", which a call then
// does, and logs out. The list is searched as the owner types, through
// pages of matches, with the query kept in the address across a reload.
//   node web_page_test.mjs BIN_DIR chromium|firefox [SCREENSHOT_DIR]
import { execFileSync } from 'node:child_process';
import { request } from 'node:https';
import { readFileSync, existsSync, writeFileSync, unlinkSync, renameSync } from 'node:fs';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { startMachine, launchBrowser, logIn, speech, testArguments, until } from './harness.mjs';

const { bin, browser: browserName, screenshots } = testArguments();
let machine;

// Opens event streams with the page's session cookie until the server refuses
// one; returns the open ones (destroy them to let the page in again).
async function fillEventStreams(port, cookie) {
  const open = [];
  for (let i = 0; i < 200; i++) {
    const status = await new Promise((resolve, reject) => {
      const req = request({ host: '127.0.0.1', port, path: '/api/events', rejectUnauthorized: false, agent: false,
                            headers: { Cookie: cookie, Accept: 'text/event-stream' } }, (res) => {
        if (res.statusCode === 200) open.push(req);
        else res.resume();
        resolve(res.statusCode);
      });
      req.on('error', reject);
      req.end();
    });
    if (status === 503) return open;
  }
  throw new Error('the server never refused an event stream');
}

// The strip of the first row is drawn from the levels the server sent: the
// loudest point's bar stands high, a point of silence stays near the line.
async function stripShowsLevels(page) {
  const drawn = await page.evaluate(async () => {
    const strip = (await (await fetch('/api/calls?page=0&per=1')).json()).calls[0].strip;
    const levels = Uint8Array.from(atob(strip), (c) => c.charCodeAt(0));
    const canvas = document.querySelector('li.call .strip');
    const { width, height } = canvas;
    const pixels = canvas.getContext('2d').getImageData(0, 0, width, height).data;
    // The painted height of the column at a point of the strip.
    const barAt = (point) => {
      const x = Math.floor(((point + 0.5) / levels.length) * width);
      let y = 0;
      while (y < height && pixels[(y * width + x) * 4 + 3] === 0) y++;
      return height - y;
    };
    const loudest = levels.indexOf(Math.max(...levels));
    const quietest = levels.indexOf(Math.min(...levels));
    return { points: levels.length, height, max: levels[loudest], min: levels[quietest],
             loud: barAt(loudest), quiet: barAt(quietest) };
  });
  assert.ok(drawn.points >= 100, `a strip of ${drawn.points} points`);
  assert.ok(drawn.min < 40 && drawn.max > 120, `silence and speech in the levels: ${JSON.stringify(drawn)}`);
  assert.ok(drawn.loud > drawn.height / 3 && drawn.quiet < drawn.loud / 3, `bars drawn: ${JSON.stringify(drawn)}`);
}

// A click on the strip at `fraction` of its width plays the message from
// there (the stretch played up to now begins there, and nothing before it was
// heard); returns the message's duration in seconds.
async function playFromStrip(page, row, fraction) {
  const box = await (await page.$(`${row} .strip`)).boundingBox();
  await page.mouse.click(box.x + fraction * box.width, box.y + box.height / 2);
  await page.waitForFunction((r) => {
    const audio = document.querySelector(`${r} audio`);
    const last = audio?.played.length - 1;
    return last >= 0 && !audio.muted && audio.played.end(last) > audio.played.start(last) + 0.2;
  }, {}, row);
  const { from, duration } = await page.$eval(`${row} audio`, (audio) => ({
    from: audio.played.start(audio.played.length - 1), duration: audio.duration }));
  assert.ok(Math.abs(from - fraction * duration) < 0.3, `played from ${from} s of ${duration} s`);
  return duration;
}

// Calls written into the data directory as another program would: `count`
// calls of one caller on 17.12.2026 and one of another on 3.11.2026, each
// with a message (silence, speech, silence) as the line records it, and one
// call without a message. Returns a function that deletes them again.
function writeSearchCalls(count) {
  const data = machine.data;
  const message = join(machine.dir, 'search-message.wav');
  speech('Hello, it is me again. Call me back.', `${message}.speech.wav`);
  execFileSync('sox', [`${message}.speech.wav`, message, 'pad', '1.5', '3']);
  const alw = join(machine.dir, 'search-message.alw');
  machine.run('parlavo-tool', ['wav2alw', message, alw]);
  const seconds = Math.floor(readFileSync(alw).length / 8192);
  const calls = [];
  const write = (number, lines, withMessage) => {
    const name = `CALL${String(number).padStart(4, '0')}`;
    if (withMessage) {
      writeFileSync(join(data, `${name}.ALW`), readFileSync(alw));
      writeFileSync(join(data, `${name}.WAV`), readFileSync(message));
    }
    writeFileSync(join(data, `${name}.IDX.TMP`), `${lines.join('\n')}\n`);
    renameSync(join(data, `${name}.IDX.TMP`), join(data, `${name}.IDX`));
    calls.push(name);
  };
  for (let i = 0; i < count; i++) {
    const time = `${String(8 + Math.floor(i / 6)).padStart(2, '0')}:${String((i % 6) * 10).padStart(2, '0')}:00`;
    write(9000 + i, ['Jürgen Müller', '17.12.2026', time, seconds, 'Office', `CALL${9000 + i}.WAV`, 0, 0, '+49301234567'],
          true);
  }
  write(9100, ['0891234999 (München)', '03.11.2026', '18:30:00', seconds, 'Home', 'CALL9100.WAV', 1, 0, '0891234999'],
        true);
  write(9101, ['Anna Schmidt', '03.11.2026', '19:00:00', 0, 'Home', 'CALL9101.WAV', 0, 0, '0401234567'], false);
  return () => {
    for (const name of calls) {
      for (const ext of ['.IDX', '.ALW', '.WAV']) {
        if (existsSync(join(data, name + ext))) unlinkSync(join(data, name + ext));
      }
    }
  };
}

const listShown = (page) => page.evaluate(() => ({
  callers: [...document.querySelectorAll('li.call .caller')].map((el) => el.textContent),
  found: document.getElementById('found').hidden ? '' : document.getElementById('found').textContent,
  empty: document.getElementById('empty').hidden ? '' : document.getElementById('empty').textContent,
  pages: document.getElementById('pager').hidden ? '' : document.getElementById('page-info').textContent,
  field: document.getElementById('search').value,
  address: location.hash,
}));

// Types a query into the search field as the owner would (replacing what it
// held) and waits until the list shows `shown` (its "Calls found" or "No
// calls match" text).
async function search(page, query, shown) {
  await page.click('#search', { count: 3 });
  await page.keyboard.press('Backspace');
  if (query) await page.type('#search', query, { delay: 30 });
  await page.waitForFunction((text) => [document.getElementById('found'), document.getElementById('empty')]
    .some((el) => !el.hidden && el.textContent === text), {}, shown);
  return listShown(page);
}

// Searching: matches as the owner types, paged, kept in the address and
// over a reload; the strips of the rows; a call without message has an empty
// strip that plays nothing.
async function searchTheList(page) {
  const removeCalls = writeSearchCalls(26);
  await page.reload();
  await page.waitForFunction(() => document.getElementById('page-info').textContent === 'Page 1 of 2');

  let shown = await search(page, 'müll', 'Calls found: 26');
  assert.deepEqual([shown.callers.length, new Set(shown.callers).size, shown.callers[0], shown.pages],
                   [25, 1, 'Jürgen Müller', 'Page 1 of 2']);
  assert.equal(shown.address, '#q=m%C3%BCll');
  await page.click('#older');
  await page.waitForFunction(() => document.getElementById('page-info').textContent === 'Page 2 of 2');
  await page.reload();
  await page.waitForFunction(() => document.getElementById('page-info').textContent === 'Page 2 of 2');
  shown = await listShown(page);
  assert.deepEqual([shown.callers, shown.field, shown.address, shown.found],
                   [['Jürgen Müller'], 'müll', '#q=m%C3%BCll&page=2', 'Calls found: 26']);

  shown = await search(page, '2026-11', 'Calls found: 2');
  assert.deepEqual(shown.callers, ['Anna Schmidt', '0891234999 (München)']);
  if (screenshots) await takeSearchScreenshots(page);
  const empty = 'li.call[data-number="9101"]';
  assert.ok(await page.$eval(`${empty} .strip`, (canvas) => canvas.classList.contains('empty')));
  await page.click(`${empty} .strip`);
  assert.equal(await page.$(`${empty} audio`), null, 'a call without message plays nothing');
  await playFromStrip(page, 'li.call[data-number="9100"]', 0.25);

  // A bookmarked search opened on a German page, with the German word for "heard".
  const german = await page.browser().newPage();
  await german.setExtraHTTPHeaders({ 'Accept-Language': 'de' });
  await german.goto(`${machine.base}/#q=geh%C3%B6rt+2026-11`);
  await german.waitForFunction(() => document.getElementById('found').textContent === 'Gefundene Anrufe: 1');
  assert.deepEqual((await listShown(german)).callers, ['0891234999 (München)']);
  await german.close();

  shown = await search(page, 'zzz', 'No calls match “zzz”.');
  assert.deepEqual([shown.callers, shown.found, shown.pages], [[], '', '']);
  await page.click('#search', { count: 3 });
  await page.keyboard.press('Backspace');
  await page.waitForFunction(() => location.hash === '' && document.getElementById('found').hidden &&
                             document.getElementById('page-info').textContent === 'Page 1 of 2');
  removeCalls();
  await page.reload();
  await page.waitForFunction(() => document.querySelectorAll('li.call').length === 1);
}

// The search field with a query, matches with their strips: on a phone and a desktop.
async function takeSearchScreenshots(page) {
  for (const [name, width, height, mobile] of [['web-search-phone', 390, 844, true], ['web-search-desktop', 1280, 720, false]]) {
    await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile: mobile });
    await page.waitForSelector('li.call .strip');
    await page.$eval('#search-box', (el) => el.scrollIntoView());
    await page.screenshot({ path: join(screenshots, `${name}.png`) });
  }
}

// The greetings: a 44.1 kHz stereo file replaces the welcome text, is
// converted at once and plays; the previous version goes back.
async function replaceWelcome(page, screenshots) {
  const data = machine.data;
  const original = readFileSync(join(data, 'welcome.wav'));
  const upload = join(machine.dir, 'new-welcome.wav');
  execFileSync('sox', [join(data, 'welcome.wav'), '-r', '44100', '-c', '2', upload, 'pad', '0', '1']);
  await page.click('#greetings summary');
  const row = 'li.greeting[data-file="welcome.wav"]';
  await page.waitForSelector(row);
  assert.match(await page.$eval(`${row} .uses`, (el) => el.textContent), /Welcome text now/);
  const alwBefore = readFileSync(join(data, 'welcome.ALW')).length;
  const input = await page.$(`${row} input[type=file]`);
  await input.uploadFile(upload);
  await page.waitForFunction((r) => document.querySelector(`${r} .status`)?.textContent === 'Greeting changed.', {}, row);
  assert.deepEqual(readFileSync(join(data, 'welcome.wav')), readFileSync(upload));
  assert.ok(readFileSync(join(data, 'welcome.ALW')).length > alwBefore + 7000, 'one second longer at 8 kHz');
  await page.click(`${row} .play`);
  await page.waitForFunction((r) => document.querySelector(`${r} audio`)?.duration > 1, {}, row);
  if (screenshots) {
    for (const [name, width, height, mobile] of [['web-greetings-phone', 390, 844, true], ['web-greetings-desktop', 1280, 720, false]]) {
      await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile: mobile });
      await page.$eval('#greetings', (el) => { el.open = true; el.scrollIntoView(); });
      await page.waitForSelector(`${row} .restore:not([hidden])`);
      await page.screenshot({ path: join(screenshots, `${name}.png`) });
    }
  }
  await page.click(`${row} .restore`);
  await page.waitForFunction((r) => document.querySelector(`${r} .status`)?.textContent === 'Greeting changed.', {}, row);
  assert.deepEqual(readFileSync(join(data, 'welcome.wav')), original);
  assert.equal(readFileSync(join(data, 'welcome.ALW')).length, alwBefore);
}

// The answer delay gets an alternative for the weekend; a record limit of 0 is refused with the reason.
async function editAnsweringTimes(page, screenshots) {
  const settings = join(machine.data, 'PARLAVO.CFG');
  await page.$eval('#answering', (el) => { el.open = true; });
  const delay = 'li.setting[data-key="default_answer_delay"]';
  await page.waitForSelector(delay);
  await page.click(`${delay} .add`);
  await page.select(`${delay} .alternative .first-day`, 'SA');
  await page.select(`${delay} .alternative .last-day`, 'SU');
  await page.$eval(`${delay} .alternative .value`, (el) => { el.value = '3'; });
  await page.click(`${delay} .save`);
  await page.waitForFunction((r) => document.querySelector(`${r} .status`)?.textContent === 'Saved.', {}, delay);
  assert.match(readFileSync(settings, 'latin1'), /^default_answer_delay=1~SA-SU,08:00-17:59,3$/m);

  const record = 'li.setting[data-key="default_max_record_time"]';
  const before = readFileSync(settings, 'latin1');
  await page.$eval(`${record} .main .value`, (el) => { el.value = '0'; });
  await page.click(`${record} .save`);
  await page.waitForFunction((r) => document.querySelector(`${r} .status.error`)?.textContent ===
                             'Enter a whole number from 1 to 3600.', {}, record);
  assert.equal(readFileSync(settings, 'latin1'), before, 'an invalid value is not written');
  if (screenshots) {
    for (const [name, width, height, mobile] of [['web-answering-phone', 390, 844, true], ['web-answering-desktop', 1280, 900, false]]) {
      await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile: mobile });
      await page.$eval('#greetings', (el) => { el.open = false; });
      await page.$eval('#answering', (el) => { el.open = true; el.scrollIntoView(); });
      await page.waitForSelector(`${delay} .alternative`);
      await page.screenshot({ path: join(screenshots, `${name}.png`) });
    }
  }
}

// The next call records the welcome text; the page shows when it has happened.
async function recordWelcomeByPhone(page, placeCall) {
  const data = machine.data;
  const before = readFileSync(join(data, 'welcome.wav'));
  await page.$eval('#greetings', (el) => { el.open = true; });
  await page.click('#record-phone');
  await page.waitForFunction(() => document.getElementById('phone-status').textContent.startsWith('The next call records'));
  placeCall('0301111111');
  await page.waitForFunction(() => /^Welcome text recorded by phone at \d\d:\d\d\.$/.test(
    document.getElementById('phone-status').textContent), { timeout: 60000 });
  assert.deepEqual(readFileSync(join(data, 'welcome.wav.previous')), before);
  const seconds = Number(execFileSync('soxi', ['-D', join(data, 'welcome.wav')]).toString());
  assert.ok(seconds > 2, `the recorded welcome text lasts ${seconds} s`);
}

async function main() {
  machine = await startMachine(bin, 'default_answer_delay=1\n');
  speech('Hi, this is Anna. Please call me back tomorrow morning.', join(machine.dir, 'message.wav'));
  const browser = await launchBrowser(browserName);
  try {
    const page = await browser.newPage();
    const base = machine.base;
    await page.goto(`${base}/`);
    assert.equal(new URL(page.url()).pathname, '/login', 'the list needs a login');
    await logIn(page, base);
    assert.equal(new URL(page.url()).pathname, '/');
    await page.waitForSelector('#empty:not([hidden])');

    // A call while the page is open; it must appear without reload.
    const welcome = Number(execFileSync('soxi', ['-D', join(machine.data, 'welcome.wav')]).toString());
    const placeCall = (from) => machine.exchange(['call', '--from', from, '--to', '1234567',
                                                  '--voice', join(machine.dir, 'message.wav'), '--voice-at', String(welcome + 1.5),
                                                  '--wait', '60']);
    placeCall('0891234567');
    await page.waitForSelector('li.call.new', { timeout: 30000 });
    const idx = readFileSync(join(machine.data, 'CALL0001.IDX'), 'latin1').split('\n');
    const length = Number(idx[3]);
    assert.ok(length > 0, 'the call left a message');
    assert.match(await page.$eval('li.call .caller', (el) => el.textContent), /0891234567/);
    // The strip follows once the recording has been converted.
    await page.waitForSelector('li.call .strip:not(.empty)', { timeout: 20000 });

    if (screenshots) {
      for (const [name, width, height, mobile] of [['web-list-phone', 390, 844, true], ['web-list-desktop', 1280, 720, false]]) {
        await page.setViewport({ width, height, deviceScaleFactor: 1, isMobile: mobile });  // may reload the page
        await page.waitForSelector('li.call');
        await page.waitForFunction(() => document.getElementById('active').checked);
        await page.screenshot({ path: join(screenshots, `${name}.png`) });
      }
    }

    await stripShowsLevels(page);
    const duration = await playFromStrip(page, 'li.call', 0.6);
    // The record's length counts 8192 line bytes a second, the audio 8000 samples.
    assert.equal(Math.floor((duration * 8000) / 8192), length, `audio of ${duration} s for a length of ${length}`);
    await page.waitForSelector('li.call:not(.new)');
    await until('the record to be marked heard',
                () => readFileSync(join(machine.data, 'CALL0001.IDX'), 'latin1').split('\n')[6] === '1');

    page.on('dialog', (dialog) => dialog.accept());
    await page.click('li.call .delete');
    await page.waitForSelector('#empty:not([hidden])');
    assert.ok(!existsSync(join(machine.data, 'CALL0001.IDX')) && !existsSync(join(machine.data, 'CALL0001.WAV')));

    // A call stored after the list was loaded but before the stream opened
    // (held back here) still appears once the stream is open.
    await page.setRequestInterception(true);
    let heldStream = null;
    const holdStream = (r) => {
      if (!heldStream && r.url().endsWith('/api/events')) heldStream = r;
      else r.continue();
    };
    page.on('request', holdStream);
    await page.reload();
    await until('the page to open its event stream', () => heldStream !== null);
    placeCall('0301234567');
    heldStream.continue();
    page.off('request', holdStream);
    await page.setRequestInterception(false);
    await page.waitForSelector('li.call');
    assert.match(await page.$eval('li.call .caller', (el) => el.textContent), /0301234567/);
    await page.click('li.call .delete');
    await page.waitForSelector('#empty:not([hidden])');

    // Quick reloads, then a stream the server refuses: the page tries again
    // with growing pauses and, once back, shows the call stored meanwhile.
    for (let i = 0; i < 6; i++) await page.reload({ waitUntil: 'networkidle2' });
    const session = (await page.cookies()).find((c) => c.name === '__Host-parlavo_session');
    await page.goto('about:blank');
    const held = await fillEventStreams(new URL(base).port, `${session.name}=${session.value}`);
    const refused = page.waitForResponse((r) => r.url().endsWith('/api/events') && r.status() === 503);
    await page.goto(`${base}/`);
    await refused;
    placeCall('0897654321');
    assert.equal(await page.$$eval('li.call', (rows) => rows.length), 0, 'no new call without the stream');
    for (const req of held) req.destroy();
    await page.waitForSelector('li.call', { timeout: 70000 });
    assert.match(await page.$eval('li.call .caller', (el) => el.textContent), /0897654321/);

    await searchTheList(page);
    await replaceWelcome(page, screenshots);
    await editAnsweringTimes(page, screenshots);
    await recordWelcomeByPhone(page, placeCall);

    await Promise.all([page.waitForNavigation(), page.click('#logout')]);
    assert.equal(new URL(page.url()).pathname, '/login');
    const after = await page.evaluate(async () => (await fetch('/api/calls')).status);
    assert.equal(after, 401, 'the session ended');
    console.log('browser test passed');
  } finally {
    await browser.close();
  }
}

try {
  await main();
} finally {
  await machine?.close();
}
