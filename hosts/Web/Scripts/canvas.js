// Drawing with Canvas 2D. Each surface of the game is a canvas here, known to the C++ side by its number. The SVG
// files become images before the game starts, and pictures are decoded in the browser's own time, to be taken up in
// a frame.
mergeInto(LibraryManager.library, {
  $BosswickCanvas: {
    LONGEST_IMAGE_SIDE: 4096,
    SMOOTHING: ['', 'low', 'medium'],
    IDENTITY: [1, 0, 0, 1, 0, 0],

    surfaces: [null],
    unused: [],
    svgs: [],
    svgCount: 0,
    pending: 0,
    faces: [null],
    measurer: null,
    decoded: [],
    scaled: [1, 0, 0, 1, 0, 0],

    add: function (canvas, isOwned, options) {
      var context = canvas.getContext('2d', options);
      if (!context) return 0;
      // Each clip is undone by a restore to this state.
      context.save();
      var surface = {canvas: canvas, context: context, isOwned: isOwned, pixels: null};
      BosswickCanvas.forget(surface);
      var self = BosswickCanvas;
      var number = self.unused.length ? self.unused.pop() : self.surfaces.length;
      self.surfaces[number] = surface;
      return number;
    },

    // What the context holds when it is new or restored, so that a change of state is set only when it is one.
    forget: function (surface) {
      surface.transform = [1, 0, 0, 1, 0, 0];
      surface.alpha = 1;
      surface.isErasing = false;
      surface.color = 0;
      surface.face = 0;
      surface.sampling = 1;
    },

    // Sets the transform from six values of `values` at `at`, and what it fills with.
    begin: function (surface, values, at, alpha, isErasing) {
      var context = surface.context;
      var transform = surface.transform;
      for (var i = 0; i < 6; i++) {
        if (transform[i] !== values[at + i]) {
          for (i = 0; i < 6; i++) transform[i] = values[at + i];
          context.setTransform(transform[0], transform[1], transform[2], transform[3], transform[4], transform[5]);
          break;
        }
      }
      if (surface.alpha !== alpha) context.globalAlpha = surface.alpha = alpha;
      if (surface.isErasing !== isErasing) {
        surface.isErasing = isErasing;
        context.globalCompositeOperation = isErasing ? 'destination-out' : 'source-over';
      }
      return context;
    },

    setColor: function (surface, color) {
      if (surface.color === color) return;
      surface.color = color;
      surface.context.fillStyle = '#' + (0x1000000 | color).toString(16).slice(1);
    },

    // 0 nearest, 1 fast, 2 best.
    setSampling: function (surface, sampling) {
      if (surface.sampling === sampling) return;
      surface.sampling = sampling;
      surface.context.imageSmoothingEnabled = sampling !== 0;
      if (sampling) surface.context.imageSmoothingQuality = BosswickCanvas.SMOOTHING[sampling];
    },

    setFace: function (surface, face) {
      if (surface.face === face) return;
      surface.face = face;
      surface.context.font = BosswickCanvas.faces[face];
    },

    settle: function () {
      var self = BosswickCanvas;
      self.pending--;
      if (Module['onPreparing']) Module['onPreparing'](1 - self.pending / Math.max(self.svgCount + 1, 1));
    },

    // A family is a name, never more of a font's description.
    quoted: function (family) {
      return '"' + family.replace(/["\\;\u0000-\u001f]/g, '') + '"';
    },

    // A context for measuring, which keeps the face that it was last given.
    measuring: function (face) {
      var self = BosswickCanvas;
      if (!self.measurer) self.measurer = {context: document.createElement('canvas').getContext('2d'), face: 0};
      self.setFace(self.measurer, face);
      return self.measurer.context;
    },
  },

  bosswick_canvas_prepare__deps: ['$BosswickCanvas'],
  bosswick_canvas_prepare: function (number, path, bytes, length) {
    var self = BosswickCanvas;
    var name = UTF8ToString(path);
    if (!self.svgCount++) {
      // The italic face of the game's font, which the page does not load before it is asked for.
      self.pending++;
      document.fonts
        .load('italic bold 16px "Comic Neue"')
        .catch(function (error) {
          console.warn('The italic font could not be loaded: ' + error);
        })
        .then(self.settle);
    }
    self.pending++;
    var image = new Image();
    image.onload = function () {
      self.svgs[number] = image;
      self.settle();
    };
    image.onerror = function () {
      console.warn(name + ' cannot be drawn, and is left out.');
      self.settle();
    };
    // A data address, which the page reads at once where a Blob's would be fetched.
    var text = UTF8ArrayToString(HEAPU8, bytes, length);
    image.src = 'data:image/svg+xml,' + encodeURIComponent(text);
  },

  bosswick_canvas_pending__deps: ['$BosswickCanvas'],
  bosswick_canvas_pending: function () {
    return BosswickCanvas.pending;
  },

  bosswick_canvas_create__deps: ['$BosswickCanvas'],
  bosswick_canvas_create: function (width, height) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    return BosswickCanvas.add(canvas, true);
  },

  bosswick_canvas_screen__deps: ['$BosswickCanvas'],
  bosswick_canvas_screen: function () {
    return BosswickCanvas.add(document.getElementById('game'), false, {alpha: false});
  },

  bosswick_canvas_free__deps: ['$BosswickCanvas'],
  bosswick_canvas_free: function (number) {
    var self = BosswickCanvas;
    var surface = self.surfaces[number];
    if (!surface) return;
    if (surface.isOwned) {
      // The browser lets go of a canvas's memory only when it has no pixels left.
      surface.canvas.width = 0;
      surface.canvas.height = 0;
    } else {
      surface.context.restore();
    }
    self.surfaces[number] = null;
    self.unused.push(number);
  },

  bosswick_canvas_clip__deps: ['$BosswickCanvas'],
  bosswick_canvas_clip: function (number, x, y, width, height) {
    var surface = BosswickCanvas.surfaces[number];
    var context = surface.context;
    context.restore();
    context.save();
    BosswickCanvas.forget(surface);
    context.beginPath();
    context.rect(x, y, width, height);
    context.clip();
  },

  bosswick_canvas_fill__deps: ['$BosswickCanvas'],
  bosswick_canvas_fill: function (number, corners, color, alpha, isErasing) {
    var self = BosswickCanvas;
    var surface = self.surfaces[number];
    var context = self.begin(surface, self.IDENTITY, 0, alpha, !!isErasing);
    self.setColor(surface, color);
    var at = corners >> 3;
    context.beginPath();
    context.moveTo(HEAPF64[at], HEAPF64[at + 1]);
    context.lineTo(HEAPF64[at + 2], HEAPF64[at + 3]);
    context.lineTo(HEAPF64[at + 4], HEAPF64[at + 5]);
    context.lineTo(HEAPF64[at + 6], HEAPF64[at + 7]);
    context.closePath();
    context.fill();
  },

  bosswick_canvas_draw__deps: ['$BosswickCanvas'],
  bosswick_canvas_draw: function (number, source, matrix, alpha, sampling) {
    var self = BosswickCanvas;
    var surface = self.surfaces[number];
    var context = self.begin(surface, HEAPF64, matrix >> 3, alpha, false);
    self.setSampling(surface, sampling);
    context.drawImage(self.surfaces[source].canvas, 0, 0);
  },

  bosswick_canvas_draw_svg__deps: ['$BosswickCanvas'],
  bosswick_canvas_draw_svg: function (number, svg, width, height, matrix) {
    var self = BosswickCanvas;
    var image = self.svgs[svg];
    // One that could not be decoded has been reported, and is left out.
    if (!image) return;
    var surface = self.surfaces[number];
    self.begin(surface, HEAPF64, matrix >> 3, 1, false).drawImage(image, 0, 0, width, height);
  },

  bosswick_canvas_draw_text__deps: ['$BosswickCanvas'],
  bosswick_canvas_draw_text: function (number, text, face, scale, color, matrix) {
    var self = BosswickCanvas;
    var surface = self.surfaces[number];
    // The face is set at one size, and scaled.
    var at = matrix >> 3;
    var scaled = self.scaled;
    for (var i = 0; i < 6; i++) scaled[i] = i < 4 ? HEAPF64[at + i] * scale : HEAPF64[at + i];
    var context = self.begin(surface, scaled, 0, 1, false);
    self.setColor(surface, color);
    self.setFace(surface, face);
    context.fillText(UTF8ToString(text), 0, 0);
  },

  bosswick_canvas_read__deps: ['$BosswickCanvas'],
  bosswick_canvas_read: function (number, pixels) {
    var surface = BosswickCanvas.surfaces[number];
    var canvas = surface.canvas;
    var image = (surface.pixels = surface.context.getImageData(0, 0, canvas.width, canvas.height));
    var data = image.data;
    var at = pixels >> 2;
    for (var i = 0, end = data.length; i < end; i += 4, at++) {
      var alpha = data[i + 3];
      HEAPU32[at] = alpha
        ? ((alpha << 24) |
            (((data[i] * alpha + 127) / 255) << 16) |
            (((data[i + 1] * alpha + 127) / 255) << 8) |
            ((data[i + 2] * alpha + 127) / 255)) >>>
          0
        : 0;
    }
  },

  bosswick_canvas_write__deps: ['$BosswickCanvas'],
  bosswick_canvas_write: function (number, pixels) {
    var surface = BosswickCanvas.surfaces[number];
    var image = surface.pixels;
    surface.pixels = null;
    var data = image.data;
    var at = pixels >> 2;
    for (var i = 0, end = data.length; i < end; i += 4, at++) {
      var value = HEAPU32[at];
      var alpha = value >>> 24;
      data[i + 3] = alpha;
      if (!alpha) continue;
      // The clamped array rounds to the nearest.
      data[i] = (((value >>> 16) & 0xff) * 255) / alpha;
      data[i + 1] = (((value >>> 8) & 0xff) * 255) / alpha;
      data[i + 2] = ((value & 0xff) * 255) / alpha;
    }
    surface.context.putImageData(image, 0, 0);
  },

  bosswick_canvas_face__deps: ['$BosswickCanvas'],
  bosswick_canvas_face: function (family, fallback, isBold, isItalic, size, metrics) {
    var self = BosswickCanvas;
    var name = self.quoted(UTF8ToString(family));
    var game = self.quoted(UTF8ToString(fallback));
    var families = name === game || name === '""' ? game : name + ', ' + game;
    var face = self.faces.push((isItalic ? 'italic ' : '') + (isBold ? 'bold ' : '') + size + 'px ' + families) - 1;
    var measure = self.measuring(face).measureText('x');
    HEAPF64[metrics >> 3] = measure.fontBoundingBoxAscent;
    HEAPF64[(metrics >> 3) + 1] = measure.fontBoundingBoxDescent;
    return face;
  },

  bosswick_canvas_measure__deps: ['$BosswickCanvas'],
  bosswick_canvas_measure: function (text, face) {
    return BosswickCanvas.measuring(face).measureText(UTF8ToString(text)).width;
  },

  bosswick_canvas_decode__deps: ['$BosswickCanvas'],
  bosswick_canvas_decode: function (number, bytes, length) {
    var self = BosswickCanvas;
    var fail = function () {
      self.decoded.push([number, 0, 0, 0]);
    };
    var made = function (bitmap) {
      var width = bitmap.width;
      var height = bitmap.height;
      if (!width || !height || Math.max(width, height) > self.LONGEST_IMAGE_SIDE) {
        bitmap.close();
        return fail();
      }
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      var surface = self.add(canvas, true);
      if (surface) self.surfaces[surface].context.drawImage(bitmap, 0, 0);
      bitmap.close();
      self.decoded.push([number, surface, width, height]);
    };
    try {
      // As the file has it, as the desktop shows it.
      var file = new Blob([HEAPU8.slice(bytes, bytes + length)]);
      createImageBitmap(file, {colorSpaceConversion: 'none'}).then(made, fail);
    } catch (error) {
      fail();
    }
  },

  bosswick_canvas_take_decoded__deps: ['$BosswickCanvas'],
  bosswick_canvas_take_decoded: function (decoded) {
    var next = BosswickCanvas.decoded.shift();
    if (!next) return false;
    HEAP32.set(next, decoded >> 2);
    return true;
  },
});
