// tools/web/measure.mjs: the browser build's size as served, its first picture, and its frame rate in level 1
// while the hero runs and fires, in headless Chromium as a phone. Run after tools/web/build, from anywhere:
//     node tools/web/measure.mjs [RUNS]
// docs/performance.md says what the figures mean.
import { get } from 'node:https';
import { openPhone, startServer } from '../../tests/web/phone.mjs';

const runs = Number(process.argv[2] || 5);
const files = ['', 'shabgard.js', 'shabgard.worker.js', 'shabgard.wasm', 'shabgard.data'];
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function servedSize(url) {
  return new Promise((resolve, reject) => {
    get(url, { rejectUnauthorized: false, headers: { 'Accept-Encoding': 'gzip' } }, reply => {
      let size = 0;
      reply.on('data', chunk => { size += chunk.length; });
      reply.on('end', () => resolve({ size, encoding: reply.headers['content-encoding'] }));
    }).on('error', reject);
  });
}

const server = await startServer();
try {
  let total = 0;
  for (const file of files) {
    const { size, encoding } = await servedSize(`${server.address}/${file}`);
    total += size;
    console.log(`${file || 'index.html'}: ${(size / 1024).toFixed(0)} KiB ${encoding || 'plain'}`);
  }
  console.log(`all files as served: ${(total / 1048576).toFixed(2)} MiB`);

  const firsts = [];
  for (let run = 0; run < runs; ++run) {
    const phone = await openPhone();
    await phone.page.goto(server.address + '/');
    await phone.waitForGame();
    firsts.push(await phone.page.evaluate(() => Module.shabgardPage.firstPicture));
    await phone.close();
  }
  console.log(`first picture, ms after the page was asked for: median ${median(firsts).toFixed(0)} of`,
              firsts.map(ms => ms.toFixed(0)).join(' '));

  // Level 1 with the stick held forward and fire held, as in the browser tests.
  const phone = await openPhone();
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
  console.log(`level 1, running and firing: median ${median(rates).toFixed(1)} frames a second, lowest`,
              Math.min(...rates).toFixed(1), 'of', rates.map(rate => rate.toFixed(0)).join(' '));
  await phone.close();
} finally {
  await server.stop();
  server.remove();
}
