// tools/web/measure.mjs: the browser build's size as served, its first picture, and its frame rate in level 1
// while the hero runs and fires, in headless Chromium as a phone. Run after tools/web/build, from anywhere:
//     node tools/web/measure.mjs [--runs N] [--fights N] [TREE...]
// Each TREE is a copy of the project with its server and page built (build/ and build-web/), by default the
// one that holds this script; with more than one, their runs take turns, so that a busy machine weighs on
// each alike. docs/performance.md says what the figures mean.
import { get } from 'node:https';
import { loadavg } from 'node:os';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { openPhone, root, startServer } from '../../tests/web/phone.mjs';

const { values: options, positionals } = parseArgs({
  options: { runs: { type: 'string', default: '5' }, fights: { type: 'string', default: '1' } },
  allowPositionals: true,
});
const runs = Number(options.runs), fights = Number(options.fights);
const trees = (positionals.length ? positionals : [root]).map(tree => resolve(tree));
const files = ['', 'shabgard.js', 'shabgard.worker.js', 'shabgard.wasm', 'shabgard.data'];
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const load = () => loadavg().map(value => value.toFixed(1)).join(' ');

function servedSize(url) {
  return new Promise((resolve, reject) => {
    get(url, { rejectUnauthorized: false, headers: { 'Accept-Encoding': 'gzip' } }, reply => {
      let size = 0;
      reply.on('data', chunk => { size += chunk.length; });
      reply.on('end', () => resolve(size));
    }).on('error', reject);
  });
}

/// The time from asking for the page to the game's first frame drawn, in milliseconds, on a new phone.
async function firstPicture(server) {
  const phone = await openPhone();
  try {
    await phone.page.goto(server.address + '/');
    await phone.waitForGame();
    return await phone.page.evaluate(() => Module.shabgardPage.firstPicture);
  } finally {
    await phone.close();
  }
}

/// Frames drawn in each of eight seconds of level 1 with one finger holding the stick forward and another
/// holding fire, as in the browser tests; and the canvas's size in pixels.
async function fight(server) {
  const phone = await openPhone();
  try {
    const { page } = phone;
    await page.goto(server.address + '/');
    await phone.waitForGame();
    await phone.settle();
    for (const [x, y] of [[458, 352], [629, 300]]) {
      await phone.tap(x, y);
      await phone.settle();
    }
    await phone.tap(457, 341);
    await phone.waitForScene('menu');
    await phone.tap(804, 95);
    await page.waitForFunction(() => Module.canvas.dataset.scene === 'lvl1', null, { timeout: 120000 });
    await phone.settle();
    await phone.down({ x: 88, y: 327, id: 1 }, { x: 846, y: 355, id: 2 });
    await phone.move({ x: 133, y: 327, id: 1 }, { x: 846, y: 355, id: 2 });
    const rates = [];
    for (let second = 0; second < 8; ++second) {
      const before = await phone.frames(), start = Date.now();
      await page.waitForTimeout(1000);
      rates.push((await phone.frames() - before) * 1000 / (Date.now() - start));
    }
    await phone.up();
    const canvas = await page.evaluate(() => `${Module.canvas.width} x ${Module.canvas.height}`);
    return { rates, canvas };
  } finally {
    await phone.close();
  }
}

const servers = [];
try {
  for (const tree of trees) servers.push(await startServer(undefined, join(tree, 'build-web'), tree));
  for (const [i, server] of servers.entries()) {
    let total = 0;
    for (const file of files) total += await servedSize(`${server.address}/${file}`);
    console.log(`${trees[i]}: all files as served, ${(total / 1048576).toFixed(2)} MiB`);
  }

  console.log(`load average at the start: ${load()}`);
  const firsts = trees.map(() => []), rates = trees.map(() => []), canvases = [];
  for (let run = 0; run < runs; ++run) {
    for (const [i, server] of servers.entries()) firsts[i].push(await firstPicture(server));
  }
  console.log(`load average after the first pictures: ${load()}`);
  for (let run = 0; run < fights; ++run) {
    for (const [i, server] of servers.entries()) {
      const measured = await fight(server);
      rates[i].push(...measured.rates);
      canvases[i] = measured.canvas;
    }
  }
  console.log(`load average at the end: ${load()}`);

  for (const [i, tree] of trees.entries()) {
    console.log(`${tree}:`);
    console.log(`  first picture, ms after the page was asked for: median ${median(firsts[i]).toFixed(0)} of`,
                firsts[i].map(ms => ms.toFixed(0)).join(' '));
    console.log(`  level 1, running and firing, canvas ${canvases[i]}: median ${median(rates[i]).toFixed(1)}`,
                'frames a second, lowest', Math.min(...rates[i]).toFixed(1), 'of',
                rates[i].map(rate => rate.toFixed(0)).join(' '));
  }
} finally {
  for (const server of servers) {
    await server.stop();
    server.remove();
  }
}
