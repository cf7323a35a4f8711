// What the browser tests share: a data directory with parlavod and the
// simulated exchange running on free ports, speech made with espeak-ng and
// sox, headless chromium and the owner's login.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync, mkdirSync, rmSync } from 'node:fs';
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
  try {
    for (const sub of ['home', 'data', 'exchange']) mkdirSync(join(dir, sub));
    writeFileSync(join(dir, 'home/.capi20rc'), `REMOTE rcapi 127.0.0.1 ${capiPort}\nTRACELEVEL 0\n`);
    writeFileSync(join(dir, 'data/PARLAVO.CFG'), `web_enabled=1\nweb_port=${webPort}\n${settings}`);
    speech('Hello. Please leave a message.', join(dir, 'data/welcome.wav'));
    run('parlavod', ['--data-dir', machine.data, '--set-web-password'], { input: `${password}\n` });
    exchange = startExchange();
    await new Promise((resolve) => setTimeout(resolve, 500));
    parlavod = start('parlavod', ['--data-dir', machine.data]);
    await until('the line to listen', () => machine.exchange(['status']).includes('listening=1'));
  } catch (error) {
    await machine.close();
    throw error;
  }
  return machine;
}

// Debian's chromium, headless, taking the server's self-signed certificate.
export function launchBrowser(args = []) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    acceptInsecureCerts: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio', ...args],
  });
}

// Opens the page in English and logs the owner in.
export async function logIn(page, base) {
  await page.setExtraHTTPHeaders({ 'Accept-Language': 'en' });
  await page.goto(`${base}/`);
  await page.type('#password', password);
  await Promise.all([page.waitForNavigation(), page.click('button[type=submit]')]);
}
