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
    var syncing = false;
    var again = false;
    function flush() {
      if (syncing) {
        again = true;
        return;
      }
      syncing = true;
      FS.syncfs(false, function(err) {
        syncing = false;
        if (err) console.error('the save could not be written to the browser storage: ' + err);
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
    addRunDependency('brunt-save');
    FS.syncfs(true, function(err) {
      if (err) console.error('the save could not be read from the browser storage: ' + err);
      removeRunDependency('brunt-save');
    });
  });

  // The first and the last frame are also told on the console, where a headless browser
  // stamps them with the real time (its own clock stands still while the page computes).
  Module['bruntFrameDone'] = function(ms) {
    if (brunt.firstFrameMs === null) {
      brunt.firstFrameMs = performance.now();
      console.log('web: frame 1');
    }
    brunt.frameMs.push(ms);
  };

  Module['bruntFinished'] = function(status) {
    brunt.status = status;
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
        });
      }
    }
    bruntResolve(status);
  };
})();
