// Runs before the program: the data directory on IndexedDB (loaded before boot reads
// anything) and the copy back to IndexedDB that the engine asks for after each completed
// write (many asks, one copy). What the app itself needs (where its packed files are) is
// the app's own part, passed to the link beside this one.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = '/save';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('engine-store');
  FS.syncfs(true, function (error) {
    if (error) console.error('storage: cannot load the saved data: ' + error);
    removeRunDependency('engine-store');
  });
});

Module.engineStore = {
  running: false,
  again: false,
  saves: 0,
  save: function () {
    const store = Module.engineStore;
    if (store.running) {
      store.again = true;
      return;
    }
    store.running = true;
    FS.syncfs(false, function (error) {
      store.running = false;
      store.saves++;
      if (error) console.error('storage: cannot save: ' + error);
      if (store.again) {
        store.again = false;
        store.save();
      }
    });
  },
  // True once every asked-for copy has reached IndexedDB.
  idle: function () {
    return !Module.engineStore.running && !Module.engineStore.again;
  },
};

// The program's answers to the page's questions (engine/platform/HostQueries.h), such as
// where the buttons are: {"buttons": {...}}.
Module.engineAnswers = function () {
  return JSON.parse(UTF8ToString(Module._engine_host_answers()));
};

// SDL's audio asks for this helper, which this emscripten's library lacks: browsers start
// sound only after a gesture, so the first tap or key resumes the audio context.
function autoResumeAudioContext(context) {
  const resume = function () {
    if (context.state === 'suspended') context.resume();
  };
  for (const type of ['pointerdown', 'touchend', 'mousedown', 'keydown'])
    document.addEventListener(type, resume, { capture: true, passive: true });
}

// SDL's audio callback calls into the program through this, also missing from this library.
function dynCall(signature, pointer, args) {
  return wasmTable.get(pointer).apply(null, args || []);
}
