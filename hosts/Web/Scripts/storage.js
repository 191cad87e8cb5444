// The local store, in the page's local storage. A browser that keeps none, or is full, stores nothing.
mergeInto(LibraryManager.library, {
  bosswick_storage_read: function (name) {
    try {
      var text = localStorage.getItem('purrweed-bosswick/' + UTF8ToString(name));
      return text === null ? 0 : allocateUTF8(text);
    } catch (error) {
      return 0;
    }
  },

  bosswick_storage_write: function (name, text) {
    try {
      localStorage.setItem('purrweed-bosswick/' + UTF8ToString(name), UTF8ToString(text));
      return true;
    } catch (error) {
      return false;
    }
  },
});
