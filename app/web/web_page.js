// The page's side of the-brunt (linked in with --pre-js).
//
// The URL's parameters are the command line: ?seed=7&start=route66&frames=600&trace=hero.y
// becomes --seed 7 --start route66 --frames 600 --trace hero.y, a parameter without a value
// is a flag (?list-probes), and `input` carries the text of an input script itself (one
// event a line, as in a file). A trace goes to /trace.csv unless trace-out says otherwise.
//
// When the program ends (the last of --frames, or an error) window.brunt tells it:
//   brunt.status       the exit status (null while it runs)
//   brunt.trace()      the text of the trace file
//   brunt.done         a promise of the status
//   brunt.frameMs      the time each frame took to compute and draw, in milliseconds
//   brunt.firstFrameMs the page's age when the first frame was done
//   brunt.animationFrameMs the time between the browser's animation frames meanwhile
//   brunt.probe(NAME)  a probe of the running game, as a trace writes it
//   brunt.audioState() the sound's state ('suspended' until a gesture let it run)
//   brunt.storageRefusals how many copies of the save the browser's storage refused
// and the page copies the trace and a short report into <pre id="brunt-trace"> and
// <pre id="brunt-report">, for a headless browser that can only dump the page.
//
// The save lives in the browser's persistent storage (IndexedDB), mounted at /save. The
// store writes a save as on the desktop (a new copy, flushed, then renamed over the old one,
// the previous kept as .bak) and ends with an fsync of its folder; here that fsync copies
// the folder into IndexedDB.

var bruntResolve;
var brunt = {
  status: null,
  traceFile: '/trace.csv',
  frameMs: [],
  firstFrameMs: null,
  running: false,
  animationFrameMs: [],
  storageRefusals: 0,
  done: new Promise(function(resolve) { bruntResolve = resolve; }),
  trace: function() {
    try {
      return FS.readFile(brunt.traceFile, {encoding: 'utf8'});
    } catch (e) {
      return '';
    }
  },
};
if (typeof window !== 'undefined') window.brunt = brunt;

// The last lines the program wrote to its error stream: a start that fails shows them in
// the page instead of leaving it black.
var bruntErrors = [];
(function() {
  var printErr = Module['printErr'] || function(text) { console.warn(text); };
  Module['printErr'] = function(text) {
    // The log's information lines say nothing of a failure.
    if (!/^\[(info|debug)\]/.test(text)) {
      bruntErrors.push(text);
      if (bruntErrors.length > 6) bruntErrors.shift();
    }
    printErr(text);
  };
})();

function median(values) {
  if (!values.length) return 0;
  var sorted = values.slice().sort(function(a, b) { return a - b; });
  return sorted[Math.floor(sorted.length / 2)];
}

function bruntShowFailure(what) {
  if (typeof document === 'undefined') return;
  var line = document.getElementById('status');
  if (!line) return;
  line.textContent = what + (bruntErrors.length ? '\n\n' + bruntErrors.join('\n') : '');
  line.classList.add('failed');
  var loading = document.getElementById('loading');
  if (loading) loading.classList.add('done');
  line.style.display = 'block';
}

// The answer of a storage operation that must come, once: an exception, an aborted
// transaction or no answer within kStorageTimeoutMs is an error like any other, so the
// sync flag is always cleared.
var kStorageTimeoutMs = 15000;
function once(operation, callback) {
  var answered = false;
  var timer = setTimeout(function() { answer(new Error('the browser storage did not answer')); }, kStorageTimeoutMs);
  function answer(err) {
    if (answered) return;
    answered = true;
    clearTimeout(timer);
    callback(err || null);
  }
  try {
    operation(answer);
  } catch (e) {
    answer(e);
  }
}

// Copies what changed in the save folder since the last copy into IndexedDB, in the
// layout the page reads back at its start (IDBFS's: one entry a path). Unlike FS.syncfs it
// always answers: a quota exceeded aborts the transaction, which is reported.
function copyToStorage(mount, callback) {
  once(function(answer) {
    IDBFS.getLocalSet(mount, function(err, local) {
      if (err) return answer(err);
      IDBFS.getRemoteSet(mount, function(err, remote) {
        if (err) return answer(err);
        try {
          var changed = Object.keys(local.entries).filter(function(path) {
            var there = remote.entries[path];
            return !there || there.timestamp.getTime() !== local.entries[path].timestamp.getTime();
          });
          var gone = Object.keys(remote.entries).filter(function(path) { return !local.entries[path]; });
          if (!changed.length && !gone.length) return answer(null);
          var transaction = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          transaction.oncomplete = function() { answer(null); };
          transaction.onabort = function() { answer(transaction.error || new Error('the write was aborted')); };
          // Folders before the files in them; files before the folders they leave.
          changed.sort().forEach(function(path) {
            IDBFS.loadLocalEntry(path, function(err, entry) {
              if (err) throw err;
              store.put(entry, path);
            });
          });
          gone.sort().reverse().forEach(function(path) { store.delete(path); });
        } catch (e) {
          try {
            if (transaction) transaction.abort();
          } catch (ignored) {
          }
          answer(e);
        }
      });
    });
  }, callback);
}

// The words of the save notice for a refusal of the browser's storage.
function describeStorageError(err) {
  var name = (err && err.name) || '';
  if (name === 'QuotaExceededError') return 'the browser storage is full';
  if (name === 'SecurityError' || name === 'InvalidStateError' || name === 'UnknownError')
    return 'the browser does not allow storage here';
  var text = String((err && err.message) || err || 'unknown error');
  return text.replace(/[\r\n]+/g, ' ');
}

// Tells the game (its save notice, as for a save the disk refused) and the console.
function storageRefused(err) {
  var why = describeStorageError(err);
  console.error('web: the save could not be written to the browser storage: ' + why + ' (' + err + ')');
  brunt.storageRefusals++;
  // Before the game runs there is no save to tell about: the boot's own save comes next.
  if (brunt.running) ccall('brunt_storage_refused', null, ['string'], [why]);
}

(function() {
  var params = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var args = [];
  var input = null;
  params.forEach(function(value, key) {
    if (key === 'input') {
      input = value;
      args.push('--input', '/input.txt');
      return;
    }
    if (key === 'trace-out') brunt.traceFile = value;
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  if (params.has('trace') && !params.has('trace-out')) args.push('--trace-out', brunt.traceFile);
  Module['arguments'] = args;

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    if (input !== null) FS.writeFile('/input.txt', input);

    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    var mount = FS.lookupPath('/save').node.mount;
    var syncing = false;
    var again = false;
    var askedToPersist = false;
    function flush() {
      if (syncing) {
        again = true;
        return;
      }
      syncing = true;
      // Once, at the first save: the browser may then keep the save when space runs low.
      if (!askedToPersist && typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist) {
        askedToPersist = true;
        navigator.storage.persist().then(function(granted) {
          console.log('web: persistent storage ' + (granted ? 'granted' : 'not granted'));
        }, function() {});
      }
      copyToStorage(mount, function(err) {
        syncing = false;
        if (err) storageRefused(err);
        if (again) {
          again = false;
          flush();
        }
      });
    }
    // A save's last step is the fsync of its folder, after the new copy took the old one's
    // name: only then is the folder whole. (Every folder of the in-memory file system
    // shares this table.)
    MEMFS.ops_table.dir.stream.fsync = function(stream) {
      if (stream.node.mount.type === IDBFS) flush();
      return 0;
    };
    // A storage that never answers (or answers with an error) still lets the game start,
    // with no save: it says so.
    addRunDependency('brunt-save');
    once(function(done) { FS.syncfs(true, done); }, function(err) {
      if (err) {
        console.error('the save could not be read from the browser storage: ' + describeStorageError(err));
        storageRefused(err);
      }
      removeRunDependency('brunt-save');
    });
  });

  // Browsers let sound start only in answer to a gesture, and count a touch only at its end:
  // every touchend, pointerup, click and key asks again, until the audio runs (and again
  // should the browser suspend it later).
  if (typeof document !== 'undefined') {
    var resumeAudio = function() {
      var context = Module['SDL2'] && Module['SDL2'].audioContext;
      if (context && context.state !== 'running' && context.state !== 'closed') {
        context.resume().then(function() { console.log('web: sound on (' + context.state + ')'); }, function() {});
      }
    };
    ['touchend', 'pointerup', 'click', 'keydown'].forEach(function(e) { document.addEventListener(e, resumeAudio, true); });
  }
  // A lost WebGL context is given back only to a page that asks (preventDefault); the game
  // pauses meanwhile and makes its textures again once it is back (web_backend.cpp).
  if (typeof document !== 'undefined' && Module['canvas']) {
    Module['canvas'].addEventListener('webglcontextlost', function(e) {
      e.preventDefault();
      Module['bruntContextState'] = 1;
      console.warn('web: WebGL context lost');
    }, false);
    Module['canvas'].addEventListener('webglcontextrestored', function() {
      Module['bruntContextState'] = 2;
      console.log('web: WebGL context restored');
    }, false);
  }
  brunt.probe = function(name) { return brunt.running ? ccall('brunt_probe', 'string', ['string'], [name]) : ''; };
  brunt.audioState = function() {
    var context = Module['SDL2'] && Module['SDL2'].audioContext;
    return context ? context.state : 'none';
  };

  // The first and the last frame are also told on the console, where a headless browser
  // stamps them with the real time (its own clock stands still while the page computes).
  Module['bruntFrameDone'] = function(ms) {
    if (brunt.firstFrameMs === null) {
      brunt.firstFrameMs = performance.now();
      console.log('web: frame 1');
      watchAnimationFrames();
    }
    brunt.frameMs.push(ms);
  };

  // The frames as the browser shows them: the time between two animation frames, from the
  // game's first frame to its last (the game's own work is frameMs).
  function watchAnimationFrames() {
    if (typeof requestAnimationFrame !== 'function') return;
    var last = null;
    function tick(now) {
      if (last !== null) brunt.animationFrameMs.push(now - last);
      last = now;
      if (brunt.status === null) requestAnimationFrame(tick);
    }
    requestAnimationFrame(tick);
  }

  Module['bruntStarted'] = function() { brunt.running = true; };

  Module['bruntFinished'] = function(status) {
    brunt.running = false;
    brunt.status = status;
    if (status !== 0) bruntShowFailure(brunt.firstFrameMs === null ? 'The game could not start (status ' + status + ').'
                                                                    : 'The game stopped (status ' + status + ').');
    if (brunt.frameMs.length > 1) console.log('web: frame ' + brunt.frameMs.length);
    if (typeof document !== 'undefined') {
      var trace = document.getElementById('brunt-trace');
      if (trace) trace.textContent = brunt.trace();
      var report = document.getElementById('brunt-report');
      if (report) {
        var sorted = brunt.frameMs.slice().sort(function(a, b) { return a - b; });
        var at = function(q) { return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] : 0; };
        var sum = sorted.reduce(function(a, b) { return a + b; }, 0);
        report.textContent = JSON.stringify({
          status: status,
          frames: sorted.length,
          firstFrameMs: brunt.firstFrameMs,
          frameMsMean: sorted.length ? sum / sorted.length : 0,
          frameMsMedian: at(0.5),
          frameMsP95: at(0.95),
          frameMsMax: sorted.length ? sorted[sorted.length - 1] : 0,
          animationFrames: brunt.animationFrameMs.length,
          animationFrameMsMedian: median(brunt.animationFrameMs),
        });
      }
    }
    bruntResolve(status);
  };
})();
