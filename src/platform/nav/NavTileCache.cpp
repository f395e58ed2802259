// The navigation tile's file in the data folder: its key, its checks, and writing it safely.
#include "platform/nav/NavTileCache.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <system_error>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include "platform/core/RegularFile.h"
#include "platform/core/SafeWrite.h"

namespace asedio {

namespace {

// Raise it whenever buildNavTile changes what it makes from the same sources and settings, so
// tiles stored by an older build are not taken for new ones.
constexpr std::uint32_t kBuilderRevision = 1;
constexpr char kFileMagic[4] = {'A', 'S', 'N', 'T'};
constexpr std::uint32_t kFileVersion = 1;
// A shipped map's tile is a few hundred kilobytes; anything far larger is not ours.
constexpr std::size_t kMaxTileBytes = 16u << 20;

struct FileHeader {
  char magic[4];
  std::uint32_t version;
  std::uint64_t key;
  std::uint64_t size;
  std::uint64_t checksum;
};

class Fnv {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t checksum(const unsigned char* data, std::size_t size) {
  Fnv f;
  f.bytes(data, size);
  return f.hash();
}

// The tile's own header agrees with its size, part by part, as dtCreateNavMeshData lays it out:
// Detour trusts those counts when it reads the tile.
bool tileLayoutFits(const unsigned char* data, std::size_t size) {
  if (size < sizeof(dtMeshHeader)) return false;
  dtMeshHeader h;
  std::memcpy(&h, data, sizeof h);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION || h.x != 0 || h.y != 0 || h.layer != 0) {
    return false;
  }
  constexpr int kMaxCount = 1 << 22;
  for (int count : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                    h.bvNodeCount, h.offMeshConCount}) {
    if (count < 0 || count > kMaxCount) return false;
  }
  auto part = [](std::size_t bytes) { return static_cast<std::size_t>(dtAlign4(static_cast<int>(bytes))); };
  const auto n = [](int c) { return static_cast<std::size_t>(c); };
  const std::size_t need = part(sizeof(dtMeshHeader)) + part(sizeof(float) * 3 * n(h.vertCount)) +
                           part(sizeof(dtPoly) * n(h.polyCount)) + part(sizeof(dtLink) * n(h.maxLinkCount)) +
                           part(sizeof(dtPolyDetail) * n(h.detailMeshCount)) +
                           part(sizeof(float) * 3 * n(h.detailVertCount)) + part(4 * n(h.detailTriCount)) +
                           part(sizeof(dtBVNode) * n(h.bvNodeCount)) +
                           part(sizeof(dtOffMeshConnection) * n(h.offMeshConCount));
  return need == size && h.offMeshBase >= 0 && h.offMeshBase <= h.polyCount;
}

}  // namespace

std::uint64_t navTileKey(const std::vector<NavSource>& sources, const NavBuildSettings& s) {
  Fnv f;
  f.value(kBuilderRevision);
  f.value(DT_NAVMESH_VERSION);
  for (float v : {s.agentRadius, s.agentHeight, s.maxSlope, s.maxClimb, s.cellSize, s.cellHeight, s.minRegionArea,
                  s.mergeRegionArea}) {
    f.value(v);
  }
  f.value(static_cast<int>(s.regions));
  // The pruning seeds change nothing in the tile (pruning runs on every load), so they stay out.
  f.value(sources.size());
  for (const NavSource& src : sources) {
    const Mesh* m = src.mesh.get();
    const std::size_t vertices = m ? m->vertices.size() : 0, indices = m ? m->indices.size() : 0;
    f.value(vertices);
    f.value(indices);
    if (m) {
      f.bytes(m->vertices.data(), vertices * sizeof(glm::vec3));
      f.bytes(m->indices.data(), indices * sizeof(std::uint32_t));
    }
    f.bytes(&src.transform[0][0], sizeof(glm::mat4));
  }
  return f.hash();
}

std::string navTileFileName(std::uint64_t key) {
  char name[40];
  std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
  return name;
}

NavTileData loadNavTile(const std::filesystem::path& folder, std::uint64_t key) {
  const FileRead file = readRegularFile(folder / navTileFileName(key), sizeof(FileHeader) + kMaxTileBytes);
  if (!file.text || file.text->size() < sizeof(FileHeader)) return {};
  const std::string& text = *file.text;
  FileHeader h;
  std::memcpy(&h, text.data(), sizeof h);
  const auto* payload = reinterpret_cast<const unsigned char*>(text.data()) + sizeof h;
  const std::size_t size = text.size() - sizeof h;
  if (std::memcmp(h.magic, kFileMagic, sizeof kFileMagic) != 0 || h.version != kFileVersion || h.key != key ||
      h.size != size || h.checksum != checksum(payload, size) || !tileLayoutFits(payload, size)) {
    return {};
  }
  auto* bytes = static_cast<unsigned char*>(dtAlloc(static_cast<int>(size), DT_ALLOC_PERM));
  if (!bytes) return {};
  std::memcpy(bytes, payload, size);
  NavTileData tile;
  tile.bytes.reset(bytes);
  tile.size = static_cast<int>(size);
  dtMeshHeader header;
  std::memcpy(&header, bytes, sizeof header);
  tile.polygonCount = header.polyCount;
  return tile;
}

bool storeNavTile(const std::filesystem::path& folder, std::uint64_t key, const NavTileData& tile, std::string& error) {
  if (!tile.bytes || tile.size <= 0) {
    error = "no tile to store";
    return false;
  }
  const auto size = static_cast<std::size_t>(tile.size);
  FileHeader h{};
  std::memcpy(h.magic, kFileMagic, sizeof kFileMagic);
  h.version = kFileVersion;
  h.key = key;
  h.size = size;
  h.checksum = checksum(tile.bytes.get(), size);
  std::string data(reinterpret_cast<const char*>(&h), sizeof h);
  data.append(reinterpret_cast<const char*>(tile.bytes.get()), size);

  const std::string name = navTileFileName(key);
  const std::string part = name + ".part" + std::to_string(::getpid());
  bool taken = false;
  FileHandle out = createNew(folder, part, taken, error);
  if (!out) {
    if (taken) error = "a file named " + part + " is in the way";
    return false;
  }
  const bool written = writeAll(out.fd(), data, error);
  out = FileHandle();
  std::error_code ec;
  if (written) {
    // A rename replaces whatever had the name, a link included, without following it.
    std::filesystem::rename(folder / part, folder / name, ec);
    if (!ec) return true;
    error = ec.message();
  }
  std::filesystem::remove(folder / part, ec);
  return false;
}

}  // namespace asedio
