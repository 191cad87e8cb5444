// The bridge to the scripts of the page. Arguments and results cross as JSON; what the game exposes becomes a
// function of `BosswickGame`, whose calls wait for the game's next frame.
mergeInto(LibraryManager.library, {
  $BosswickPage: {calls: []},

  bosswick_page_call: function (name, argumentsText) {
    var answer;
    try {
      var path = UTF8ToString(name).split('.');
      var owner = globalThis;
      var target = globalThis;
      for (var i = 0; i < path.length; i++) {
        owner = target;
        target = target === null || target === undefined ? undefined : target[path[i]];
      }
      if (typeof target !== 'function') throw new Error('the page has no such function');
      var result = target.apply(owner, JSON.parse(UTF8ToString(argumentsText)));
      answer = JSON.stringify({result: result === undefined ? null : result});
    } catch (error) {
      answer = JSON.stringify({error: String((error && error.message) || error)});
    }
    return allocateUTF8(answer);
  },

  bosswick_page_expose__deps: ['$BosswickPage'],
  bosswick_page_expose: function (name) {
    var key = UTF8ToString(name);
    var game = (globalThis.BosswickGame = globalThis.BosswickGame || {});
    game[key] = function () {
      BosswickPage.calls.push([key, Array.prototype.slice.call(arguments)]);
    };
  },

  bosswick_page_take_calls__deps: ['$BosswickPage'],
  bosswick_page_take_calls: function () {
    var calls = BosswickPage.calls;
    BosswickPage.calls = [];
    var text;
    try {
      text = JSON.stringify(calls);
    } catch (error) {
      text = '[]';
    }
    return allocateUTF8(text);
  },
});
