// What a test in the browser asks of the game: see WebDriver.h.
mergeInto(LibraryManager.library, {
  bosswick_driver_open__deps: ['$BosswickWindow'],
  bosswick_driver_open: function () {
    var ask = function (exported, target) {
      var text = allocateUTF8(String(target));
      try {
        return Module[exported](text);
      } finally {
        _free(text);
      }
    };
    // Clicks and keys wait in the page until the next frame takes them.
    var isInputWaiting = function () {
      return BosswickWindow.events.length > 0;
    };
    globalThis.BosswickDriver = {
      isSettled: function () {
        return !isInputWaiting() && !Module['_bosswick_driver_is_busy']();
      },
      shows: function (target) {
        return BosswickDriver.isSettled() && !!ask('_bosswick_driver_shows', target);
      },
      aim: function (target) {
        if (isInputWaiting()) throw new Error('The game has not yet taken the input before');
        var answer = ask('_bosswick_driver_aim', target);
        var aimed = JSON.parse(UTF8ToString(answer));
        _free(answer);
        if (aimed.error) throw new Error(aimed.error);
        var density = window.devicePixelRatio || 1;
        return {x: aimed.x / density, y: aimed.y / density};
      },
    };
  },
});
