// Drives one page of the browser build in Firefox through the WebDriver BiDi protocol, as
// drive_page.js does in Chromium: opens the page at a size, waits for the game to end its
// frames (window.brunt.done), then writes what it reported and a screenshot. Firefox runs in
// a window (run it under Xvfb: headless Firefox has no WebGL), on a new empty profile.
//
//   node firefox_page.js URL WIDTHxHEIGHT OUT_PREFIX PORT -- FIREFOX [FLAGS...]
//
// Writes OUT_PREFIX.csv (the trace), OUT_PREFIX.json (status, first frame, frame times, the
// files in the browser's persistent storage) and OUT_PREFIX.png. Exits 1 with a message when
// the page cannot be driven.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {connect} = require('./protocol');

const [url, size, out, portText, dashes, browser, ...flags] = process.argv.slice(2);
const port = Number(portText);
if (!url || !size || !out || !(port > 0) || dashes !== '--' || !browser) {
  console.error('usage: node firefox_page.js URL WIDTHxHEIGHT OUT_PREFIX PORT -- FIREFOX [FLAGS...]');
  process.exit(2);
}
const [width, height] = size.split('x').map(Number);
const kTimeoutMs = 300000;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brunt-firefox-'));
// A quiet profile: no first-run pages, no updates, sound allowed as Chromium's test allows it.
fs.writeFileSync(path.join(profile, 'user.js'), [
  ['browser.shell.checkDefaultBrowser', false], ['browser.startup.homepage_override.mstone', '"ignore"'],
  ['browser.aboutwelcome.enabled', false], ['datareporting.policy.dataSubmissionEnabled', false],
  ['app.update.disabledForTesting', true], ['browser.tabs.warnOnClose', false],
  ['media.autoplay.default', 0], ['media.autoplay.blocking_policy', 0], ['toolkit.telemetry.reportingpolicy.firstRun', false],
  ['browser.sessionstore.resume_from_crash', false], ['webgl.force-enabled', true],
].map(([k, v]) => `user_pref("${k}", ${v});`).join('\n') + '\n');

let firefox = null;
function finish(code, why) {
  if (why) console.error('firefox_page: ' + why);
  if (firefox && firefox.exitCode === null) firefox.kill('SIGKILL');
  fs.rmSync(profile, {recursive: true, force: true});
  process.exit(code);
}

firefox = spawn(browser, [...flags, '--no-remote', '--profile', profile, `--remote-debugging-port=${port}`,
                          `--width=${width}`, `--height=${height}`, 'about:blank'],
                {stdio: ['ignore', 'ignore', 'pipe']});
const timer = setTimeout(() => finish(1, `the page did not end its frames within ${kTimeoutMs / 1000} s`), kTimeoutMs);
let log = '';
let started = false;
firefox.stderr.on('data', (chunk) => {
  log += chunk;
  if (!started && /WebDriver BiDi listening on (ws:\/\/\S+)/.test(log)) {
    started = true;
    drive().catch((e) => finish(1, String(e && e.stack || e)));
  }
});
firefox.on('exit', (code) => { if (!firefox.done) finish(1, `Firefox ended (${code}) before the page did:\n${log.slice(-2000)}`); });

async function drive() {
  const {ws, send} = await connect(`ws://127.0.0.1:${port}/session`);

  await send('session.new', {capabilities: {}});
  const tree = await send('browsingContext.getTree', {});
  const context = tree.contexts[0].context;
  await send('browsingContext.setViewport', {context, viewport: {width, height}});
  // A value the page computes, awaited when it is a promise; thrown errors are failures.
  const evaluate = async (expression) => {
    const r = await send('script.evaluate', {expression, target: {context}, awaitPromise: true,
                                             resultOwnership: 'none'});
    if (r.type !== 'success') throw new Error(expression + ': ' + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  };
  await send('browsingContext.navigate', {context, url, wait: 'complete'});
  for (;;) {
    const ready = await evaluate('typeof window.brunt === "object"');
    if (ready) break;
    await new Promise((r) => setTimeout(r, 50));
  }
  const status = await evaluate('window.brunt.done');
  const reported = JSON.parse(await evaluate(`JSON.stringify({status: ${status}, firstFrameMs: brunt.firstFrameMs,
                                                              frameMs: brunt.frameMs})`));
  const trace = await evaluate('window.brunt.trace()');
  const stored = JSON.parse(await evaluate(`new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onerror = () => resolve('[]');
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve('[]');
      const keys = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(JSON.stringify(keys.result.map(String)));
      keys.onerror = () => resolve('[]');
    };
  })`));
  const shot = await send('browsingContext.captureScreenshot', {context});
  fs.writeFileSync(out + '.csv', trace);
  reported.stored = stored;
  reported.browser = 'firefox';
  fs.writeFileSync(out + '.json', JSON.stringify(reported));
  fs.writeFileSync(out + '.png', Buffer.from(shot.data, 'base64'));
  firefox.done = true;
  clearTimeout(timer);
  await send('session.end', {}).catch(() => {});
  ws.close();
  firefox.kill('SIGTERM');
  finish(0);
}
