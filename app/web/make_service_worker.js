// Writes the page's service worker (sw.js) into the site, with Workbox, at build time:
//
//   node make_service_worker.js SITE_DIR [RUNTIME_FILE...]
//
// Everything the page needs to start offline is precached under its content hash: the page,
// its script and wasm, the manifest and icons, and the data packages, except the RUNTIME
// files (a data package only some devices fetch), which are cached as the page first asks
// for them. A new build is a new list of hashes: the new worker fetches what changed, the
// old precache goes on activation, and the worker waits for the old build's pages to close
// before it takes over, so a page never gets its files from two builds.
'use strict';
const path = require('path');
const fs = require('fs');
const crypto = require('crypto');
const {generateSW, getManifest} = require('workbox-build');

const [site, ...listed] = process.argv.slice(2);
const runtime = listed.filter((name) => name !== '');
if (!site || !fs.existsSync(path.join(site, 'index.html'))) {
  console.error('usage: node make_service_worker.js SITE_DIR [RUNTIME_FILE...] (SITE_DIR holds index.html)');
  process.exit(2);
}

// The build's name: the hash of what it serves, so the runtime cache is one build's too.
const hash = crypto.createHash('sha256');
for (const name of fs.readdirSync(site).sort()) {
  const file = path.join(site, name);
  if (name === 'sw.js' || name === 'precache.json' || name.startsWith('workbox-') || !fs.statSync(file).isFile()) continue;
  hash.update(name).update(fs.readFileSync(file));
}
const build = hash.digest('hex').slice(0, 12);

const files = {
  globDirectory: site,
  // The data packages are each a loader script and its .data (data_packages.js picks them).
  // Only the packages' own names: a site folder a build wrote over may still hold data files
  // of an earlier layout (one index.data of 32 MB), which no page of this build fetches.
  globPatterns: ['index.html', 'index.js', 'index.wasm', 'data_packages.js', 'brunt-data-*.js', 'brunt-data-*.data',
                 'manifest.webmanifest', 'icons/*.png'],
  globIgnores: [...runtime],
  // The data packages are large; the budget of the whole page is watched elsewhere.
  maximumFileSizeToCacheInBytes: 256 * 1024 * 1024,
};

// What the worker precaches, for the page: on a first visit the page has fetched all of it
// already, and puts it in the worker's caches from the browser's own cache before it
// registers the worker, so nothing is downloaded twice (the worker's install takes what is
// in its cache as done).
getManifest(files).then(({manifestEntries}) => {
  fs.writeFileSync(path.join(site, 'precache.json'), JSON.stringify({
    precache: 'the-brunt-precache-v2-',  // + the worker's scope
    runtime: 'the-brunt-runtime-' + build,
    firstUse: runtime,
    entries: manifestEntries.map(({url, revision}) => ({url, revision})),
  }) + '\n');
}).then(() => generateSW({
  ...files,
  swDest: path.join(site, 'sw.js'),
  // The page's parameters are its command line: every query is the same page.
  ignoreURLParametersMatching: [/.*/],
  navigateFallback: 'index.html',
  cleanupOutdatedCaches: true,
  skipWaiting: false,
  clientsClaim: false,
  cacheId: 'the-brunt',
  inlineWorkboxRuntime: true,
  sourcemap: false,
  mode: 'production',
  runtimeCaching: runtime.map((name) => ({
    urlPattern: new RegExp('/' + name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '$'),
    handler: 'CacheFirst',
    options: {cacheName: 'the-brunt-runtime-' + build},
  })),
})).then(({count, size, warnings}) => {
  for (const w of warnings) console.warn('service worker: ' + w);
  // The runtime cache of an older build goes when this build's worker takes over; the page
  // tells which of the first-use files its device takes ({type: 'brunt-cache', urls}), so
  // they are there offline even when the first visit fetched them before the worker ran.
  const cleanup = `
const bruntRuntime = 'the-brunt-runtime-${build}';
const bruntFirstUse = ${JSON.stringify(runtime)};
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((n) => n.startsWith('the-brunt-runtime-') && n !== bruntRuntime)
    .map((n) => caches.delete(n)))));
});
self.addEventListener('message', (event) => {
  const data = event.data || {};
  if (data.type !== 'brunt-cache' || !Array.isArray(data.urls)) return;
  const wanted = data.urls.filter((u) => bruntFirstUse.includes(new URL(u, self.registration.scope).pathname.split('/').pop()));
  event.waitUntil(caches.open(bruntRuntime).then((cache) => Promise.all(wanted.map((u) =>
    cache.match(u).then((hit) => hit || cache.add(u))))));
});
`;
  fs.appendFileSync(path.join(site, 'sw.js'), cleanup);
  console.log(`service worker: build ${build}, ${count} files precached (${size} bytes), ${runtime.length} at first use`);
}).catch((e) => {
  console.error('service worker: ' + (e && e.stack || e));
  process.exit(1);
});
