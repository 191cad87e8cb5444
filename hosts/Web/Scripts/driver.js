// What a test in the browser asks of the game: see WebDriver.h.
mergeInto(LibraryManager.library, {
  bosswick_driver_open: function () {
    var ask = function (exported, target) {
      var text = allocateUTF8(String(target));
      try {
        return Module[exported](text);
      } finally {
        _free(text);
      }
    };
    globalThis.BosswickDriver = {
      shows: function (target) {
        return !!ask('_bosswick_driver_shows', target);
      },
      aim: function (target) {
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
