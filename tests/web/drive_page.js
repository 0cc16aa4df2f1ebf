// Drives one page of the browser build in headless Chromium through its DevTools protocol,
// in real time: opens the page at a window size, waits for the game to end its frames
// (window.brunt.done, app/web/web_page.js), then writes what it reported and a screenshot.
//
//   node drive_page.js URL WIDTHxHEIGHT OUT_PREFIX -- CHROMIUM [FLAGS...]
//
// Writes OUT_PREFIX.csv (the trace), OUT_PREFIX.json (status, first frame, frame times, the
// files in the browser's persistent storage) and OUT_PREFIX.png. Exits 1 with a message when the page cannot be driven.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const {getJson, connect} = require('./protocol');

const [url, size, out, dashes, browser, ...flags] = process.argv.slice(2);
if (!url || !size || !out || dashes !== '--' || !browser) {
  console.error('usage: node drive_page.js URL WIDTHxHEIGHT OUT_PREFIX -- CHROMIUM [FLAGS...]');
  process.exit(2);
}
const [width, height] = size.split('x').map(Number);
const kTimeoutMs = 240000;

function fail(why) {
  console.error('drive_page: ' + why);
  process.exit(1);
}

const chrome = spawn(browser, [...flags, '--remote-debugging-port=0', `--window-size=${width},${height}`, 'about:blank'],
                     {stdio: ['ignore', 'ignore', 'pipe']});
const timer = setTimeout(() => {
  chrome.kill('SIGKILL');
  fail(`the page did not end its frames within ${kTimeoutMs / 1000} s`);
}, kTimeoutMs);
let log = '';
chrome.stderr.on('data', (chunk) => {
  log += chunk;
  const m = /DevTools listening on ws:\/\/[^:]+:(\d+)\//.exec(log);
  if (m && !chrome.port) {
    chrome.port = Number(m[1]);
    drive(chrome.port).catch((e) => fail(String(e && e.stack || e)));
  }
});
chrome.on('exit', (code) => { if (!chrome.done) fail(`Chromium ended (${code}) before the page did:\n${log.slice(-2000)}`); });

async function drive(port) {
  const targets = await getJson(port, '/json/list');
  const page = targets.find((t) => t.type === 'page');
  if (!page) throw new Error('no page target');
  const {ws, send} = await connect(page.webSocketDebuggerUrl);
  const evaluate = async (expression) => {
    const r = await send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (r.exceptionDetails) throw new Error(expression + ': ' + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  };

  await send('Page.enable');
  await send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: false});
  await send('Page.navigate', {url});
  // Until the script has set window.brunt up, then until its frames are done.
  for (;;) {
    const ready = await evaluate('typeof window.brunt === "object"');
    if (ready) break;
    await new Promise((r) => setTimeout(r, 50));
  }
  const status = await evaluate('window.brunt.done');
  const report = await evaluate(`JSON.stringify({status: ${status}, firstFrameMs: brunt.firstFrameMs,
                                                  frameMs: brunt.frameMs})`);
  const reported = JSON.parse(report);
  const trace = await evaluate('window.brunt.trace()');
  // What the browser's persistent storage holds: the boot saved the game data, and the page
  // copies a save into IndexedDB (a database named after the mount point) as it is made.
  const stored = await evaluate(`new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onerror = () => resolve([]);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve([]);
      const keys = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result.map(String));
      keys.onerror = () => resolve([]);
    };
  })`);
  const shot = await send('Page.captureScreenshot', {format: 'png'});
  fs.writeFileSync(out + '.csv', trace);
  reported.stored = stored;
  fs.writeFileSync(out + '.json', JSON.stringify(reported));
  fs.writeFileSync(out + '.png', Buffer.from(shot.data, 'base64'));
  chrome.done = true;
  clearTimeout(timer);
  ws.close();
  chrome.kill('SIGTERM');
}
