// The save in the browser's IndexedDB when the browser refuses a write.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openPhone, refuseWritesOnDemand, startServer, storedPreferences } from './phone.mjs';

const place = { helpUnderstood: [458, 352], titleStart: [629, 300] };

let server;
before(async () => { server = await startServer(); });
after(async () => { await server.stop(); server.remove(); });

/// What the page's IndexedDB holds once it holds `key`.
async function waitForStored(page, key, timeout = 10000) {
  for (const end = Date.now() + timeout; Date.now() < end; await page.waitForTimeout(500)) {
    const stored = await storedPreferences(page);
    if (stored[key] !== undefined) return stored;
  }
  throw new Error(`${key} was never stored`);
}

test('a write that the browser refuses lands whole once the browser takes writes again', async () => {
  const phone = await openPhone();
  try {
    const { page } = phone;
    await refuseWritesOnDemand(page);
    await phone.open(server.address);
    await phone.tapToChange(...place.helpUnderstood);
    const kept = await storedPreferences(page);
    assert.equal(kept.useraggre, undefined);

    // The title's start shows the agreement, and stores that it was shown, among other things of that frame.
    await page.evaluate(() => { window.refuseWrites = true; });
    await phone.tapToChange(...place.titleStart, { least: 0.1 });
    await page.waitForTimeout(3000);
    assert.deepEqual(await storedPreferences(page), kept, 'nothing of a refused write is stored');

    await page.evaluate(() => { window.refuseWrites = false; });
    const landed = await waitForStored(page, 'useraggre');
    assert.equal(landed.gamerun, kept.gamerun, 'what was stored before stays');
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});
