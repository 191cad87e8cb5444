// Loads the game into the page: its settings, its font, the social network's script and the program itself, behind
// a progress bar. Whatever fails to load, and a browser that cannot run the game, get a plain message in the page.
(function () {
  'use strict';

  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var status = document.getElementById('status');

  // Always as plain text: a reason may quote a server.
  function show(text) {
    loading.hidden = true;
    document.getElementById('message-text').textContent = text.replace(/\.\.$/, '.');
    document.getElementById('message').hidden = false;
  }

  function cannotLoad(what) {
    return function (reason) {
      show('The game could not be loaded: ' + what + ' ' + (reason && reason.message ? reason.message : reason) +
           '. Reload the page to try again.');
      throw new Error('stopped');
    };
  }

  function setProgress(share, text) {
    progress.style.width = Math.round(Math.min(Math.max(share, 0), 1) * 100) + '%';
    if (text) status.textContent = text;
  }

  // WebAssembly with exceptions, which the game's code uses: a module that throws inside a try block.
  function canRunTheGame() {
    try {
      var withExceptions = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 13, 3, 1, 0,
                                           0, 10, 9, 1, 7, 0, 6, 64, 8, 0, 11, 11]);
      return typeof WebAssembly === 'object' && WebAssembly.validate(withExceptions) && typeof fetch === 'function' &&
             typeof Intl === 'object' && typeof Intl.NumberFormat === 'function' && !!document.fonts && !!document.createElement('canvas').getContext('2d');
    } catch (error) {
      return false;
    }
  }

  function fetchOk(address) {
    return fetch(address).then(function (reply) {
      if (!reply.ok) throw new Error('(' + reply.status + ' ' + reply.statusText + ')');
      return reply;
    });
  }

  function loadScript(address) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = address;
      script.onload = resolve;
      script.onerror = function () {
        reject(new Error('(no such script)'));
      };
      document.head.appendChild(script);
    });
  }

  // The program's code, with the share that has come. The browser counts what it has received as sent, compressed or
  // not, which is what the length of the reply tells.
  function fetchProgram(address) {
    return new Promise(function (resolve, reject) {
      var request = new XMLHttpRequest();
      request.open('GET', address);
      request.responseType = 'arraybuffer';
      request.onprogress = function (event) {
        if (event.lengthComputable) setProgress(0.1 + (0.7 * event.loaded) / event.total);
      };
      request.onload = function () {
        if (request.status === 200) resolve(request.response);
        else reject(new Error('(' + request.status + ' ' + request.statusText + ')'));
      };
      request.onerror = function () {
        reject(new Error('(no answer)'));
      };
      request.send();
    });
  }

  if (!canRunTheGame()) {
    show('This browser cannot run the game. A recent Chrome, Edge, Firefox or Safari can.');
    return;
  }

  setProgress(0.02, 'Loading the game');
  fetchOk('settings.json')
    .then(function (reply) {
      return reply.json();
    }, cannotLoad('its settings'))
    .then(function (settings) {
      var server = settings.server || location.origin;
      return Promise.all([
        document.fonts.load('bold 16px "Comic Neue"').then(function (fonts) {
          if (!fonts.length) throw new Error('(no font file)');
        }).catch(cannotLoad('its font')),
        loadScript(settings.socialScript).catch(cannotLoad("the social network's script")),
        loadScript('bosswick.js').catch(cannotLoad('its script')),
        fetchProgram('bosswick.wasm').catch(cannotLoad('its program')),
      ]).then(function (loaded) {
        setProgress(0.8, 'Getting the pictures ready');
        return StartBosswick({
          settings: {server: server, social: settings.social || server, driver: /[?&]driver\b/.test(location.search)},
          instantiateWasm: function (imports, ready) {
            WebAssembly.instantiate(loaded[3], imports).then(function (made) {
              ready(made.instance);
            }, function (error) {
              show('This browser cannot run the game (' + error.message + '). A recent Chrome, Edge, Firefox or ' +
                   'Safari can.');
            });
            return {};
          },
          onPreparing: function (share) {
            setProgress(0.8 + 0.2 * share);
          },
          onStarted: function () {
            setProgress(1);
            loading.hidden = true;
          },
          onFailure: function (reason) {
            show('The game has stopped: ' + reason + '. Reload the page to play on.');
          },
          onAbort: function (reason) {
            show('The game has stopped: ' + reason + '. Reload the page to play on.');
          },
        });
      });
    })
    .catch(function (error) {
      if (error && error.message !== 'stopped') show('The game could not be loaded: ' + error + '.');
    });
})();
