// The texture registry: every painter by name, each picture painted once and kept.
//
// The first request starts a few painters in the background that work through the whole list, so by
// the time the renderer asks for its second texture it is usually ready; a request for a picture not
// yet painted paints it there and then (or waits for the painter already on it).
#include <algorithm>
#include <atomic>
#include <cassert>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "procedural/art/Painters.h"
#include "procedural/art/Picture.h"

namespace asedio {

namespace {

struct Entry {
  NamedPainter painter;
  std::once_flag painted;
  std::shared_ptr<const Picture> picture;
};

void paintOnce(Entry& e) {
  std::call_once(e.painted, [&e] { e.picture = std::make_shared<const Picture>(e.painter.paint()); });
}

struct Registry {
  std::vector<std::unique_ptr<Entry>> entries;
  std::unordered_map<std::string, Entry*> byName;
  std::vector<std::string> names;
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> painters;

  Registry() {
    for (auto list : {mapTexturePainters, zombieSheetPainters, weaponFramePainters, iconPainters, touchControlPainters,
                      prizePainters, effectPainters, healthBarPainters, bloodEdgePainters, hitMarkPainters,
                      zoneSignPainters}) {
      for (NamedPainter& p : list()) {
        assert(!byName.count(p.name) && "two painters claim the same texture name");
        auto entry = std::make_unique<Entry>();
        entry->painter = std::move(p);
        names.push_back(entry->painter.name);
        byName[entry->painter.name] = entry.get();
        entries.push_back(std::move(entry));
      }
    }
    // Painters are pure functions of constants, so several can run at once.
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned workers = std::clamp(cores > 1 ? cores - 1 : 0u, 0u, 3u);
    for (unsigned i = 0; i < workers; ++i) {
      painters.emplace_back([this] {
        for (std::size_t k = next++; k < entries.size(); k = next++) paintOnce(*entries[k]);
      });
    }
  }

  ~Registry() {
    for (std::thread& t : painters) t.join();
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

std::shared_ptr<const Picture> paintTexture(const std::string& textureName) {
  Registry& r = registry();
  auto it = r.byName.find(textureName);
  if (it == r.byName.end()) return nullptr;
  Entry& e = *it->second;
  paintOnce(e);
  return e.picture;
}

const std::vector<std::string>& paintedTextureNames() { return registry().names; }

}  // namespace asedio
