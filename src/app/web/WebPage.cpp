// The game's calls into its page, in the page's JavaScript.
#include "app/web/WebPage.h"

#include <emscripten.h>

namespace asedio {

// clang-format off
void pageCanvasSize(int& width, int& height) {
  width = EM_ASM_INT({ return Math.max(1, window.innerWidth | 0); });
  height = EM_ASM_INT({ return Math.max(1, window.innerHeight | 0); });
}

void pageFitCanvas(SDL_Window* window) {
  int width = 1, height = 1;
  pageCanvasSize(width, height);
  int current = 0, currentHeight = 0;
  SDL_GetWindowSize(window, &current, &currentHeight);
  if (current != width || currentHeight != height) SDL_SetWindowSize(window, width, height);
}

bool pageHasTouch() {
  return EM_ASM_INT({
    return (navigator.maxTouchPoints > 0 || 'ontouchstart' in window ||
            (window.matchMedia && window.matchMedia('(pointer: coarse)').matches)) ? 1 : 0;
  }) != 0;
}

bool pageOpenTab(const std::string& url) {
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, url.c_str());
  return true;
}

void pageOfferDownload(const std::filesystem::path& file) {
  EM_ASM({
    var path = UTF8ToString($0);
    var bytes = FS.readFile(path);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    link.download = path.substring(path.lastIndexOf('/') + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
  }, file.c_str());
}

void pageToggleFullscreen() {
  EM_ASM({ if (window.asedioPage) window.asedioPage.toggleFullscreen(); });
}

void pageNotice(const std::string& text) {
  EM_ASM({ if (window.asedioPage) window.asedioPage.notice(UTF8ToString($0)); }, text.c_str());
}

int pageTakeBackPresses() {
  return EM_ASM_INT({
    var page = window.asedioPage;
    if (!page || !page.backPresses) return 0;
    var presses = page.backPresses;
    page.backPresses = 0;
    return presses;
  });
}

bool pageTakesPress() {
  return EM_ASM_INT({
    var page = window.asedioPage;
    return page && page.pagePresses && page.pagePresses.length && page.pagePresses.shift() ? 1 : 0;
  }) != 0;
}

void pageFirstFrame() {
  EM_ASM({ if (window.asedioPage) window.asedioPage.firstFrame(); });
}

void pageFatal(const std::string& text) {
  EM_ASM({
    console.error('asedio: ' + UTF8ToString($0));
    if (window.asedioPage) window.asedioPage.fatal(UTF8ToString($0));
  }, text.c_str());
}
// clang-format on

}  // namespace asedio
