// Which pictures this device downloads, and how many pixels it draws.
//
// The game's content is 512 x 384 units, drawn at the scale that fits the drawable. The
// engine takes the "-x2" pictures from a scale of 1.4 on (plain images) and from 1 / 0.7 on
// (sheets and frame lists). The data comes in three packages (pack_data.py):
//   brunt-data-common  every device
//   brunt-data-x2      the "-x2" pictures: a device whose drawable is at a scale of 1 / 0.7
//                      or more, where both of the engine's rules take them
//   brunt-data-plain   the plain pictures: every other device
// each as NAME.js (its loader) and NAME.data. The choice is made once, from the size the
// page shows at and the screen's pixel ratio.
//
// The drawable follows the choice. It is never larger than the double art serves (a scale
// of 2, or the page's own size in CSS pixels when that is larger), so a 3x phone draws no
// more pixels than the art has. With the double art it never falls below 1 / 0.7, so no
// plain picture is asked for; with the plain art it stays below 1.4 until the double art
// has been fetched as well (the page grew: a rotation, a larger window).
//
// SDL reads the ratio from window.devicePixelRatio at the start and at every resize: this
// script answers with the capped one (bruntData.screenRatio() gives the screen's own).
//
//   bruntData.packages   the names loaded or being loaded, in order
//   bruntData.loaded()   the names whose files are in the page
//   bruntData.choose(cssWidth, cssHeight, ratio)  the package a device of that shape takes
(function() {
  'use strict';
  var kContentWidth = 512, kContentHeight = 384;
  var kArtScale = 2;            // the double art: 2 pixels a content unit
  var kX2Sheets = 1 / 0.7;      // both rules take "-x2" files above this scale
  var kPlainImages = 1.4;       // plain images take their own files below this scale
  var kMargin = 0.005;          // the drawable is whole pixels: keep clear of the edges

  var own = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
            Object.getOwnPropertyDescriptor(Object.getPrototypeOf(window), 'devicePixelRatio');
  function screenRatio() {
    var r = own && own.get ? own.get.call(window) : 1;
    return r > 0 ? r : 1;
  }
  // CSS pixels per content unit in a page of that size.
  function cssScale(width, height) { return Math.min(width / kContentWidth, height / kContentHeight); }
  function drawnScale(width, height, ratio) {
    var s = cssScale(width, height);
    return Math.min(s * ratio, Math.max(kArtScale, s));
  }
  function choose(width, height, ratio) {
    return drawnScale(width, height, ratio) > kX2Sheets + kMargin ? 'brunt-data-x2' : 'brunt-data-plain';
  }

  var packages = ['brunt-data-common', choose(innerWidth, innerHeight, screenRatio())];
  function loaded() {
    return packages.filter(function(name) {
      try {
        return typeof FS !== 'undefined' && FS.analyzePath('/brunt-data/' + name.replace('brunt-data-', '')).exists;
      } catch (e) {
        return false;
      }
    });
  }
  function has(name) { return loaded().indexOf(name) >= 0; }

  // The ratio SDL sizes the canvas with.
  function ratio() {
    var s = cssScale(innerWidth, innerHeight);
    if (!(s > 0)) return screenRatio();
    var scale = drawnScale(innerWidth, innerHeight, screenRatio());
    if (packages[1] === 'brunt-data-x2') {
      scale = Math.max(scale, kX2Sheets + kMargin);
    } else if (!has('brunt-data-x2')) {
      scale = Math.min(scale, kPlainImages - kMargin);
    }
    return scale / s;
  }
  Object.defineProperty(window, 'devicePixelRatio', {get: ratio, configurable: true});

  // The loaders may run before or after the game's script: until each has run, the game
  // waits (a loader hands its files over through Module.preRun, which the runtime reads
  // again whenever a dependency it waited for is done).
  var pending = 0, holding = false;
  function load(name) {
    var script = document.createElement('script');
    script.src = name + '.js';
    script.async = false;
    ++pending;
    script.onload = function() {
      if (--pending === 0 && holding) {
        holding = false;
        Module.removeRunDependency('brunt-data-loaders');
      }
    };
    script.onerror = function() { console.error('web: cannot load ' + name + '.js'); };
    document.head.appendChild(script);
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    if (pending > 0 && !holding) {
      holding = true;
      Module.addRunDependency('brunt-data-loaders');
    }
  });
  packages.forEach(load);

  // A page grown past what the plain pictures serve fetches the double ones; once they are
  // in, the drawable may grow (a resize makes SDL read the ratio again).
  var waiting = null;
  window.addEventListener('resize', function() {
    if (packages.indexOf('brunt-data-x2') >= 0) return;
    if (choose(innerWidth, innerHeight, screenRatio()) !== 'brunt-data-x2') return;
    packages.push('brunt-data-x2');
    load('brunt-data-x2');
    waiting = setInterval(function() {
      if (!has('brunt-data-x2')) return;
      clearInterval(waiting);
      console.log('web: the double-size pictures are in');
      window.dispatchEvent(new Event('resize'));
    }, 250);
  });

  window.bruntData = {packages: packages, loaded: loaded, choose: choose, screenRatio: screenRatio};
})();
