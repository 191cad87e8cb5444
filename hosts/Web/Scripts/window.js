// The page's canvas, the input that comes to it, the animation frames that drive the game, and what the game asks
// of the browser itself.
mergeInto(LibraryManager.library, {
  $BosswickWindow: {
    canvas: null,
    typing: null,
    events: [],
    isTyping: false,
    KEYS: {Enter: 1, Escape: 1, Tab: 1, Backspace: 1, Delete: 1, ArrowLeft: 1, ArrowRight: 1, Home: 1, End: 1},

    setUp: function () {
      var canvas = (BosswickWindow.canvas = document.getElementById('game'));
      var typing = (BosswickWindow.typing = document.getElementById('typing'));
      var events = BosswickWindow.events;
      var moveTo = function (event) {
        var box = canvas.getBoundingClientRect();
        events.push({
          type: 'move',
          x: ((event.clientX - box.left) * canvas.width) / Math.max(box.width, 1),
          y: ((event.clientY - box.top) * canvas.height) / Math.max(box.height, 1),
        });
      };
      canvas.addEventListener('pointermove', function (event) {
        if (event.isPrimary) moveTo(event);
      });
      canvas.addEventListener('pointerdown', function (event) {
        if (!event.isPrimary || event.button !== 0) return;
        canvas.setPointerCapture(event.pointerId);
        moveTo(event);
        events.push({type: 'down'});
        // Keeps the focus where the typing goes, and the page from selecting or scrolling.
        event.preventDefault();
      });
      var release = function (event) {
        if (!event.isPrimary || event.button !== 0) return;
        moveTo(event);
        events.push({type: 'up'});
        // A finger that lifts hovers over nothing.
        if (event.pointerType !== 'mouse') events.push({type: 'leave'});
        // A screen keyboard opens only from within the player's own gesture.
        if (BosswickWindow.isTyping) typing.focus({preventScroll: true});
      };
      canvas.addEventListener('pointerup', release);
      // A touch that the browser takes over for itself clicks nothing: the finger leaves before it lifts.
      canvas.addEventListener('pointercancel', function (event) {
        if (event.isPrimary) events.push({type: 'leave'}, {type: 'up'});
      });
      canvas.addEventListener('pointerleave', function (event) {
        if (event.isPrimary && event.pointerType === 'mouse') events.push({type: 'leave'});
      });
      canvas.addEventListener('contextmenu', function (event) {
        event.preventDefault();
      });

      document.addEventListener('keydown', function (event) {
        var key = event.key;
        if ((event.ctrlKey || event.metaKey) && !event.altKey && key.toLowerCase() === 'a') {
          events.push({type: 'key', key: 'SelectAll'});
          event.preventDefault();
        } else if (BosswickWindow.KEYS[key] && !event.isComposing) {
          // The game's alone: the typing area would add its own line break, and the page would move its focus.
          events.push({type: 'key', key: key, shift: event.shiftKey});
          event.preventDefault();
        }
      });
      // Typed text, accents and input methods included, comes through a hidden text area.
      typing.addEventListener('input', function (event) {
        if (event.isComposing) return;
        if (typing.value) events.push({type: 'text', text: typing.value});
        typing.value = '';
      });
      typing.addEventListener('compositionend', function () {
        if (typing.value) events.push({type: 'text', text: typing.value});
        typing.value = '';
      });
      document.addEventListener('visibilitychange', function () {
        events.push({type: document.hidden ? 'deactivate' : 'activate'});
      });
    },
  },

  bosswick_frames_start__deps: ['$BosswickWindow', '$BosswickAudio'],
  bosswick_frames_start: function () {
    BosswickWindow.setUp();
    var hasFailed = false;
    var run = function (now) {
      if (hasFailed) return;
      try {
        Module['_bosswick_frame'](now);
      } catch (error) {
        // The game is in no state to go on.
        hasFailed = true;
        BosswickAudio.silence();
        if (Module['onFailure']) Module['onFailure'](String((error && error.message) || error));
      }
    };
    var frame = function (now) {
      run(now);
      if (!hasFailed) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
    // A hidden page gets no animation frames, but replies and countdowns must go on.
    setInterval(function () {
      if (document.hidden) run(performance.now());
    }, 1000);
  },

  bosswick_window_take_input__deps: ['$BosswickWindow'],
  bosswick_window_take_input: function () {
    var canvas = BosswickWindow.canvas;
    var density = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.round(canvas.clientWidth * density));
    var height = Math.max(1, Math.round(canvas.clientHeight * density));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    var text = JSON.stringify({width: width, height: height, isHidden: document.hidden, events: BosswickWindow.events});
    BosswickWindow.events.length = 0;
    return allocateUTF8(text);
  },

  bosswick_window_set_full_screen: function (isFullScreen) {
    var done = function () {};
    if (isFullScreen && !document.fullscreenElement && document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(done);
    else if (!isFullScreen && document.fullscreenElement) document.exitFullscreen().catch(done);
  },

  bosswick_window_set_cursor__deps: ['$BosswickWindow'],
  bosswick_window_set_cursor: function (cursor) {
    BosswickWindow.canvas.style.cursor = UTF8ToString(cursor);
  },

  bosswick_window_set_typing__deps: ['$BosswickWindow'],
  bosswick_window_set_typing: function (isTyping) {
    BosswickWindow.isTyping = !!isTyping;
    var typing = BosswickWindow.typing;
    if (isTyping) typing.focus({preventScroll: true});
    else if (document.activeElement === typing) typing.blur();
  },

  bosswick_page_settings: function () {
    return allocateUTF8(JSON.stringify(Module['settings'] || {}));
  },

  bosswick_page_started: function () {
    if (Module['onStarted']) Module['onStarted']();
  },

  bosswick_page_fail__deps: ['$BosswickAudio'],
  bosswick_page_fail: function (text) {
    BosswickAudio.silence();
    if (Module['onFailure']) Module['onFailure'](UTF8ToString(text));
  },

  bosswick_device_calendar: function () {
    return Date.now();
  },

  bosswick_device_seed: function () {
    var words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (words[0] & 0x1fffff) * 4294967296 + words[1];
  },

  bosswick_device_log: function (line) {
    console.log(UTF8ToString(line));
  },

  $BosswickWakeLock: {held: null},
  bosswick_device_keep_awake__deps: ['$BosswickWakeLock'],
  bosswick_device_keep_awake: function (isAwake) {
    var lock = BosswickWakeLock;
    if (isAwake && !lock.held && navigator.wakeLock) {
      navigator.wakeLock.request('screen').then(
        function (held) {
          lock.held = held;
        },
        function () {}
      );
    } else if (!isAwake && lock.held) {
      lock.held.release();
      lock.held = null;
    }
  },

  bosswick_device_open: function (url, name) {
    window.open(UTF8ToString(url), UTF8ToString(name), 'noopener');
  },

  bosswick_device_system: function () {
    var data = navigator.userAgentData;
    return allocateUTF8((data && data.platform) || navigator.platform || 'a web browser');
  },
});
