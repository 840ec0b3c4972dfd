// The page's side of the game, run before the program in the page (and nowhere in its helper threads):
// the save's IndexedDB, read whole before the game starts; a failed load shown on the page; full screen,
// landscape and a screen kept awake; the back gesture; sound that stops while the page is hidden.

if (typeof importScripts !== 'function') {
  // Each helper thread is a Web Worker, and all of them are made before the game starts (one made later
  // could not start while the page's thread waits for it): the game is told of eight processors at most,
  // as many as a phone has, which its scene loads share, so that the page starts no more than twelve.
  const processors = Math.min(navigator.hardwareConcurrency || 1, 8);
  Object.defineProperty(navigator, 'hardwareConcurrency', { get: () => processors });

  // The game draws a pixel for each of the screen's, up to as many as a 960 x 540 screen has: a phone's
  // finer screens would cost more to fill than they show.
  const mostPixels = 960 * 540;
  const pixelRatio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio').get;
  Object.defineProperty(window, 'devicePixelRatio', {
    get: () => {
      const fitting = Math.sqrt(mostPixels / Math.max(innerWidth * innerHeight, 1));
      return Math.max(Math.min(pixelRatio.call(window) || 1, fitting), 1);
    },
    configurable: true,
  });

  Module.onAbort = reason => {
    const text = String(reason).replace(/ ?Build with -s ASSERTIONS=1 for more info\.?/g, '');
    shabgardFailed(/fetching of the wasm/.test(text) ? 'cannot load shabgard.wasm from the server' : text);
  };
  Module.setStatus = status => {
    const message = document.getElementById('message');
    if (message.className !== 'failed') message.style.display = status ? '' : 'none';
  };
  Module.monitorRunDependencies = left => { if (left === 0) Module.setStatus(''); };

  Module.shabgardSave = {
    database: null,
    entries: null,

    open() {
      return new Promise(resolve => {
        let request;
        try {
          request = indexedDB.open('shabgard', 1);
        } catch (error) {
          return resolve();
        }
        request.onupgradeneeded = () => request.result.createObjectStore('preferences');
        request.onerror = () => resolve();
        request.onsuccess = () => {
          const database = request.result;
          const store = database.transaction('preferences').objectStore('preferences');
          const keys = store.getAllKeys(), values = store.getAll();
          values.onsuccess = () => {
            this.database = database;
            this.entries = keys.result.map((key, i) => [key, values.result[i]]);
            resolve();
          };
          values.onerror = () => resolve();
        };
      });
    },

    /// Hands every stored value to the game through `store`; false when there is no storage.
    readInto(store) {
      if (!this.database) return 0;
      // Written without destructuring, which the compiler's JavaScript optimiser does not read.
      for (const entry of this.entries) {
        const key = entry[0], kind = entry[1][0], value = entry[1][1];
        Module.ccall('shabgard_stored', null, ['string', 'number', 'number', 'string'],
                     [key, kind, kind === 3 ? 0 : value, kind === 3 ? value : '']);
      }
      this.entries = null;
      return 1;
    },

    /// One frame's changes, `[[key, kind, value], ...]`, in one transaction: all of them or none. The game
    /// hears how it ended through `shabgard_saved(outcome, refusal)`, once.
    write(text, outcome) {
      let told = false;
      const tell = refusal => {
        if (told) return;
        told = true;
        Module.ccall('shabgard_saved', null, ['number', 'string'], [outcome, refusal]);
      };
      try {
        const transaction = this.database.transaction('preferences', 'readwrite');
        transaction.oncomplete = () => tell('');
        transaction.onabort = () => tell(String(transaction.error || 'the transaction was abandoned'));
        const store = transaction.objectStore('preferences');
        try {
          for (const change of JSON.parse(text)) {
            if (change[1] === 0) store.delete(change[0]); else store.put([change[1], change[2]], change[0]);
          }
        } catch (error) {
          transaction.abort();
          tell(String(error));
        }
      } catch (error) {
        tell(String(error));
      }
    },
  };

  Module.shabgardPage = {
    frames: 0,  ///< Drawn since the page opened; the first one is the first picture.
    firstPicture: 0,  ///< When it came, in milliseconds from the page's start.
    backGestures: 0,
    wakeLock: null,
    wantAwake: false,

    started() {
      // The back gesture leaves a page: one step of history is kept in hand to catch it.
      history.pushState({game: true}, '');
      addEventListener('popstate', () => {
        ++this.backGestures;
        history.pushState({game: true}, '');
      });
      // The first touch makes the page full screen and turns it to landscape, as an installed game would be.
      const first = () => {
        const page = document.documentElement;
        if (page.requestFullscreen && !document.fullscreenElement) {
          page.requestFullscreen({navigationUI: 'hide'})
              .then(() => screen.orientation && screen.orientation.lock('landscape'))
              .catch(() => {});
        }
        this.holdWakeLock();
      };
      Module.canvas.addEventListener('touchend', first, {once: true});
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') this.holdWakeLock();
      });
      navigator.storage && navigator.storage.persist && navigator.storage.persist().catch(() => {});
    },

    drew() {
      if (this.frames++ === 0) this.firstPicture = performance.now();
    },

    takeBackGestures() {
      const gestures = this.backGestures;
      this.backGestures = 0;
      return gestures;
    },

    keepAwake(awake) {
      this.wantAwake = !!awake;
      if (this.wantAwake) {
        this.holdWakeLock();
      } else if (this.wakeLock) {
        this.wakeLock.release().catch(() => {});
        this.wakeLock = null;
      }
    },

    holdWakeLock() {
      if (!this.wantAwake || this.wakeLock || !navigator.wakeLock) return;
      navigator.wakeLock.request('screen').then(lock => {
        this.wakeLock = lock;
        lock.addEventListener('release', () => { this.wakeLock = null; });
      }).catch(() => {});
    },

    pauseSound(paused) {
      if (typeof AL === 'undefined' || !AL.contexts) return;
      for (const context of Object.values(AL.contexts)) {
        if (context && context.audioCtx) paused ? context.audioCtx.suspend() : context.audioCtx.resume();
      }
    },
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    addRunDependency('save');
    Module.shabgardSave.open().then(() => removeRunDependency('save'));
  });
}
