// An account made on the phone, over HTTPS against the game's server, and the backup that follows it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openPhone, startServer, storedPreferences } from './phone.mjs';

// Places on the 915 x 412 screen, in CSS pixels.
const place = {
  helpUnderstood: [458, 352],
  titleStart: [629, 300],
  agreementAccept: [457, 341],
  menuAccount: [71, 61],
  signUpName: [319, 142],
  signUpPassword: [413, 187],
  signUpPasswordAgain: [223, 187],
  signUpEmail: [413, 232],
  signUpEmailAgain: [223, 232],
  signUp: [319, 349],
};

let server;
before(async () => { server = await startServer(); });
after(async () => { await server.stop(); server.remove(); });

/// What the server holds for that account, asked with the page's own session cookie.
function serverRecord(page, name) {
  return page.evaluate(async name => {
    const reply = await fetch('/getinfoyib.php', {
      method: 'POST', body: new URLSearchParams({ username: name }),
    });
    return { status: reply.status, text: await reply.text() };
  }, name);
}

test('a player signs up and is logged in on the phone, and the backup reaches the server', async () => {
  const phone = await openPhone();
  try {
    const { page } = phone;
    assert.ok(server.address.startsWith('https://'));
    await phone.open(server.address);
    await phone.tap(...place.helpUnderstood);
    await phone.settle();
    await phone.tap(...place.titleStart);
    await phone.settle();
    await phone.tap(...place.agreementAccept);
    await phone.waitForScene('menu');
    await phone.tap(...place.menuAccount);
    await phone.settle();

    const name = 'kianweb';
    const fields = [[place.signUpName, name], [place.signUpPassword, 'secret123'],
      [place.signUpPasswordAgain, 'secret123'], [place.signUpEmail, 'kian@example.com'],
      [place.signUpEmailAgain, 'kian@example.com']];
    for (const [[x, y], text] of fields) {
      await phone.tap(x, y);
      await page.keyboard.type(text);
    }
    const blank = await serverRecord(page, name);
    assert.equal(blank.status, 403, 'no session before the login');
    await phone.tap(...place.signUp);

    // Signing up logs in, with the browser's own cookie.
    await page.waitForFunction(async wanted => {
      const request = indexedDB.open('shabgard', 1);
      const database = await new Promise(resolve => { request.onsuccess = () => resolve(request.result); });
      const user = await new Promise(resolve => {
        const get = database.transaction('preferences').objectStore('preferences').get('user');
        get.onsuccess = () => resolve(get.result && get.result[1]);
      });
      database.close();
      return user === wanted;
    }, name, { timeout: 60000, polling: 1000 });
    await phone.settle();
    await phone.shot('account');
    assert.equal((await serverRecord(page, name)).status, 200, 'the session is the account\'s');

    // The backup goes up from each new scene while the player is signed in: here, the menu after a reload.
    await page.reload();
    await phone.waitForGame();
    await phone.settle();
    await phone.tap(...place.titleStart);
    await phone.waitForScene('menu');
    const storedOnServer = () => String(execFileSync('sqlite3', [join(server.folder, 'players.db'),
      `SELECT count(*) FROM records WHERE name = '${name}'`])).trim() === '1';
    for (const end = Date.now() + 30000; !storedOnServer() && Date.now() < end;) await page.waitForTimeout(1000);
    assert.ok(storedOnServer(), 'the server has stored the record');
    assert.deepEqual(phone.problems, []);
  } finally {
    await phone.close();
  }
});
