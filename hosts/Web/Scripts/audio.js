// Sound, with Web Audio. Each file is fetched beside the page and decoded once, when it is first played. Browsers
// hold sound back until the player's first click or key: effects asked for before then are dropped, since they would
// all sound at once, while a song waits for it.
mergeInto(LibraryManager.library, {
  $BosswickAudio: {
    context: null,
    hasGesture: false,
    // Path to {buffer, waiting: [channel numbers], hasFailed}.
    sounds: {},
    // Number to {sound, times, volume, source, gain}, until it ends or is stopped.
    channels: {},

    setUp: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      var context = (BosswickAudio.context = new Context());
      // A touch lets sound out only as the finger lifts.
      var gestures = ['pointerdown', 'pointerup', 'keydown'];
      var heard = function () {
        BosswickAudio.hasGesture = true;
        context.resume().then(function () {
          gestures.forEach(function (type) {
            document.removeEventListener(type, heard, true);
          });
        }, function () {});
      };
      gestures.forEach(function (type) {
        document.addEventListener(type, heard, true);
      });
    },

    // For good: the game has stopped.
    silence: function () {
      if (BosswickAudio.context) BosswickAudio.context.suspend().catch(function () {});
    },

    sound: function (path) {
      var sounds = BosswickAudio.sounds;
      if (sounds[path]) return sounds[path];
      var sound = (sounds[path] = {buffer: null, waiting: [], hasFailed: false});
      fetch(path)
        .then(function (reply) {
          if (!reply.ok) throw new Error('HTTP status ' + reply.status);
          return reply.arrayBuffer();
        })
        .then(function (bytes) {
          return new Promise(function (resolve, reject) {
            // Older browsers answer only through the callbacks, newer ones through the promise as well.
            var decoding = BosswickAudio.context.decodeAudioData(bytes, resolve, reject);
            if (decoding && decoding.catch) decoding.catch(function () {});
          });
        })
        .then(function (buffer) {
          sound.buffer = buffer;
          sound.waiting.splice(0).forEach(BosswickAudio.start);
        })
        .catch(function (error) {
          sound.hasFailed = true;
          sound.waiting.splice(0).forEach(function (number) {
            delete BosswickAudio.channels[number];
          });
          console.warn('The sound ' + path + ' cannot be played: ' + ((error && error.message) || error));
        });
      return sound;
    },

    // From the start, `times` times in a row. On a context that waits for the player, it begins when that comes.
    start: function (number) {
      var channel = BosswickAudio.channels[number];
      if (!channel) return;
      var context = BosswickAudio.context;
      var buffer = channel.sound.buffer;
      var source = (channel.source = context.createBufferSource());
      var gain = (channel.gain = context.createGain());
      source.buffer = buffer;
      gain.gain.value = channel.volume;
      source.connect(gain);
      gain.connect(context.destination);
      source.onended = function () {
        gain.disconnect();
        if (BosswickAudio.channels[number] === channel) delete BosswickAudio.channels[number];
      };
      var now = context.currentTime;
      source.loop = channel.times > 1;
      source.start(now);
      if (source.loop) source.stop(now + buffer.duration * channel.times);
    },
  },

  bosswick_audio_start__deps: ['$BosswickAudio'],
  bosswick_audio_start: function () {
    BosswickAudio.setUp();
  },

  bosswick_audio_play__deps: ['$BosswickAudio'],
  bosswick_audio_play: function (number, path, times, volume) {
    var self = BosswickAudio;
    if (!self.context) return;
    // Loaded even so, to be ready for the next time.
    var sound = self.sound(UTF8ToString(path));
    var isHeld = !self.hasGesture && self.context.state !== 'running';
    if (sound.hasFailed || (times <= 1 && isHeld)) return;
    self.channels[number] = {sound: sound, times: times, volume: volume, source: null, gain: null};
    if (sound.buffer) self.start(number);
    else sound.waiting.push(number);
  },

  bosswick_audio_set_volume__deps: ['$BosswickAudio'],
  bosswick_audio_set_volume: function (number, volume) {
    var channel = BosswickAudio.channels[number];
    if (!channel) return;
    channel.volume = volume;
    if (channel.gain) channel.gain.gain.value = volume;
  },

  bosswick_audio_stop__deps: ['$BosswickAudio'],
  bosswick_audio_stop: function (number) {
    var channel = BosswickAudio.channels[number];
    if (!channel) return;
    delete BosswickAudio.channels[number];
    if (channel.source) channel.source.stop();
  },
});
