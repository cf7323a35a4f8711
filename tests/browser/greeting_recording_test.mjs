// The welcome text recorded in the browser, the whole way from the owner's
// microphone to the caller's ear: the browser's microphone (chromium's fake
// one, for firefox the test's sound server) plays a spoken text into the
// page, which records it with a level meter and the time left, plays it back,
// and replaces the welcome text with the WAV file it made; a call through the
// simulated exchange then hears that text (checked in chromium). A second
// recording is discarded and changes nothing; the time limit and the size
// bound end a recording by themselves; a refused microphone is told.
//   node greeting_recording_test.mjs BIN_DIR chromium|firefox [SCREENSHOT_DIR]
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import assert from 'node:assert/strict';
import { startMachine, launchBrowser, logIn, speech, testArguments } from './harness.mjs';

const { bin, browser: browserName, screenshots } = testArguments();
const ROW = 'li.greeting[data-file="welcome.wav"]';
const RECORD_SECONDS = 4;
// Normalized correlation of the caller's audio with the spoken text (see
// textMatch): through the page's WAV file, the greeting conversion to A-law
// and the line, the text measured 0.994 to 0.999, the old welcome text 0.17.
const MIN_CORRELATION = 0.9;

// 16-bit mono samples of a WAV file's bytes, found by its "data" chunk.
function wavSamples(bytes) {
  let at = 12;
  while (bytes.toString('latin1', at, at + 4) !== 'data') at += 8 + bytes.readUInt32LE(at + 4);
  const size = Math.min(bytes.readUInt32LE(at + 4), bytes.length - at - 8);
  return new Int16Array(bytes.buffer.slice(bytes.byteOffset + at + 8, bytes.byteOffset + at + 8 + (size & ~1)));
}

function wavFormat(file) {
  const bytes = readFileSync(file);
  return { channels: bytes.readUInt16LE(22), rate: bytes.readUInt32LE(24), bits: bytes.readUInt16LE(34) };
}

// Sums over heard[from, from + length) and `text` moved by `lag` samples
// (silence before and after it): their product and the energy of each.
function sums(heard, text, from, length, lag) {
  const sum = { product: 0, heard: 0, text: 0 };
  for (let t = from; t < from + length; t++) {
    const said = text[t + lag] ?? 0;
    sum.product += heard[t] * said;
    sum.heard += heard[t] * heard[t];
    sum.text += said * said;
  }
  return sum;
}

const normalized = (sum) => sum.product / Math.sqrt(sum.heard * sum.text);

// The lag in [low, high] with the best correlation of heard[from, from + length) and text.
function bestLag(heard, text, from, length, low, high) {
  let best = { lag: low, sum: sums(heard, text, from, length, low) };
  for (let lag = low + 1; lag <= high; lag++) {
    const sum = sums(heard, text, from, length, lag);
    if (normalized(sum) > normalized(best.sum)) best = { lag, sum };
  }
  return best;
}

// The 16-bit samples of a WAV file at 8 kHz, and those upsampled from them to 32 kHz.
function samples8And32(file) {
  execFileSync('sox', [file, '-r', '8000', '-b', '16', `${file}.8k.wav`]);
  execFileSync('sox', [`${file}.8k.wav`, '-r', '32000', `${file}.32k.wav`]);
  return [wavSamples(readFileSync(`${file}.8k.wav`)), wavSamples(readFileSync(`${file}.32k.wav`))];
}

// How well seconds [from, to) of the WAV file `heard` match the WAV file
// `text`, which the microphone plays once from when the page opens it:
// the normalized correlation at the best lag up to a second either way,
// each half second at its own lag up to 25 ms from it, as chromium's fake
// microphone may slip by a 10 ms piece when the machine is busy. Lags are
// found on 8 kHz samples and refined to a quarter sample on both upsampled
// from 8 kHz, as the recording starts at any fraction of a sample.
function textMatch(heard, text, from, to) {
  const [[heard8, heard32], [text8, text32]] = [samples8And32(heard), samples8And32(text)];
  const end = Math.floor(Math.min(to, heard8.length / 8000) * 8000);
  const lag = bestLag(heard8, text8, from * 8000, end - from * 8000, -8000, 8000).lag;
  const total = { product: 0, heard: 0, text: 0 };
  for (let piece = from * 8000; piece < end; piece += 4000) {
    const length = Math.min(4000, end - piece);
    const lag8 = bestLag(heard8, text8, piece, length, lag - 200, lag + 200).lag;
    const { sum } = bestLag(heard32, text32, 4 * piece, 4 * length, 4 * lag8 - 3, 4 * lag8 + 3);
    for (const key of Object.keys(total)) total[key] += sum[key];
  }
  return normalized(total);
}

async function takeScreenshots(page, name) {
  if (!screenshots) return;
  await page.$eval(ROW, (row) => row.scrollIntoView());
  await page.screenshot({ path: join(screenshots, `${name}.png`) });
}

// Records from the Record button to the Stop button; returns the recording's rate and length in seconds.
async function record(page, seconds, screenshotName) {
  await page.click(`${ROW} .record`);
  // The meter shows the voice while the time left counts down from 3:00. Any
  // moment of the first ten seconds will do: on a loaded machine the page
  // may not be polled within the first second, while it reads 2:59.
  const counting = /^Recording: 2:5\d left of 3:00$/;
  await page.waitForFunction((r, pattern) => document.querySelector(`${r} .level`).value > 0.5 &&
    new RegExp(pattern).test(document.querySelector(`${r} .countdown`).textContent), {}, ROW, counting.source)
    .catch(async (error) => {
      const state = await page.$eval(ROW, (row) => `level ${row.querySelector('.level').value}, ` +
        `"${row.querySelector('.countdown').textContent}", status "${row.querySelector('.status').textContent}"`);
      throw new Error(`no level while counting down: ${state}`, { cause: error });
    });
  await takeScreenshots(page, `${screenshotName}-recording`);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  await page.click(`${ROW} .stop`);
  await page.waitForSelector(`${ROW} .recorded:not([hidden])`);
  const status = await page.$eval(`${ROW} .status`, (el) => el.textContent);
  assert.match(status, /^Recorded 0:0\d\. Listen to it before it replaces the greeting\.$/);
  await takeScreenshots(page, `${screenshotName}-recorded`);
  return page.evaluate(async () => {
    const rate = new DataView(await recording.blob.slice(24, 28).arrayBuffer()).getUint32(0, true);
    return { rate, seconds: (recording.blob.size - 44) / 2 / rate };
  });
}

// Listen plays the recording itself, of its full length, before anything is sent.
async function listen(page, seconds) {
  await page.click(`${ROW} .listen`);
  await page.waitForFunction((r) => document.querySelector(`${r} .recorder audio`)?.currentTime > 0.2, {}, ROW);
  const played = await page.$eval(`${ROW} .recorder audio`, (audio) => ({ src: audio.src, duration: audio.duration }));
  assert.match(played.src, /^blob:/);
  assert.ok(Math.abs(played.duration - seconds) < 0.01, `plays ${played.duration} s of ${seconds} s`);
}

// A call hears the new welcome text: the caller's audio matches the spoken
// text; the old welcome text shows that the measure tells texts apart.
function callHearsText(machine, spoken, seconds) {
  const report = machine.exchange(['call', '--from', '0891234567', '--to', '1234567',
                                   '--hangup-after', String(seconds + 2), '--speed', '4', '--wait', '60']);
  const heard = join(machine.dir, 'heard.wav');
  machine.run('parlavo-tool', ['alw2wav', / file=(\S+)/.exec(report)[1], heard]);
  // Half a second after the start of the call to half a second before the
  // end of the welcome text, away from connecting and the beep.
  const match = textMatch(heard, spoken, 0.5, seconds - 0.5);
  const other = textMatch(join(machine.data, 'welcome.wav.previous'), spoken, 0.5, seconds - 0.5);
  console.log(`correlation of the caller's audio with the spoken text: ${match.toFixed(3)} ` +
              `(the old welcome text: ${other.toFixed(3)}; threshold ${MIN_CORRELATION})`);
  assert.ok(match > MIN_CORRELATION, `correlation ${match}`);
  assert.ok(other < MIN_CORRELATION / 2, `the old welcome text correlates ${other}`);
}

// The limit ends a recording by itself, by time or by the size a WAV file may have.
async function limitsEndRecordings(page, rate) {
  for (const { maxSeconds, maxBytes, frames } of [
    { maxSeconds: 1, maxBytes: 20 * 1024 * 1024, frames: rate },
    { maxSeconds: 180, maxBytes: 44 + 2 * (rate / 4), frames: rate / 4 },
  ]) {
    const result = await page.evaluate(async (limits) => {
      const capture = await startRecording({ ...limits, onLevel: () => {} });
      const { blob, reachedLimit } = await capture.done;
      return { size: blob.size, reachedLimit, limitSeconds: capture.limitSeconds };
    }, { maxSeconds, maxBytes });
    assert.deepEqual(result, { size: 44 + 2 * frames, reachedLimit: true, limitSeconds: frames / rate });
  }
}

// A browser that refuses the microphone: the greeting's row says so.
async function refusedMicrophoneIsTold(machine) {
  const browser = await launchBrowser(browserName, 'refused');
  try {
    const page = await browser.newPage();
    await logIn(page, machine.base);
    await page.click('#greetings summary');
    await page.waitForSelector(ROW);
    await page.click(`${ROW} .record`);
    await page.waitForFunction((r) => document.querySelector(`${r} .status.error`)?.textContent ===
      "The page may not use the microphone. Allow it in the browser's site settings and try again.", {}, ROW);
    assert.equal(await page.$eval(`${ROW} .record`, (button) => button.disabled), false, 'the owner may try again');
  } finally {
    await browser.close();
  }
}

async function main() {
  const machine = await startMachine(bin, 'default_answer_delay=1\n');
  // The microphone plays this text once from when the page opens it
  // (looped, its restarts are a few samples off): 16-bit PCM at 48 kHz.
  const spoken = join(machine.dir, 'spoken-48k.wav');
  speech('Good evening. You have reached the Parlavo test line.', spoken, 48000);
  const welcome = join(machine.data, 'welcome.wav');
  const oldWelcome = readFileSync(welcome);
  const browser = await launchBrowser(browserName, { file: spoken });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true });
    await logIn(page, machine.base);
    await page.click('#greetings summary');
    await page.waitForSelector(ROW);

    const { rate, seconds } = await record(page, RECORD_SECONDS, 'web-recording-phone');
    assert.ok(seconds > RECORD_SECONDS && seconds < RECORD_SECONDS + 3, `recorded ${seconds} s`);
    await listen(page, seconds);
    assert.deepEqual(readFileSync(welcome), oldWelcome, 'nothing is replaced before the owner says so');
    await page.click(`${ROW} .use`);
    await page.waitForFunction((r) => document.querySelector(`${r} .status`)?.textContent === 'Greeting changed.', {}, ROW);
    assert.deepEqual(wavFormat(welcome), { channels: 1, rate, bits: 16 });
    assert.equal(statSync(welcome).size, 44 + Math.round(seconds * rate) * 2);
    assert.deepEqual(readFileSync(`${welcome}.previous`), oldWelcome);
    if (browserName === 'firefox') {
      // Measured at a load of 20 on two cores: 0.09 to 0.99, the start of the text lost or pieces slipped.
      console.log('SKIPPED in firefox: the caller hears the spoken text (firefox takes the microphone from the ' +
                  "test's sound server, which under load loses the text's start or slips pieces of it)");
    } else {
      callHearsText(machine, spoken, seconds);
    }

    // A second recording, at desktop size, is discarded: the greeting stays.
    const recorded = readFileSync(welcome);
    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false });
    await page.$eval('#greetings', (el) => { el.open = true; });
    await page.waitForSelector(ROW);
    await record(page, 1, 'web-recording-desktop');
    // The list comes again meanwhile (as when a call has recorded the welcome
    // text): the recording stays until discarded, then the new list shows.
    await page.$eval(ROW, (row) => { row.dataset.before = '1'; });
    await page.evaluate(() => loadGreetings());
    assert.ok(await page.$eval(`${ROW} .recorded`, (el) => !el.hidden && !!recording), 'the recording is kept');
    await page.click(`${ROW} .discard`);
    await page.waitForSelector(`${ROW}:not([data-before]) .recorder[hidden]`);
    assert.deepEqual(readFileSync(welcome), recorded);

    await limitsEndRecordings(page, rate);
    await refusedMicrophoneIsTold(machine);

    console.log('greeting recording test passed');
  } finally {
    await browser.close();
    await machine.close();
  }
}

await main();
