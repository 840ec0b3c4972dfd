// A phone in headless Chromium: a landscape screen of 915 x 412 at a pixel ratio of 2.6 that takes touches
// only, and the game's own server serving the page.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { changed } from './picture.mjs';

export const root = new URL('../..', import.meta.url).pathname;
export const shots = join(root, 'build-web', 'shots');
export const screen = { width: 915, height: 412 };

/// Starts build/shabgard-server of the tree at `tree` on a free port of this machine, serving the page in
/// `page`; resolves to its address.
export async function startServer(folder = mkdtempSync(join(tmpdir(), 'shabgard-server-')),
                                  page = join(root, 'build-web'), tree = root) {
  const server = spawn(join(tree, 'build', 'shabgard-server'), [folder, '127.0.0.1', '0'], {
    env: { ...process.env, SHABGARD_PAGE: page },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const address = await new Promise((resolve, reject) => {
    server.stdout.once('data', data => resolve(String(data).trim()));
    server.once('exit', code => reject(new Error(`the server stopped with ${code}`)));
  });
  return {
    address,
    folder,
    async stop() {
      server.kill('SIGTERM');
      await new Promise(resolve => server.once('exit', resolve));
    },
    remove() { rmSync(folder, { recursive: true, force: true }); },
  };
}

function chromiumPath() {
  return process.env.SHABGARD_CHROMIUM || '/usr/bin/chromium';
}

/// A new phone with an empty profile, so that nothing is kept from another test.
export async function openPhone() {
  const profile = mkdtempSync(join(tmpdir(), 'shabgard-phone-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
    ...(process.env.SHABGARD_GPU ? [] : ['--disable-gpu']),
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    // The server's certificate is its own, made for this machine.
    '--ignore-certificate-errors'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args,
    viewport: screen, deviceScaleFactor: Number(process.env.SHABGARD_DPR || 2.6), isMobile: true, hasTouch: true, ignoreHTTPSErrors: true,
  });
  const page = context.pages()[0] || await context.newPage();
  const problems = [];
  page.on('pageerror', error => problems.push(error.message));
  const devtools = await context.newCDPSession(page);
  return new Phone(context, page, devtools, profile, problems);
}

export class Phone {
  constructor(context, page, devtools, profile, problems) {
    Object.assign(this, { context, page, devtools, profile, problems });
  }

  async close() {
    await this.context.close();
    rmSync(this.profile, { recursive: true, force: true });
  }

  /// Fingers down at these places (CSS pixels from the top left), each with its own id.
  async down(...fingers) { await this.#touch('touchStart', fingers); }
  async move(...fingers) { await this.#touch('touchMove', fingers); }
  async up() { await this.#touch('touchEnd', []); }

  /// One finger, down and up again as a person taps.
  async tap(x, y) {
    await this.down({ x, y, id: 1 });
    await this.page.waitForTimeout(80);
    await this.up();
    await this.page.waitForTimeout(400);
  }

  async #touch(type, fingers) {
    await this.devtools.send('Input.dispatchTouchEvent', {
      type, touchPoints: fingers.map(({ x, y, id }) => ({ x, y, id, radiusX: 6, radiusY: 6, force: 1 })),
    });
  }

  async picture() { return this.page.screenshot(); }

  /// Taps until the screen turns into another (more than `least` of it changes), then waits until it stands
  /// still. A tap can be missed while a scene loads, so it is tried again after a while.
  async tapToChange(x, y, { least = 0.3, timeout = 60000 } = {}) {
    const before = await this.picture();
    const end = Date.now() + timeout;
    for (let tried = 0; Date.now() < end; ++tried) {
      await this.tap(x, y);
      for (const tryAgain = Date.now() + 8000; Date.now() < tryAgain && Date.now() < end;) {
        await this.page.waitForTimeout(500);
        if (changed(before, await this.picture()) > least) return this.settle();
      }
    }
    throw new Error(`a tap at ${x}, ${y} changed nothing`);
  }

  /// Waits until the game runs at a pace again (a scene that loads holds the frames back) and two pictures a
  /// second apart are nearly the same.
  async settle(timeout = 90000) {
    let last = await this.picture(), frames = await this.frames();
    for (const end = Date.now() + timeout; Date.now() < end;) {
      await this.page.waitForTimeout(1000);
      const now = await this.picture(), framesNow = await this.frames();
      const pace = framesNow - frames;
      if (pace >= 20 && changed(last, now) < 0.05) return now;
      [last, frames] = [now, framesNow];
    }
    return last;
  }

  /// Waits until the game shows the scene of that name (which the page keeps on its canvas).
  async waitForScene(name, timeout = 120000) {
    await this.page.waitForFunction(wanted => Module.canvas.dataset.scene === wanted, name, { timeout });
    return this.settle();
  }

  async scene() { return this.page.evaluate(() => Module.canvas.dataset.scene); }

  async frames() { return this.page.evaluate(() => Module.shabgardPage.frames); }

  async shot(name) {
    const path = join(shots, `${name}.png`);
    await this.page.screenshot({ path });
    return path;
  }

  /// Opens the game's page from `address` and waits until its first screen stands still.
  async open(address) {
    await this.page.goto(address + '/');
    await this.waitForGame();
    return this.settle();
  }

  /// Waits until the game has drawn a frame of its own: the loading message has gone.
  async waitForGame(timeout = 30000) {
    await this.page.waitForFunction(() => window.Module && Module.shabgardPage && Module.shabgardPage.frames > 0, null, { timeout });
  }
}

/// Has the page note, in `window.screenRequests`, what it asks of the browser's screen: full screen, an
/// orientation and the wake lock. Before the page is opened.
export function watchScreenRequests(page) {
  return page.addInitScript(() => {
    const asked = window.screenRequests = [];
    const watch = (owner, name, label) => {
      const real = owner[name];
      owner[name] = function (...args) {
        asked.push(label(...args));
        return real.apply(this, args);
      };
    };
    watch(Element.prototype, 'requestFullscreen', () => 'full screen');
    watch(ScreenOrientation.prototype, 'lock', orientation => `orientation ${orientation}`);
    watch(WakeLock.prototype, 'request', type => `wake lock ${type}`);
  });
}

/// Has the page's IndexedDB refuse every write while `window.refuseWrites` is true, as a browser out of room
/// does: the transaction takes its requests, then aborts with a QuotaExceededError. Before the page is opened.
export function refuseWritesOnDemand(page) {
  return page.addInitScript(() => {
    window.refuseWrites = false;
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (...args) {
      const made = transaction.apply(this, args);
      if (window.refuseWrites && args[1] === 'readwrite') {
        const error = new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        Object.defineProperty(made, 'error', { get: () => error });
        setTimeout(() => made.abort());
      }
      return made;
    };
  });
}

/// The page's own IndexedDB store, as the game's preferences: {key: value}.
export async function storedPreferences(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('shabgard', 1);
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const store = request.result.transaction('preferences').objectStore('preferences');
      const keys = store.getAllKeys(), values = store.getAll();
      values.onsuccess = () => {
        const found = {};
        keys.result.forEach((key, i) => { found[key] = values.result[i][1]; });
        request.result.close();
        resolve(found);
      };
    };
  }));
}
