// The browser build's data folder on IDBFS: mounted and read back at start-up, written back after saves.
#include "app/web/WebStorage.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include <emscripten.h>

namespace asedio {

namespace {

// The page has one data folder; the browser's callbacks find it here.
std::function<void(bool)> pendingLoad;
WebStorage* active = nullptr;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void asedio_storage_loaded(int ok) {
  std::function<void(bool)> ready = std::exchange(pendingLoad, {});
  if (ready) ready(ok != 0);
}

EMSCRIPTEN_KEEPALIVE void asedio_storage_synced(int ok) {
  if (active) active->finished(ok != 0);
}

}  // extern "C"

WebStorage::WebStorage(std::filesystem::path folder) : folder_(std::move(folder)) { active = this; }

WebStorage::~WebStorage() {
  if (active == this) active = nullptr;
}

void WebStorage::load(std::function<void(bool ok)> ready) {
  pendingLoad = std::move(ready);
  // clang-format off
  EM_ASM({
    var dir = UTF8ToString($0);
    try { FS.mkdir(dir); } catch (e) {}
    FS.mount(IDBFS, {}, dir);
    // Without this a browser short of space may clear the settings and records with the site's cache.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function(granted) {
        console.log('asedio: persistent storage ' + (granted ? 'granted' : 'not granted (the browser may clear it when short of space)'));
      }, function(err) { console.log('asedio: persistent storage not asked: ' + err); });
    }
    FS.syncfs(true, function(err) {
      if (err) console.warn('asedio: the stored data folder could not be read: ' + err);
      Module._asedio_storage_loaded(err ? 0 : 1);
    });
  }, folder_.c_str());
  // clang-format on
}

std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> WebStorage::snapshot() const {
  std::map<std::string, std::pair<std::uintmax_t, std::int64_t>> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    const std::uintmax_t size = it->file_size(fileEc);
    const auto when = it->last_write_time(fileEc).time_since_epoch().count();
    files[it->path().string()] = {size, static_cast<std::int64_t>(when)};
  }
  return files;
}

void WebStorage::watch() {
  if (busy_ || snapshot() == stored_) return;
  sync();
}

void WebStorage::sync() {
  if (busy_) {
    again_ = true;
    return;
  }
  busy_ = true;
  again_ = false;
  stored_ = snapshot();
  // clang-format off
  EM_ASM({
    FS.syncfs(false, function(err) {
      if (err) console.warn('asedio: storage write failed: ' + (err.message || err));
      Module._asedio_storage_synced(err ? 0 : 1);
    });
  });
  // clang-format on
}

void WebStorage::finished(bool ok) {
  busy_ = false;
  if (ok) {
    failures_ = 0;
  } else {
    // What failed stays in memory: the next save's write back carries it along.
    ++failures_;
    const std::string line = "the data folder could not be written to the browser's storage; trying again at the next save";
    if (log_) log_(line);
    else std::fprintf(stderr, "asedio: %s\n", line.c_str());
  }
  if (again_) sync();
}

}  // namespace asedio
