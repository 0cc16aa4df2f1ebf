// The page as a phone player meets it, in headless Chromium through its DevTools protocol:
// phone emulation (844 x 390 at a device pixel ratio of 3, touch only) and no autoplay
// override. Each case prints "phone: NAME: ..." or "phone: NAME FAILED: why".
//
//   node phone_check.js BASE_URL WORK_DIR SHOTS_DIR -- CHROMIUM [FLAGS...]
//
// Exits 1 when a case fails.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const path = require('path');
const {getJson, connect} = require('./protocol');

const [base, work, shots, dashes, browser, ...flags] = process.argv.slice(2);
if (!base || !work || !shots || dashes !== '--' || !browser) {
  console.error('usage: node phone_check.js BASE_URL WORK_DIR SHOTS_DIR -- CHROMIUM [FLAGS...]');
  process.exit(2);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const kPhone = {width: 844, height: 390, deviceScaleFactor: 3, mobile: true,
                screenOrientation: {type: 'landscapePrimary', angle: 90}};
const kUpright = {width: 390, height: 844, deviceScaleFactor: 3, mobile: true,
                  screenOrientation: {type: 'portraitPrimary', angle: 0}};

// Every browser started, so a failed case leaves none behind on its profile.
const started = new Set();

// A browser on a profile folder (kept between launches: two visits share it).
async function launch(profile, extra = []) {
  const chrome = spawn(browser, [...flags, ...extra, `--user-data-dir=${profile}`, '--remote-debugging-port=0',
                                 '--window-size=844,390', 'about:blank'], {stdio: ['ignore', 'ignore', 'pipe']});
  started.add(chrome);
  chrome.on('exit', () => started.delete(chrome));
  let log = '';
  const port = await new Promise((resolve, reject) => {
    const t = setTimeout(() => reject(new Error('Chromium did not start')), 30000);
    chrome.stderr.on('data', (chunk) => {
      log += chunk;
      const m = /DevTools listening on ws:\/\/[^:]+:(\d+)\//.exec(log);
      if (m) { clearTimeout(t); resolve(Number(m[1])); }
    });
    chrome.on('exit', (code) => reject(new Error(`Chromium ended (${code}): ${log.slice(-800)}`)));
  });
  let page;
  for (let i = 0; i < 50 && !page; i++) {
    page = (await getJson(port, '/json/list')).find((t) => t.type === 'page');
    if (!page) await sleep(100);
  }
  const console_ = [];
  const {ws, send} = await connect(page.webSocketDebuggerUrl, (msg) => {
    if (msg.method === 'Runtime.consoleAPICalled') console_.push(msg.params.args.map((a) => a.value).join(' '));
  });
  const evaluate = async (expression) => {
    const r = await send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (r.exceptionDetails) throw new Error(expression.slice(0, 80) + ': ' + JSON.stringify(r.exceptionDetails).slice(0, 400));
    return r.result.value;
  };
  const until = async (expression, ms, what) => {
    const end = Date.now() + ms;
    for (;;) {
      let v = false;
      try { v = await evaluate(expression); } catch (e) { /* the page is loading */ }
      if (v) return v;
      if (Date.now() > end) throw new Error(`${what} not within ${ms / 1000} s`);
      await sleep(100);
    }
  };
  await send('Page.enable');
  await send('Runtime.enable');
  await send('Network.enable');
  const b = {
    send, evaluate, until, console: console_,
    async phone(metrics = kPhone) {
      await send('Emulation.setDeviceMetricsOverride', metrics);
      await send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    },
    async open(query) {
      await send('Page.navigate', {url: base + 'index.html' + (query ? '?' + query : '')});
      await until('typeof window.brunt === "object"', 30000, 'the page script');
    },
    async firstFrame() { await until('brunt.firstFrameMs !== null || brunt.status !== null', 120000, 'the first frame'); },
    async done() { return until('brunt.status !== null && String(brunt.status)', 120000, 'the end of the frames'); },
    async tap(x, y) {
      await send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
      await sleep(60);
      await send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    },
    async shot(name) {
      const r = await send('Page.captureScreenshot', {format: 'png'});
      const file = path.join(shots, 'phone_' + name + '.png');
      fs.writeFileSync(file, Buffer.from(r.data, 'base64'));
      return file;
    },
    async close() {
      ws.close();
      chrome.kill('SIGTERM');
      await new Promise((r) => { if (chrome.exitCode !== null) r(); else chrome.on('exit', r); });
    },
  };
  return b;
}

// The shot is a picture, not one flat colour (page_check.py reads the PNG).
function blankness(file) {
  const r = require('child_process').spawnSync('python3', [path.join(__dirname, 'page_check.py'), '--picture', file],
                                                {encoding: 'utf8'});
  return (r.stdout || '').trim() || (r.status !== 0 ? 'the picture check failed: ' + r.stderr : '');
}

const input = (lines) => encodeURIComponent(lines.join('\n'));
const query = (q) => Object.entries(q).map(([k, v]) => k + (v === '' ? '' : '=' + (k === 'input' ? v : encodeURIComponent(v)))).join('&');
const profile = (name) => fs.mkdtempSync(path.join(work, 'phone-' + name + '.'));
const failures = [];
function check(cond, why) { if (!cond) throw new Error(why); }

// The save as it is in the browser's persistent storage (IDBFS's database of /save).
const kStored = `new Promise((resolve) => {
  const open = indexedDB.open('/save');
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const db = open.result;
    if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
    const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/save/the-brunt/gameData.json');
    get.onsuccess = () => resolve(get.result ? {mode: get.result.mode, text: new TextDecoder().decode(get.result.contents)} : null);
    get.onerror = () => resolve(null);
  };
})`;

const cases = {
  // The first visit turns the volume down twice, and leaves the save as earlier builds wrote
  // it (mode 0); the second, a new browser on the same profile, starts and finds it.
  async two_visits(shared) {
    let b = await launch(shared.profile);
    await b.phone();
    await b.open(query({start: 'option', frames: '90', input: input(['20 tap moin', '40 tap moin'])}));
    check(await b.done() === '0', 'the first visit ended with status ' + await b.evaluate('brunt.status'));
    await b.until('navigator.serviceWorker.ready.then(() => true)', 60000, 'the service worker');
    await b.until(`caches.keys().then((k) => Promise.all(k.map((n) => caches.open(n).then((c) => c.keys()))))
                     .then((all) => all.flat().some((r) => /index\\.wasm/.test(r.url)))`, 120000, 'the precache');
    // The phone's picture package is kept, the other one is not fetched.
    await b.until(`caches.keys().then((k) => Promise.all(k.map((n) => caches.open(n).then((c) => c.keys()))))
                     .then((all) => all.flat().some((r) => /brunt-data-x2\\.data/.test(r.url)))`, 120000,
                  'the double-size picture package in the cache');
    const plain = await b.evaluate(`caches.keys().then((k) => Promise.all(k.map((n) => caches.open(n).then((c) => c.keys()))))
                     .then((all) => all.flat().filter((r) => /brunt-data-plain/.test(r.url)).map((r) => r.url))`);
    check(plain.length === 0, 'a phone of ratio 3 cached the plain pictures too: ' + plain.join(' '));
    await b.until(`${kStored}.then((s) => s && /"volume":\\s*0\\.8/.test(s.text))`, 20000, 'the turned down volume in storage');
    // As an earlier build left it: no permission bits at all.
    await b.evaluate(`new Promise((resolve) => {
      const open = indexedDB.open('/save');
      open.onsuccess = () => {
        const store = open.result.transaction(['FILE_DATA'], 'readwrite').objectStore('FILE_DATA');
        const get = store.get('/save/the-brunt/gameData.json');
        get.onsuccess = () => { const e = get.result; e.mode = 0o100000; store.put(e, '/save/the-brunt/gameData.json').onsuccess = () => resolve(true); };
      };
    })`);
    await b.close();
    b = await launch(shared.profile);
    await b.phone();
    await b.open(query({start: 'option', frames: '30', trace: 'data.volume,volumeTenths'}));
    const status = await b.done();
    const trace = await b.evaluate('brunt.trace()');
    const shot = await b.shot('second_visit');
    const failed = await b.evaluate('document.getElementById("status").textContent');
    await b.close();
    check(status === '0', `the second visit ended with status ${status}: ${failed}`);
    const last = trace.trim().split('\n').pop();
    check(/,0\.8,8$/.test(last), 'the second visit does not have the first one\'s volume (trace ends "' + last + '")');
    const blank = blankness(shot);
    check(!blank, 'the second visit: ' + blank);
    return 'the second visit started on the first one\'s save (left with mode 0) and shows the game';
  },

  // A start that fails says why in the page instead of leaving it black.
  async failed_start() {
    const b = await launch(profile('failed'));
    await b.phone();
    await b.open(query({start: 'nosuchscene'}));
    const status = await b.done();
    const shown = await b.evaluate(`(() => { const s = document.getElementById('status');
                                             return getComputedStyle(s).display !== 'none' && s.textContent; })()`);
    await b.shot('failed_start');
    await b.close();
    check(status !== '0', 'a start on a scene that does not exist ended with status 0');
    check(shown && /nosuchscene/.test(shown), 'the page does not say why the start failed: "' + shown + '"');
    return 'the page shows "' + shown.replace(/\s+/g, ' ').slice(0, 120) + '"';
  },

  // Offline after the first visit: the service worker serves the page and its data.
  async offline_reload(shared) {
    const b = await launch(shared.profile);
    await b.phone();
    await b.send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    await b.open(query({start: 'title', frames: '30'}));
    const status = await b.done();
    const controlled = await b.evaluate('!!navigator.serviceWorker.controller');
    const shot = await b.shot('offline');
    await b.close();
    check(controlled, 'the offline page is not served by the service worker');
    check(status === '0', 'the offline page ended with status ' + status);
    const blank = blankness(shot);
    check(!blank, 'offline: ' + blank);
    return 'reached its first frame and its last offline, from the service worker';
  },

  async installable(shared) {
    const b = await launch(shared.profile);
    await b.phone();
    await b.open(query({start: 'title', frames: '30'}));
    await b.until('navigator.serviceWorker.ready.then(() => true)', 60000, 'the service worker');
    const errors = await b.send('Page.getInstallabilityErrors');
    const manifest = await b.send('Page.getAppManifest');
    await b.close();
    check(errors.installabilityErrors.length === 0, 'not installable: ' + JSON.stringify(errors.installabilityErrors));
    check(manifest.errors.length === 0, 'manifest errors: ' + JSON.stringify(manifest.errors));
    const parsed = JSON.parse(manifest.data);
    check(parsed.display === 'fullscreen' && parsed.orientation === 'landscape', 'manifest: ' + manifest.data.slice(0, 200));
    return `no installability error; the manifest (${manifest.url.replace(base, '')}) parses`;
  },

  // No autoplay override: the sound waits for a gesture, and one tap on the title starts it.
  async tap_starts_sound() {
    const b = await launch(profile('sound'));
    await b.phone();
    await b.open(query({start: 'title'}));
    await b.firstFrame();
    await b.until('brunt.audioState() !== "none"', 20000, 'the audio context');
    const before = await b.evaluate('brunt.audioState()');
    await b.tap(422, 195);
    let after;
    try {
      after = await b.until('brunt.audioState() === "running" && "running"', 5000, 'running sound');
    } catch (e) {
      after = await b.evaluate('brunt.audioState()');
    }
    await b.close();
    check(before === 'suspended', `the sound was ${before} before any tap: this browser shows nothing of the gesture rule`);
    check(after === 'running', 'after one tap the sound is ' + after);
    return 'suspended before, running after one tap';
  },

  // The storage refuses the first save's copy (full); the notice shows, the game plays on and
  // the next save reaches the storage.
  async quota_exceeded() {
    const b = await launch(profile('quota'));
    await b.phone();
    await b.send('Page.addScriptToEvaluateOnNewDocument', {source: `
      window.refuseStorage = true;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function(...args) {
        if (window.refuseStorage) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        return put.apply(this, args);
      };`});
    await b.open(query({start: 'option', frames: '240', trace: 'data.volume', input: input(['20 tap moin', '150 tap moin'])}));
    await b.until('brunt.storageRefusals >= 1', 60000, 'a refusal');
    await sleep(300);
    const shot = await b.shot('quota_notice');
    const notice = b.console.find((l) => /the save was not kept: the browser storage is full/.test(l));
    await b.evaluate('window.refuseStorage = false');
    const status = await b.done();
    const stored = await b.until(`${kStored}.then((s) => s && /"volume":\\s*0\\.8/.test(s.text) && s.text)`, 20000,
                                 'the later save in storage').catch((e) => String(e));
    const running = await b.evaluate('brunt.status');
    await b.close();
    check(notice, 'the game did not take the refusal as a failed save: ' + b.console.filter((l) => /save/.test(l)).join(' | '));
    check(status === '0', 'the page ended with status ' + status + ' ' + running);
    check(/"volume":\s*0\.8/.test(stored), 'the later save did not reach the storage: ' + stored);
    return 'notice shown (phone_quota_notice.png), the game played on, the later save is in storage';
  },

  async portrait_hint() {
    const b = await launch(profile('portrait'));
    await b.phone(kUpright);
    await b.open(query({start: 'route66', frames: '150', trace: 'isPlaying'}));
    const status = await b.done();
    const hint = await b.evaluate('getComputedStyle(document.getElementById("turn")).display');
    const trace = await b.evaluate('brunt.trace()');
    await b.shot('portrait');
    await b.close();
    check(status === '0', 'ended with status ' + status);
    check(hint === 'flex', 'the turn hint is ' + hint);
    const last = trace.trim().split('\n').pop();
    check(/,(false|0)$/.test(last), 'the run did not pause upright (trace ends "' + last + '")');
    return 'the turn hint shows and the run waits';
  },

  // The phone takes the WebGL context away in a run and gives it back: the run waits
  // meanwhile, then the picture is there again and the frames go on.
  async context_lost() {
    const b = await launch(profile('context'));
    await b.phone();
    await b.open(query({start: 'route66', frames: '3000'}));
    await b.until('brunt.frameMs.length > 60', 60000, '60 frames');
    const gl = `(() => { const c = document.getElementById('canvas');
                         return c.getContext('webgl2') || c.getContext('webgl'); })().getExtension('WEBGL_lose_context')`;
    // The extension is kept: a lost context hands out none.
    await b.evaluate('(window.loseContext = ' + gl + ').loseContext(), true');
    await b.until('Module.bruntContextState === 1', 5000, 'the page seeing the context lost');
    await sleep(1500);
    await b.evaluate('window.loseContext.restoreContext(), true');
    await b.until('Module.bruntContextState === 0 && !document.getElementById("canvas").getContext("webgl").isContextLost()',
                  10000, 'the context given back');
    const framesAtRestore = await b.evaluate('brunt.frameMs.length');
    await sleep(2000);
    const framesAfter = await b.evaluate('brunt.frameMs.length');
    const shot = await b.shot('context_restored');
    const remade = b.console.find((l) => /textures made again/.test(l));
    // The run waits on its pause; the play button in the middle takes it on again.
    const paused = await b.evaluate('brunt.probe("isPlaying")');
    await b.tap(422, 195);
    const playing = await b.until('brunt.probe("isPlaying") === "1" && "1"', 5000, 'the run going on')
      .catch(() => b.evaluate('brunt.probe("isPlaying") + " (scene " + brunt.probe("scene") + ", status " + brunt.status + ")"'));
    await b.close();
    check(paused === '0', 'the run did not wait while the context was lost (isPlaying ' + paused + ')');
    check(playing === '1', 'a tap after the restore did not take the run on (isPlaying ' + playing + ')');
    const missing = b.console.filter((l) => /picture (not found|unreadable)/.test(l));
    check(missing.length === 0, 'pictures are missing: ' + missing.slice(0, 3).join(' | '));
    check(remade, 'the game did not make its textures again: ' + b.console.filter((l) => /WebGL/.test(l)).join(' | '));
    check(framesAfter > framesAtRestore + 20, `the frames stopped after the restore (${framesAtRestore} then ${framesAfter})`);
    const blank = blankness(shot);
    check(!blank, 'after the restore: ' + blank);
    return `${remade.replace(/^.*web: /, '')}; the picture is back (phone_context_restored.png) and the frames go on`;
  },

  async no_webgl() {
    // The menu, whose wall fills the screen: the title is mostly black around its logo, too
    // plain for the blank-picture check to tell it from nothing drawn.
    const b = await launch(profile('nowebgl'), ['--disable-webgl']);
    await b.phone();
    await b.open(query({start: 'menu', frames: '60'}));
    const status = await b.done();
    const shot = await b.shot('no_webgl');
    await b.close();
    check(status === '0', 'ended with status ' + status + ': ' + b.console.slice(-3).join(' | '));
    check(b.console.some((l) => /software renderer/.test(l)), 'the log does not say it draws without WebGL');
    // The pictures of the device's own package, not their stand-ins.
    const missing = b.console.filter((l) => /picture (not found|unreadable)/.test(l));
    check(missing.length === 0, 'without WebGL pictures are missing: ' + missing.slice(0, 3).join(' | '));
    const blank = blankness(shot);
    check(!blank, 'without WebGL: ' + blank);
    return 'first frame and the game drawn by the software renderer, said in the log';
  },

  // Figures: a run in the phone emulation, the game's work and the browser's frame interval.
  async frame_figures() {
    const b = await launch(profile('figures'));
    await b.phone();
    await b.open(query({start: 'route66', frames: '450', input: input(['30 press btJump', '90 key Right'])}));
    // In the run (from frame 30 on), the screen is kept awake where the browser offers it.
    await b.until('brunt.frameMs.length > 150', 60000, '150 frames');
    const awake = await b.evaluate('navigator.wakeLock ? brunt.screenKeptAwake : "no Screen Wake Lock here"');
    const status = await b.done();
    const r = await b.evaluate('({work: brunt.frameMs, between: brunt.animationFrameMs})');
    await b.shot('run');
    await b.close();
    check(status === '0', 'ended with status ' + status);
    check(awake !== false, 'the screen is not kept awake during the run');
    const q = (a, f) => { const s = a.slice().sort((x, y) => x - y); return s.length ? s[Math.min(s.length - 1, Math.floor(f * s.length))] : NaN; };
    return `a Road 66 run at 844 x 390 x 3: the game's work ${q(r.work, 0.5).toFixed(2)} ms a frame (median, 95 % within ` +
      `${q(r.work, 0.95).toFixed(2)}), the browser's animation frames ${q(r.between, 0.5).toFixed(1)} ms apart ` +
      `(median, 95 % within ${q(r.between, 0.95).toFixed(1)}, ${r.between.length} intervals); screen kept awake: ${awake}`;
  },
};

(async () => {
  const shared = {profile: profile('visits')};
  const only = (process.env.BRUNT_PHONE_CASES || '').split(',').filter(Boolean);
  for (const [name, run] of Object.entries(cases)) {
    if (only.length && !only.includes(name)) continue;
    try {
      const said = await Promise.race([run(shared), sleep(300000).then(() => { throw new Error('no end within 300 s'); })]);
      console.log(`phone: ${name}: ${said}`);
    } catch (e) {
      failures.push(name);
      console.log(`phone: ${name} FAILED: ${e && e.message || e}`);
    }
    for (const chrome of started) {
      chrome.kill('SIGKILL');
      await new Promise((r) => { if (chrome.exitCode !== null || chrome.signalCode) r(); else chrome.on('exit', r); });
    }
  }
  process.exit(failures.length ? 1 : 0);
})();
