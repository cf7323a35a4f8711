// What the browser tests share: a data directory with parlavod and the
// simulated exchange running on free ports, speech made with espeak-ng and
// sox, the headless browser (Debian's chromium over the DevTools protocol or
// firefox-esr over WebDriver BiDi, neither downloaded) and the owner's login.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const password = 'browser test password';

export async function until(what, test, seconds = 30) {
  for (let i = 0; i < seconds * 10; i++) {
    if (await test()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`timed out waiting for ${what}`);
}

// Speech made with espeak-ng and sox, as the demonstration makes it: a 16-bit mono WAV file.
export function speech(text, file, rate = 8000) {
  execFileSync('espeak-ng', ['-w', `${file}.22k.wav`, text]);
  execFileSync('sox', [`${file}.22k.wav`, '-r', String(rate), '-c', '1', '-b', '16', file]);
}

// `count` different ports the system has free now: asked for port 0, then
// let go. Ports of our own choosing could be taken by another test running
// at the same time.
async function freePorts(count) {
  const servers = await Promise.all(Array.from({ length: count }, () => new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server));
  })));
  const ports = servers.map((server) => server.address().port);
  await Promise.all(servers.map((server) => new Promise((resolve) => server.close(resolve))));
  return ports;
}

// A data directory (DIR/data) with `settings` and the web page on, the
// owner's password set, the welcome text spoken, and the exchange and
// parlavod started in it. close() stops both and removes the directory.
export async function startMachine(bin, settings = '') {
  const dir = mkdtempSync(join(tmpdir(), 'parlavo-browser-'));
  const [capiPort, controlPort, webPort] = await freePorts(3);
  const ports = ['--port', String(capiPort), '--control-port', String(controlPort)];
  const children = [];
  const run = (program, args, options = {}) =>
    execFileSync(join(bin, program), args, { stdio: ['pipe', 'pipe', 'inherit'], ...options }).toString();
  const start = (program, args) => {
    const child = spawn(join(bin, program), args, { env: { ...process.env, HOME: join(dir, 'home') }, stdio: 'inherit' });
    children.push(child);
    return child;
  };
  // Ends one started program and waits until it has gone.
  const stop = async (child) => {
    const ended = new Promise((resolve) => child.once('exit', resolve));
    child.kill('SIGTERM');
    await ended;
    children.splice(children.indexOf(child), 1);
  };
  const startExchange = () => start('parlavo-exchange', ['serve', ...ports, '--log', join(dir, 'exchange')]);
  let exchange = null;
  let parlavod = null;
  const machine = {
    dir,
    data: join(dir, 'data'),
    capiPort,
    base: `https://127.0.0.1:${webPort}`,
    run,
    exchange: (args) => run('parlavo-exchange', [...args, ...ports]),
    // The exchange goes away (waiting until it has) and comes back.
    stopExchange: () => stop(exchange),
    startExchange() {
      exchange = startExchange();
    },
    stopParlavod: () => stop(parlavod),
    async close() {
      for (const child of children.reverse()) child.kill('SIGTERM');
      await new Promise((resolve) => setTimeout(resolve, 500));
      rmSync(dir, { recursive: true, force: true });
    },
  };
  // The exchange's state, or '' while it does not answer yet.
  const exchangeStatus = () => {
    try {
      return machine.exchange(['status']);
    } catch {
      return '';
    }
  };
  try {
    for (const sub of ['home', 'data', 'exchange']) mkdirSync(join(dir, sub));
    writeFileSync(join(dir, 'home/.capi20rc'), `REMOTE rcapi 127.0.0.1 ${capiPort}\nTRACELEVEL 0\n`);
    writeFileSync(join(dir, 'data/PARLAVO.CFG'), `web_enabled=1\nweb_port=${webPort}\n${settings}`);
    speech('Hello. Please leave a message.', join(dir, 'data/welcome.wav'));
    run('parlavod', ['--data-dir', machine.data, '--set-web-password'], { input: `${password}\n` });
    exchange = startExchange();
    await until('the exchange to answer', () => exchangeStatus() !== '');
    parlavod = start('parlavod', ['--data-dir', machine.data]);
    await until('the line to listen', () => exchangeStatus().includes('listening=1'));
  } catch (error) {
    await machine.close();
    throw error;
  }
  return machine;
}

// The arguments every browser test takes: BIN_DIR chromium|firefox [SCREENSHOT_DIR].
export function testArguments() {
  const [bin, browser, screenshots] = process.argv.slice(2);
  if (!bin || !['chromium', 'firefox'].includes(browser)) {
    throw new Error('usage: node TEST.mjs BIN_DIR chromium|firefox [SCREENSHOT_DIR]');
  }
  return { bin, browser, screenshots };
}

// A sound server of firefox's own (firefox plays audio and runs an
// AudioContext only with an output device, which a test machine need not
// have): an output that plays into nothing at the pace of a sound card, and
// a microphone that hears what is played into it. With `microphoneFile`,
// that file is played into the microphone once each time a page opens it.
// Ends with stop().
async function startSoundServer(microphoneFile) {
  const dir = mkdtempSync(join(tmpdir(), 'parlavo-sound-'));
  const address = `unix:${join(dir, 'native')}`;
  writeFileSync(join(dir, 'server.pa'), [
    'load-module module-null-sink sink_name=nowhere',
    'load-module module-null-sink sink_name=microphone',
    `load-module module-native-protocol-unix auth-anonymous=1 socket=${join(dir, 'native')}`,
    'set-default-sink nowhere',
    'set-default-source microphone.monitor',
  ].join('\n'));
  const env = { ...process.env, HOME: dir, XDG_RUNTIME_DIR: dir, PULSE_SERVER: address };
  const children = [spawn('pulseaudio', ['-n', '-F', join(dir, 'server.pa'), '--daemonize=no', '--exit-idle-time=-1',
                                         '--use-pid-file=no'], { env, stdio: 'ignore' })];
  const stop = async () => {
    for (const child of children.filter((c) => c.exitCode === null && c.signalCode === null).reverse()) {
      const ended = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGTERM');
      await ended;
    }
    rmSync(dir, { recursive: true, force: true });
  };
  try {
    await until('the sound server', () => existsSync(join(dir, 'native')), 20);
    if (microphoneFile) {
      const events = spawn('pactl', ['subscribe'], { env, stdio: ['ignore', 'pipe', 'inherit'] });
      children.push(events);
      events.stdout.setEncoding('utf8').on('data', (lines) => {
        if (!/Event 'new' on source-output/.test(lines)) return;
        children.push(spawn('paplay', ['--device=microphone', microphoneFile], { env, stdio: 'inherit' }));
      });
    }
  } catch (error) {
    await stop();
    throw error;
  }
  return { address, stop };
}

// The browser's microphone: none, a WAV file played once each time a page
// opens it ({ file }), or refused.
const chromiumMicrophone = {
  none: () => [],
  file: (file) => ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
                   `--use-file-for-fake-audio-capture=${file}%noloop`],
  refused: () => ['--use-fake-device-for-media-stream', '--deny-permission-prompts'],
};
const firefoxMicrophone = {
  none: {},
  file: { 'media.navigator.permission.disabled': true },
  refused: { 'permissions.default.microphone': 2 },
};

// The headless browser, taking the server's self-signed certificate
// (chromium muted) and playing audio without a tap first.
export async function launchBrowser(browser, microphone = 'none') {
  const kind = microphone.file ? 'file' : microphone;
  if (browser === 'firefox') {
    const sound = await startSoundServer(microphone.file);
    const firefox = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: '/usr/bin/firefox-esr',
      headless: true,
      acceptInsecureCerts: true,
      env: { ...process.env, PULSE_SERVER: sound.address },
      extraPrefsFirefox: { 'media.autoplay.default': 0, ...firefoxMicrophone[kind] },
    }).catch(async (error) => {
      await sound.stop();
      throw error;
    });
    firefox.once('disconnected', sound.stop);
    return firefox;
  }
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    acceptInsecureCerts: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio',
           ...chromiumMicrophone[kind](microphone.file)],
  });
}

// Opens the page in English and logs the owner in.
export async function logIn(page, base) {
  await page.setExtraHTTPHeaders({ 'Accept-Language': 'en' });
  await page.goto(`${base}/`);
  await page.type('#password', password);
  await Promise.all([page.waitForNavigation(), page.click('button[type=submit]')]);
}
