// The stand-in's social network in the page: `BosswickSocial`, which signs the player in, reads the network and opens
// its dialogs over the game. It speaks to the server that it was loaded from. The sign-in lasts as long as the page,
// and its token is kept nowhere else.
(function () {
  'use strict';

  var script = (document.currentScript && document.currentScript.src) || location.href;
  var network = new URL(script).origin;
  var PERMISSIONS = {
    public_profile: 'Your name and profile',
    user_friends: 'Your friends who play',
    email: 'Your email address',
  };
  var LOCAL_SIGN_IN = 'Local sign-in: this network runs on your computer, and nothing you do here leaves it.';
  var LOCAL_DIALOG = 'Local network: this runs on your computer, and nothing leaves it.';

  var appId = '';
  var signIn = null;
  var shown = null;

  function answer(n, result, failure) {
    var game = window.BosswickGame;
    if (game && typeof game.socialAnswer === 'function') game.socialAnswer(n, result || null, failure || null);
  }

  function failure(message) {
    return {error: {message: message}};
  }

  // As the game's own requests word a form: a list or a record as JSON, nothing for a missing value.
  function formOf(fields) {
    var form = new URLSearchParams();
    Object.keys(fields).forEach(function (key) {
      var value = fields[key];
      if (value === null || value === undefined) return;
      form.append(key, typeof value === 'string' || typeof value === 'number' ? String(value) : JSON.stringify(value));
    });
    return form.toString();
  }

  // Gives the reply's JSON, or fails with the network's own {error: {message}}. The token goes in a header, since the
  // browser's console quotes the address of a request that fails.
  function ask(method, path, fields) {
    var address = network + encodeURI(path);
    var sent = Object.assign({}, fields);
    var headers = {};
    if (sent.access_token) headers.Authorization = 'Bearer ' + sent.access_token;
    delete sent.access_token;
    var form = formOf(sent);
    var options = {method: method, headers: headers, credentials: 'omit', cache: 'no-store'};
    if (method === 'GET') {
      if (form) address += '?' + form;
    } else {
      headers['Content-Type'] = 'application/x-www-form-urlencoded';
      options.body = form;
    }
    return fetch(address, options).then(
      function (reply) {
        return reply.text().then(function (text) {
          var body;
          try {
            body = JSON.parse(text);
          } catch (error) {
            throw failure("The network's reply is not JSON.");
          }
          if (reply.ok) return body;
          var isWorded = body && body.error && typeof body.error.message === 'string';
          throw isWorded ? body : failure('HTTP status ' + reply.status);
        });
      },
      function () {
        throw failure('The network cannot be reached.');
      }
    );
  }

  function reasonOf(refusal) {
    return (refusal && refusal.error && refusal.error.message) || String(refusal);
  }

  function withToken(parameters) {
    var fields = Object.assign({}, parameters);
    if (signIn && !fields.access_token) fields.access_token = signIn.accessToken;
    return fields;
  }

  // Elements ---------------------------------------------------------------------------------------------------------

  function element(tag, id, className, text) {
    var made = document.createElement(tag);
    if (id) made.id = id;
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  function button(id, kind, text, onClick) {
    var made = element('button', id, 'bosswick-social-button ' + kind, text);
    made.type = 'button';
    made.addEventListener('click', onClick);
    return made;
  }

  function addStyle() {
    if (document.getElementById('bosswick-social-style')) return;
    var link = element('link', 'bosswick-social-style');
    link.rel = 'stylesheet';
    link.href = new URL('bosswick-social.css', script).href;
    document.head.appendChild(link);
  }

  // A panel over the game that dims it and takes its clicks and keys. `dismiss` is how it goes when another replaces
  // it; `cancel` when the player leaves it.
  function Dialog(id, title, note, onCancel) {
    addStyle();
    var dialog = this;
    this.id = id;
    this.onCancel = onCancel;
    this.backdrop = element('div', id, 'bosswick-social-backdrop');
    this.backdrop.setAttribute('role', 'dialog');
    this.backdrop.setAttribute('aria-modal', 'true');
    this.backdrop.setAttribute('aria-labelledby', id + '-title');
    this.panel = element('div', null, 'bosswick-social-panel');
    this.panel.appendChild(element('h2', id + '-title', 'bosswick-social-title', title));
    this.body = element('div', null, 'bosswick-social-felt');
    this.body.appendChild(element('p', null, 'bosswick-social-note', note));
    this.panel.appendChild(this.body);
    this.backdrop.appendChild(this.panel);
    // The game listens for keys on the whole document.
    this.backdrop.addEventListener('keydown', function (event) {
      event.stopPropagation();
      if (event.key === 'Escape' && !dialog.isWaiting) dialog.cancel();
    });
    ['pointerdown', 'pointerup', 'contextmenu'].forEach(function (type) {
      dialog.backdrop.addEventListener(type, function (event) {
        event.stopPropagation();
      });
    });
  }

  Dialog.prototype.add = function (child) {
    this.body.appendChild(child);
    return child;
  };

  Dialog.prototype.addButtons = function (acceptText, onAccept) {
    var dialog = this;
    this.failure = this.add(element('p', this.id + '-failure', 'bosswick-social-failure', ''));
    var row = this.add(element('div', null, 'bosswick-social-buttons'));
    this.cancelButton = row.appendChild(
      button(this.id + '-cancel', 'felt', this.cancelText || 'Cancel', function () {
        dialog.cancel();
      })
    );
    this.acceptButton = row.appendChild(button(this.id + '-accept', 'go', acceptText, onAccept));
  };

  Dialog.prototype.show = function () {
    if (shown) shown.dismiss();
    shown = this;
    document.body.appendChild(this.backdrop);
    this.acceptButton.focus({preventScroll: true});
  };

  Dialog.prototype.isShown = function () {
    return shown === this;
  };

  Dialog.prototype.close = function () {
    if (shown === this) shown = null;
    this.backdrop.remove();
  };

  Dialog.prototype.cancel = function () {
    this.close();
    this.onCancel();
  };

  Dialog.prototype.dismiss = Dialog.prototype.close;

  Dialog.prototype.setWaiting = function (isWaiting) {
    this.isWaiting = isWaiting;
    this.acceptButton.disabled = isWaiting;
    this.cancelButton.disabled = isWaiting;
    this.backdrop.classList.toggle('bosswick-social-waiting', isWaiting);
  };

  Dialog.prototype.showFailure = function (text) {
    this.setWaiting(false);
    this.failure.textContent = text;
  };

  // The sign-in ----------------------------------------------------------------------------------------------------

  function showSignIn(scope, n) {
    var asked = String(scope || '')
      .split(',')
      .filter(function (permission) {
        return permission;
      });
    var dialog = new Dialog('bosswick-social-signin', 'Sign in to play', LOCAL_SIGN_IN, function () {
      answer(n, null, null);
    });
    // A sign-in that another replaces answers that nobody signed in.
    dialog.dismiss = dialog.cancel;
    dialog.cancelText = 'Not now';
    dialog.add(element('p', null, 'bosswick-social-ask', 'Purrweed Bosswick asks to see:'));
    var list = dialog.add(element('ul', 'bosswick-social-signin-permissions', 'bosswick-social-permissions'));
    var boxes = asked.map(function (permission) {
      var row = list.appendChild(element('li'));
      var label = row.appendChild(element('label'));
      var box = label.appendChild(element('input', 'bosswick-social-signin-' + permission));
      box.type = 'checkbox';
      box.checked = true;
      box.value = permission;
      label.appendChild(element('span', null, null, PERMISSIONS[permission] || permission));
      return box;
    });
    dialog.addButtons('Sign in', function () {
      var granted = boxes
        .filter(function (box) {
          return box.checked;
        })
        .map(function (box) {
          return box.value;
        });
      dialog.failure.textContent = '';
      dialog.setWaiting(true);
      ask('POST', '/social/signin', {app_id: appId, scope: asked.join(','), granted: granted.join(',')}).then(
        function (reply) {
          if (!dialog.isShown()) return;
          if (!reply || !reply.user_id || !reply.access_token) {
            dialog.showFailure('Could not sign in: the network said no.');
            return;
          }
          signIn = {userID: String(reply.user_id), accessToken: String(reply.access_token)};
          dialog.close();
          answer(n, Object.assign({}, signIn), null);
        },
        function (refusal) {
          if (dialog.isShown()) dialog.showFailure('Could not sign in: ' + reasonOf(refusal));
        }
      );
    });
    dialog.show();
  }

  // The dialogs ------------------------------------------------------------------------------------------------------

  function text(value) {
    return value === null || value === undefined ? '' : typeof value === 'string' ? value : String(value);
  }

  // How the page words a dialog of that method, as on a mobile device.
  function wordingOf(method, parameters) {
    if (method === 'apprequests') {
      var count = text(parameters.to) ? text(parameters.to).split(',').length : 0;
      var detail = count === 0 ? 'You choose the friends.' : 'To ' + count + (count === 1 ? ' friend' : ' friends');
      return {title: text(parameters.title), message: text(parameters.message), detail: detail, action: 'Send'};
    }
    if (method === 'feed') {
      return {
        title: 'Post to your wall',
        message: text(parameters.name) + ': ' + text(parameters.description),
        detail: text(parameters.caption),
        action: 'Post',
      };
    }
    if (method === 'pay') {
      return {title: 'Pay', message: 'Buy from the game', detail: text(parameters.product), action: 'Pay'};
    }
    return {title: 'Notify', message: text(parameters.template), detail: text(parameters.href), action: 'Send'};
  }

  // What the network would charge, such as "40 goldfish for $4.99", in place of the product's address.
  function showPrice(dialog, detail, fields) {
    ask('GET', '/social/dialog/pay', fields).then(
      function (quote) {
        if (!quote || !quote.product || !quote.amount) return;
        var price = quote.amount + ' ' + text(quote.currency);
        try {
          price = new Intl.NumberFormat(undefined, {style: 'currency', currency: text(quote.currency)}).format(
            Number(quote.amount)
          );
        } catch (error) {
          // An unknown currency keeps its code.
        }
        detail.textContent = text(quote.product) + ' for ' + price;
      },
      function () {
        // The dialog still names the product, and the sale tells of its refusal.
      }
    );
  }

  function showDialog(parameters, n) {
    var method = text(parameters.method);
    var fields = withToken(parameters);
    delete fields.method;
    delete fields.display;
    var wording = wordingOf(method, parameters);
    var kind = method === 'apprequests' || method === 'feed' || method === 'pay' ? method : 'notify';
    var dialog = new Dialog('bosswick-social-' + kind, wording.title, LOCAL_DIALOG, function () {
      answer(n, null, null);
    });
    dialog.add(element('p', dialog.id + '-message', 'bosswick-social-message', wording.message));
    var detail = dialog.add(element('p', dialog.id + '-detail', 'bosswick-social-detail', wording.detail));
    dialog.addButtons(wording.action, function () {
      dialog.setWaiting(true);
      var ended = function (result) {
        if (!dialog.isShown()) return;
        dialog.close();
        answer(n, result, null);
      };
      ask('POST', '/social/dialog/' + method, fields).then(ended, ended);
    });
    dialog.show();
    if (method === 'pay') showPrice(dialog, detail, fields);
  }

  window.BosswickSocial = {
    init: function (id) {
      appId = text(id);
    },

    getLoginStatus: function (n) {
      answer(n, signIn && Object.assign({}, signIn), null);
    },

    login: function (options, n) {
      showSignIn(options && options.scope, n);
    },

    logout: function (n) {
      var ending = signIn;
      signIn = null;
      if (!ending) {
        answer(n, null, null);
        return;
      }
      var ended = function () {
        answer(n, null, null);
      };
      ask('POST', '/social/signout', {access_token: ending.accessToken}).then(ended, ended);
    },

    api: function (path, method, parameters, n) {
      var address = '/graph' + (text(path).charAt(0) === '/' ? '' : '/') + text(path);
      ask(text(method || 'GET').toUpperCase(), address, withToken(parameters)).then(
        function (reply) {
          answer(n, reply && Array.isArray(reply.data) ? reply.data : reply, null);
        },
        function (refusal) {
          answer(n, null, refusal);
        }
      );
    },

    ui: function (parameters, n) {
      showDialog(parameters || {}, n);
    },
  };
})();
