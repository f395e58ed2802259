// The game's calls into its page, in the page's JavaScript.
#include "app/web/WebPage.h"

#include <emscripten.h>

namespace asedio {

// clang-format off
void pageCanvasSize(int& width, int& height) {
  // `| 0` drops any fraction, and the floor of 1 keeps a collapsed page from giving a zero-sized
  // canvas.
  width = EM_ASM_INT({ return Math.max(1, window.innerWidth | 0); });
  height = EM_ASM_INT({ return Math.max(1, window.innerHeight | 0); });
}

void pageFitCanvas(SDL_Window* window) {
  int width = 1, height = 1;
  pageCanvasSize(width, height);
  int current = 0, currentHeight = 0;
  SDL_GetWindowSize(window, &current, &currentHeight);
  // Resized only on a real difference, since setting a canvas's size clears it even when the size
  // is the same.
  if (current != width || currentHeight != height) SDL_SetWindowSize(window, width, height);
}

bool pageHasTouch() {
  // One sign of touch is enough, so a laptop with a touch screen counts as well.
  return EM_ASM_INT({
    return (navigator.maxTouchPoints > 0 || 'ontouchstart' in window ||
            (window.matchMedia && window.matchMedia('(pointer: coarse)').matches)) ? 1 : 0;
  }) != 0;
}

// With noopener, window.open returns null even when the tab opens, so the result says only that
// the tab was asked for.
bool pageOpenTab(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
  return true;
}

// The whole file is read into memory and clicked through a temporary link: "/data/a.png" downloads
// as "a.png" with the PNG type. The object URL outlives the click by ten seconds because the
// browser may still be reading from it.
void pageOfferDownload(const std::filesystem::path& file) {
  EM_ASM({
    var path = UTF8ToString($0);
    var bytes = FS.readFile(path);
    var link = document.createElement('a');
    var type = path.endsWith('.png') ? 'image/png' : 'application/octet-stream';
    link.href = URL.createObjectURL(new Blob([bytes], {type: type}));
    link.download = path.substring(path.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
  }, file.c_str());
}

// The file input is created on the first call and found by its id afterwards, so its change
// listener is attached once. The target path travels in the element's dataset, where each call
// replaces it.
void pageChooseImportFile(const std::filesystem::path& into) {
  EM_ASM({
    var into = UTF8ToString($0);
    var input = document.getElementById('asedio-import');
    if (!input) {
      input = document.createElement('input');
      input.type = 'file';
      input.id = 'asedio-import';
      input.accept = '.asedio,application/octet-stream';
      input.style.display = 'none';
      document.body.appendChild(input);
      input.addEventListener('change', function() {
        var file = input.files && input.files[0];
        // Emptied so that choosing the same file again still fires a change; `file` already holds
        // the selection.
        input.value = "";
        if (!file) return;
        // Far beyond any real copy: a file this large is not one, and reading it could exhaust a phone.
        if (file.size > 256 * 1024 * 1024) {
          // The limit is 268435456 bytes, and a file of exactly that size still passes.
          if (window.asedioPage) window.asedioPage.notice('No se importaron los datos: el archivo es demasiado grande.');
          return;
        }
        file.arrayBuffer().then(function(buffer) {
          // The path is read when the bytes arrive, and the file is written before the game is
          // told to look for it.
          FS.writeFile(input.dataset.into, new Uint8Array(buffer));
          Module._asedio_import_chosen();
        }, function(err) {
          if (window.asedioPage) window.asedioPage.notice('No se pudo leer el archivo elegido: ' + err);
        });
      });
    }
    input.dataset.into = into;
    input.click();
  }, into.c_str());
}

void pageToggleFullscreen() {
  EM_ASM({ if (window.asedioPage) window.asedioPage.toggleFullscreen(); });
}

void pageNotice(const std::string& text) {
  EM_ASM({ if (window.asedioPage) window.asedioPage.notice(UTF8ToString($0)); }, text.c_str());
}

// Reading also resets the count: after three presses one call returns 3 and the next 0.
int pageTakeBackPresses() {
  return EM_ASM_INT({
    var page = window.asedioPage;
    if (!page || !page.backPresses) return 0;
    var presses = page.backPresses;
    page.backPresses = 0;
    return presses;
  });
}

// Each call removes the oldest entry, so call it once per press or later answers slip onto the
// wrong one. An empty or missing queue gives false.
bool pageTakesPress() {
  return EM_ASM_INT({
    var page = window.asedioPage;
    return page && page.pagePresses && page.pagePresses.length && page.pagePresses.shift() ? 1 : 0;
  }) != 0;
}

void pageFirstFrame() {
  EM_ASM({ if (window.asedioPage) window.asedioPage.firstFrame(); });
}

// The console gets the reason first, so it is logged even when the page object does not exist.
void pageFatal(const std::string& text) {
  EM_ASM({
    console.error('asedio: ' + UTF8ToString($0));
    if (window.asedioPage) window.asedioPage.fatal(UTF8ToString($0));
  }, text.c_str());
}
// clang-format on

}  // namespace asedio
