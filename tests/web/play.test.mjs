// The game as a phone's browser runs it: served by the game's server, played with fingers alone.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { changed } from './picture.mjs';
import { openPhone, startServer, storedPreferences, watchScreenRequests } from './phone.mjs';

// Places on the 915 x 412 screen, in CSS pixels, of what a finger presses.
const place = {
  helpUnderstood: [458, 352],
  titleStart: [629, 300],
  agreementAccept: [457, 341],
  menuStory: [804, 95],
  stick: [88, 327],
  fire: [846, 355],
};
const ground = { left: 0.15, top: 0.70, right: 0.75, bottom: 0.78 };

let server;
before(async () => { server = await startServer(); });
after(async () => { await server.stop(); server.remove(); });

test('a phone reaches the title, accepts, plays level 1 with two fingers and keeps what it won', async () => {
  const phone = await openPhone();
  try {
    const { page } = phone;
    await watchScreenRequests(page);
    await phone.open(server.address);
    const screenAsked = () => page.evaluate(() => screenRequests.filter(asked => !asked.startsWith('wake')));
    assert.deepEqual(await screenAsked(), []);
    await phone.tapToChange(...place.helpUnderstood);
    await phone.shot('title');

    // The first tap makes the page full screen and turns it to landscape.
    assert.deepEqual(await screenAsked(), ['full screen', 'orientation landscape']);
    assert.equal(await page.evaluate(() => document.fullscreenElement === document.documentElement), true);
    await phone.tapToChange(...place.titleStart);
    await phone.tap(...place.agreementAccept);
    await phone.waitForScene('menu');
    await phone.shot('menu');
    await phone.tap(...place.menuStory);
    await phone.page.waitForFunction(() => !['menu', 'loading'].includes(Module.canvas.dataset.scene), null,
                                     { timeout: 120000 });
    const standing = await phone.settle();
    console.log('level 1 is the scene', await phone.scene());

    // While the game keeps the screen awake, as it does in a level, the page holds a wake lock.
    await page.waitForFunction(() => Module.shabgardPage.wakeLock && !Module.shabgardPage.wakeLock.released);
    assert.ok(await page.evaluate(() => screenRequests.includes('wake lock screen')));

    // One finger runs with the stick while another holds fire.
    const [x, y] = place.stick;
    await phone.down({ x, y, id: 1 }, { x: place.fire[0], y: place.fire[1], id: 2 });
    await phone.move({ x: x + 45, y, id: 1 }, { x: place.fire[0], y: place.fire[1], id: 2 });
    await page.waitForTimeout(1500);
    await phone.shot('fight');
    await page.waitForTimeout(1000);
    const running = await phone.picture();
    await phone.up();
    await page.waitForTimeout(500);

    assert.ok(changed(standing, running, ground) > 0.1, 'the ground under the hero scrolls as he runs');

    // The browser's back gesture is the back key, which pauses the fight; the page stays.
    const address = page.url();
    await page.goBack();
    await page.waitForTimeout(1500);
    const paused = await phone.picture();
    await page.waitForTimeout(1000);
    assert.equal(page.url(), address);
    assert.ok(changed(paused, await phone.picture()) < 0.02, 'nothing moves while the game is paused');
    await phone.shot('paused');
    const stored = await storedPreferences(page);
    assert.ok(stored.bulletcount > 0, `rounds were fired: ${stored.bulletcount}`);
    assert.deepEqual(phone.problems, []);

    // What the game stored is there after a reload, and the game reads it: the agreement is not asked again.
    await page.waitForTimeout(1000);
    const kept = await storedPreferences(page);
    await page.reload();
    await phone.waitForGame();
    const reloaded = await storedPreferences(page);
    assert.equal(reloaded.coin_yb, kept.coin_yb);
    assert.equal(reloaded.bulletcount, kept.bulletcount);
    assert.equal(reloaded.gamerun, kept.gamerun + 1, 'the game counts this run on from the stored count');
    await phone.settle();
    await phone.shot('reloaded');
    if (await phone.scene() === 'start') await phone.tap(...place.titleStart);
    await phone.waitForScene('menu');
  } finally {
    await phone.close();
  }
});
