// A page that cannot start says so on the page, whatever is missing.
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openPhone, root, startServer } from './phone.mjs';

let phone;
before(async () => { phone = await openPhone(); });
after(async () => { await phone.close(); });

async function failureShown() {
  await phone.page.waitForSelector('#message.failed', { timeout: 30000 });
  return phone.page.textContent('#message');
}

test('a file missing from the server is named on the page', async () => {
  const page = mkdtempSync(join(tmpdir(), 'shabgard-page-'));
  for (const file of ['index.html', 'shabgard.js', 'shabgard.worker.js', 'shabgard.data']) {
    copyFileSync(join(root, 'build-web', file), join(page, file));
  }
  const server = await startServer(undefined, page);
  try {
    await phone.page.goto(server.address + '/');
    assert.match(await failureShown(), /could not start.*shabgard\.wasm/s);
  } finally {
    await server.stop();
    server.remove();
    rmSync(page, { recursive: true, force: true });
  }
});

test('a server that goes away while the page loads leaves a message, not a blank page', async () => {
  const server = await startServer();
  try {
    await phone.page.route('**/shabgard.data', route => route.abort('connectionrefused'));
    await phone.page.goto(server.address + '/');
    assert.match(await failureShown(), /could not start.*server/s);
  } finally {
    await phone.page.unroute('**/shabgard.data');
    await server.stop();
    server.remove();
  }
});
