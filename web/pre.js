// The page's side of the game (before the game's own script runs): the command line from
// the URL query, the data directory on IndexedDB, and the first gesture that unlocks sound.

// ?seed=7&scene=Game&autopilot -> --seed 7 --scene Game --autopilot. Only what a player of the
// page may choose; anything else in the query is left to the page.
(function () {
  var allowed = ['seed', 'scene', 'autopilot', 'ads', 'native', 'scoreboard', 'frames', 'fps'];
  // A shared link must not send the player's name and scores to somebody else's board: a
  // score board named in the address is taken only on the page's own host.
  function ownHost(url) {
    try { return new URL(url).hostname === window.location.hostname; } catch (e) { return false; }
  }
  var args = [];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    if (allowed.indexOf(key) < 0) return;
    if (key === 'scoreboard' && !ownHost(value)) {
      console.error('--scoreboard: ' + value + ' is not on this page\'s host; the configured board is used');
      return;
    }
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;
})();

// SDL puts the game's data directory under /libsdl; there it lives on IndexedDB, read back
// before the game starts and written after every save (PersistFiles) and pause.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('plumora-data');
  FS.syncfs(true, function (error) {
    // A browser without IndexedDB (a private window of some) still plays, without keeping.
    if (error) console.error('storage: cannot read the saved game: ' + error);
    removeRunDependency('plumora-data');
  });
});

(function () {
  var running = false, again = false;
  Module['plumoraPersisted'] = 0;
  Module['plumoraPersistFiles'] = function persist() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('storage: cannot keep the game in this browser: ' + error);
      else Module['plumoraPersisted']++;
      if (again) { again = false; persist(); }
    });
  };
  // Whether every save so far is in IndexedDB.
  Module['plumoraPersisting'] = function () { return running || again; };
})();

// Browsers play sound only after a gesture: "tap to start" covers the game until the
// first one, which SDL's audio also waits for to resume.
Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function () {
  var loading = document.getElementById('loading');
  var tap = document.getElementById('tap');
  if (!loading || !tap || failed) return;
  // The game returns to the page once its frames run; a code other than 0 is a start that failed.
  if (EXITSTATUS) return fail(plumoraStartError || 'Plumora could not start (exit ' + EXITSTATUS + ').');
  loading.classList.add('hidden');
  tap.classList.remove('hidden');
  function start(event) {
    event.preventDefault();
    tap.classList.add('hidden');
    document.getElementById('canvas').focus();
    ['pointerdown', 'keydown'].forEach(function (type) { window.removeEventListener(type, start, true); });
  }
  ['pointerdown', 'keydown'].forEach(function (type) { window.addEventListener(type, start, true); });
});
