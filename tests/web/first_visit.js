// A player's first visit on a phone, in headless Chromium through its DevTools protocol:
// 844 x 390 CSS pixels at a device pixel ratio of 3, touch, a new empty profile. Counts every
// byte the network brings (the page's requests and its service worker's), and the time from
// the start of the page to the game's first frame, optionally on a throttled network.
//
//   node first_visit.js URL OUT.json [--throttle KBITS LATENCY_MS] -- CHROMIUM [FLAGS...]
//
// OUT.json: {firstFrameMs, wallFirstFrameMs, files: [{url, bytes, by}], pageBytes,
// workerBytes, canvas: [w, h], packages}. "by" is "page" or "worker"; bytes are what came
// over the wire (headers and body, as sent: the test's server compresses nothing). Exits 1
// with a message when the page cannot be driven.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const {getJson, connect} = require('./protocol');

const argv = process.argv.slice(2);
const dashes = argv.indexOf('--');
const own = argv.slice(0, dashes < 0 ? argv.length : dashes);
const [url, out] = own;
let throttle = null;
const t = own.indexOf('--throttle');
if (t >= 0) throttle = {kbits: Number(own[t + 1]), latency: Number(own[t + 2])};
const [browser, ...flags] = dashes < 0 ? [] : argv.slice(dashes + 1);
if (!url || !out || !browser || (throttle && !(throttle.kbits > 0 && throttle.latency >= 0))) {
  console.error('usage: node first_visit.js URL OUT.json [--throttle KBITS LATENCY_MS] -- CHROMIUM [FLAGS...]');
  process.exit(2);
}
const kWidth = 844, kHeight = 390, kRatio = 3;
const kTimeoutMs = 240000;
// After the first frame: what the service worker still fetches is counted too.
const kQuietMs = 3000;

function fail(why) {
  console.error('first_visit: ' + why);
  process.exit(1);
}

const chrome = spawn(browser, [...flags, '--remote-debugging-port=0', `--window-size=${kWidth},${kHeight}`,
                               'about:blank'], {stdio: ['ignore', 'ignore', 'pipe']});
const timer = setTimeout(() => {
  chrome.kill('SIGKILL');
  fail(`no first frame within ${kTimeoutMs / 1000} s`);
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
chrome.on('exit', (code) => { if (!chrome.done) fail(`Chromium ended (${code}) early:\n${log.slice(-2000)}`); });

async function drive(port) {
  const version = await getJson(port, '/json/version');
  const handlers = [];
  const {ws, send} = await connect(version.webSocketDebuggerUrl, (msg) => { for (const h of handlers) h(msg); });

  // Requests by session: the page's, and those of any worker it starts.
  const sessions = new Map();  // sessionId -> "page" | "worker"
  const requests = new Map();  // sessionId + requestId -> url
  const files = [];
  let lastNetwork = Date.now();
  const conditions = throttle ? {offline: false, latency: throttle.latency,
                                 downloadThroughput: throttle.kbits * 1000 / 8,
                                 uploadThroughput: throttle.kbits * 1000 / 8} : null;
  const prepare = async (sessionId) => {
    await send('Network.enable', {}, sessionId);
    await send('Network.setCacheDisabled', {cacheDisabled: false}, sessionId);
    if (conditions) await send('Network.emulateNetworkConditions', conditions, sessionId);
  };
  handlers.push((msg) => {
    const key = (msg.sessionId || '') + ' ' + ((msg.params && msg.params.requestId) || '');
    if (msg.method === 'Target.attachedToTarget') {
      const info = msg.params.targetInfo;
      sessions.set(msg.params.sessionId, info.type === 'page' ? 'page' : 'worker');
      const session = msg.params.sessionId;
      prepare(session).then(() => send('Target.setAutoAttach',
                                       {autoAttach: true, waitForDebuggerOnStart: true, flatten: true}, session))
        .then(() => send('Runtime.runIfWaitingForDebugger', {}, session)).catch(() => {});
    } else if (msg.method === 'Network.requestWillBeSent') {
      requests.set(key, msg.params.request.url);
      lastNetwork = Date.now();
    } else if (msg.method === 'Network.loadingFinished') {
      const at = requests.get(key);
      if (at === undefined || at.startsWith('data:')) return;
      files.push({url: at, bytes: msg.params.encodedDataLength, by: sessions.get(msg.sessionId) || 'page'});
      lastNetwork = Date.now();
    }
  });

  const {targetId} = await send('Target.createTarget', {url: 'about:blank'});
  const {sessionId: page} = await send('Target.attachToTarget', {targetId, flatten: true});
  sessions.set(page, 'page');
  await prepare(page);
  await send('Target.setAutoAttach', {autoAttach: true, waitForDebuggerOnStart: false, flatten: true}, page);
  await send('Page.enable', {}, page);
  await send('Emulation.setDeviceMetricsOverride',
             {width: kWidth, height: kHeight, deviceScaleFactor: kRatio, mobile: true}, page);
  await send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5}, page);
  const evaluate = async (expression) => {
    const r = await send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true}, page);
    if (r.exceptionDetails) throw new Error(expression + ': ' + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  };
  const started = Date.now();
  await send('Page.navigate', {url}, page);
  let firstFrameMs = null;
  let wallFirstFrameMs = null;
  for (;;) {
    firstFrameMs = await evaluate('window.brunt && window.brunt.firstFrameMs').catch(() => null);
    if (firstFrameMs !== null && firstFrameMs !== undefined) break;
    const status = await evaluate('window.brunt ? window.brunt.status : null').catch(() => null);
    if (status !== null && status !== undefined) throw new Error('the page ended with status ' + status + ' before a frame');
    await new Promise((r) => setTimeout(r, 50));
  }
  wallFirstFrameMs = Date.now() - started;
  const seen = JSON.parse(await evaluate(`JSON.stringify({canvas: [document.getElementById('canvas').width,
      document.getElementById('canvas').height], packages: window.bruntData ? window.bruntData.packages : null})`));
  // What the service worker fetches once the page runs (its precache) also came over the network.
  while (Date.now() - lastNetwork < kQuietMs) await new Promise((r) => setTimeout(r, 200));
  const sum = (by) => files.filter((f) => f.by === by).reduce((a, f) => a + f.bytes, 0);
  fs.writeFileSync(out, JSON.stringify({firstFrameMs, wallFirstFrameMs, files, pageBytes: sum('page'),
                                        workerBytes: sum('worker'), canvas: seen.canvas, packages: seen.packages},
                                       null, 1));
  chrome.done = true;
  clearTimeout(timer);
  ws.close();
  chrome.kill('SIGTERM');
}
