// Requests, carried by fetch. A transfer keeps what it learns until the game's next frame takes it; a reply's body
// stays bytes all the way into the program's memory, since it may be a picture.
mergeInto(LibraryManager.library, {
  $BosswickHttp: {
    LARGEST_REPLY: 64 << 20,
    // Number to {controller, reply: {status, error, body}}, while it is on its way.
    transfers: {},
    // The bodies of the replies that the last news told of, until the program copies them.
    bodies: {},

    // A request as fetch takes it, or null for one that cannot be made.
    request: function (address, method, form, controller) {
      var options = {method: method, signal: controller.signal};
      if (method !== 'GET') {
        options.headers = {'Content-Type': 'application/x-www-form-urlencoded'};
        options.body = form;
      }
      try {
        return new Request(address, options);
      } catch (error) {
        return null;
      }
    },

    // Where a redirect may lead: by HTTPS alone, as on the desktop. The browser follows it before the script can
    // look, but from a page served by HTTPS it sends nothing by plain HTTP on the way.
    isAllowed: function (address) {
      try {
        return new URL(address).protocol === 'https:';
      } catch (error) {
        return false;
      }
    },

    // The whole body, read in one piece: the browser records many a body read as a stream as cancelled, though every
    // byte of it came. A reply that says it is too large is not read.
    read: function (reply) {
      var isTooLarge = function (size) {
        return size > BosswickHttp.LARGEST_REPLY;
      };
      if (isTooLarge(Number(reply.headers.get('Content-Length')) || 0))
        return Promise.reject(BosswickHttp.failure('The reply is too large'));
      return reply.arrayBuffer().then(function (buffer) {
        if (isTooLarge(buffer.byteLength)) throw BosswickHttp.failure('The reply is too large');
        return new Uint8Array(buffer);
      });
    },

    // An error whose text may be shown; any other is the browser's own.
    failure: function (reason) {
      var error = new Error(reason);
      error.reason = reason;
      return error;
    },
  },

  bosswick_http_start__deps: ['$BosswickHttp'],
  bosswick_http_start: function (number, address, method, form) {
    var self = BosswickHttp;
    var transfer = {controller: new AbortController(), reply: null};
    self.transfers[number] = transfer;
    var end = function (status, error, body) {
      if (self.transfers[number] === transfer) transfer.reply = {status: status, error: error, body: body};
    };
    var request = self.request(UTF8ToString(address), UTF8ToString(method), UTF8ToString(form), transfer.controller);
    // Texts of our own: a browser's may quote the address, which may hold a token.
    if (!request) return end(0, 'The request could not be made', null);
    var stage = 'The server could not be reached';
    fetch(request)
      .then(function (reply) {
        if (reply.redirected && !self.isAllowed(reply.url)) throw self.failure('Redirects lead only to HTTPS');
        stage = 'The reply broke off';
        return self.read(reply).then(function (body) {
          end(reply.status, '', body);
        });
      })
      .catch(function (error) {
        // A refused reply is not read on.
        transfer.controller.abort();
        end(0, (error && error.reason) || stage, null);
      });
  },

  bosswick_http_cancel__deps: ['$BosswickHttp'],
  bosswick_http_cancel: function (number) {
    var transfer = BosswickHttp.transfers[number];
    if (!transfer) return;
    delete BosswickHttp.transfers[number];
    transfer.controller.abort();
  },

  // [{transfer, status, error, size}] for the replies that have come, as JSON, or null for none. The body waits for
  // bosswick_http_take_body.
  bosswick_http_take_news__deps: ['$BosswickHttp'],
  bosswick_http_take_news: function () {
    var self = BosswickHttp;
    var news = [];
    self.bodies = {};
    Object.keys(self.transfers).forEach(function (key) {
      var reply = self.transfers[key].reply;
      if (!reply) return;
      delete self.transfers[key];
      self.bodies[key] = reply.body;
      var size = reply.body ? reply.body.length : 0;
      news.push({transfer: Number(key), status: reply.status, error: reply.error, size: size});
    });
    return news.length ? allocateUTF8(JSON.stringify(news)) : 0;
  },

  bosswick_http_take_body__deps: ['$BosswickHttp'],
  bosswick_http_take_body: function (number, into) {
    var body = BosswickHttp.bodies[number];
    delete BosswickHttp.bodies[number];
    if (body) HEAPU8.set(body, into);
  },
});
