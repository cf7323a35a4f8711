// What the browser tests share: the programs of BIN_DIR run in a
// demonstration directory (with its own HOME for libcapi20's .capi20rc),
// stopped again at the end, and waiting for a condition.
import { execFileSync, spawn } from 'node:child_process';
import { join } from 'node:path';

export function programs(bin, demo) {
  const children = [];
  return {
    // Runs `program` to its end; its standard output.
    run(program, args, options = {}) {
      return execFileSync(join(bin, program), args, { stdio: ['pipe', 'pipe', 'inherit'], ...options }).toString();
    },
    start(program, args) {
      const child = spawn(join(bin, program), args, { env: { ...process.env, HOME: join(demo, 'home') }, stdio: 'inherit' });
      children.push(child);
      return child;
    },
    // Ends one started program and waits until it has gone.
    async stop(child) {
      const ended = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGTERM');
      await ended;
      children.splice(children.indexOf(child), 1);
    },
    // Ends every started program, the last started first.
    async stopAll() {
      for (const child of children.reverse()) child.kill('SIGTERM');
      await new Promise((resolve) => setTimeout(resolve, 500));
    },
  };
}

export async function until(what, test, seconds = 30) {
  for (let i = 0; i < seconds * 10; i++) {
    if (await test()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`timed out waiting for ${what}`);
}
