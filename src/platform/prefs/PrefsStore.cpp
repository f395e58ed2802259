// The preferences store: typed values in memory, loaded from and saved to prefs.db in the data folder.
#include "platform/prefs/PrefsStore.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/prefs/PrefsAside.h"

namespace asedio {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefsInMemoryOnly = "; settings are kept in memory only this session";

}  // namespace

PrefsStore::PrefsStore(Log& log) : log_(&log) {}
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;
PrefsStore::~PrefsStore() = default;

PrefsStore PrefsStore::open(const fs::path& dataDir, Log& log) {
  PrefsStore store(log);
  std::error_code error;
  fs::create_directories(dataDir, error);
  if (error) {
    log.warning("prefs: cannot create data folder " + quotedPath(dataDir) + " (" + error.message() + ")" +
                kPrefsInMemoryOnly);
    return store;
  }

  const fs::path file = dataDir / "prefs.db";
  PrefsLoad load = loadPrefsDatabase(file);
  if (load.outcome == PrefsLoad::Outcome::Unreadable) {
    const std::string problem = load.problem;
    load.db.reset();  // let go of the file before renaming it
    const fs::path aside = moveAside(file, std::time(nullptr), error);
    if (aside.empty()) {
      log.warning("prefs: " + quotedPath(file) + " cannot be read (" + problem + ") nor moved aside (" +
                  error.message() + ")" + kPrefsInMemoryOnly);
      return store;
    }
    load = loadPrefsDatabase(file);
    if (load.outcome != PrefsLoad::Outcome::Loaded) {
      log.warning("prefs: " + quotedPath(file) + " cannot be read (" + problem + "); moved it to " + quotedPath(aside) +
                  " but a new one cannot be made (" + load.problem + ")" + kPrefsInMemoryOnly);
      return store;
    }
    log.warning("prefs: " + quotedPath(file) + " cannot be read (" + problem + "); moved it to " + quotedPath(aside) +
                " and started with empty preferences");
  } else if (load.outcome == PrefsLoad::Outcome::Unavailable) {
    log.warning("prefs: cannot open " + quotedPath(file) + " (" + load.problem + ")" + kPrefsInMemoryOnly);
    return store;
  }

  for (const std::string& object : load.dropped) {
    log.warning("prefs: " + quotedPath(file) + ": dropped the " + object +
                " another program had added; every setting in the file is kept");
  }
  // One line per refused row: the key takes its default, and the other values are loaded all the same.
  for (const PrefsRefusedRow& row : load.refused) {
    log.warning("prefs: " + quotedPath(file) + ": refused one row (" + row.problem +
                "); that key reads as unset until a save replaces or removes the row");
  }
  store.values_ = std::move(load.values);
  store.stored_ = store.values_;
  if (load.readOnly) {
    log.warning("prefs: " + quotedPath(file) +
                " is read-only; saved settings were loaded but changes are kept in memory only");
    return store;
  }
  store.refused_ = std::move(load.refused);
  store.db_ = std::move(load.db);
  store.dbPath_ = file;
  return store;
}

namespace {

// Floats by their bits: -0 is a change from 0, and what is saved reads back bit for bit.
bool sameValue(const PrefsValue& a, const PrefsValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

const PrefsValue* lookUp(const PrefsValues& values, std::string_view key) {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

}  // namespace

template <typename T>
const T* PrefsStore::find(std::string_view key, const T& fallback) const {
  auto it = values_.find(key);
  if (it != values_.end()) return std::get_if<T>(&it->second);
  // An unset key reads as its fallback: that is what this run has seen of it.
  if (!stored_.contains(key)) readAs_.insert_or_assign(std::string(key), PrefsValue(fallback));
  return nullptr;
}

void PrefsStore::refreshChanged(std::string_view key) {
  const PrefsValue* now = lookUp(values_, key);
  const PrefsValue* read = lookUp(stored_, key);
  if (!read && now) read = lookUp(readAs_, key);  // unset both ways, or set to what it read as
  const bool changed = (now == nullptr) != (read == nullptr) || (now && !sameValue(*now, *read));
  auto it = changed_.find(key);
  if (changed && it == changed_.end()) changed_.emplace(key);
  if (!changed && it != changed_.end()) changed_.erase(it);
}

void PrefsStore::put(std::string_view key, PrefsValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else if (sameValue(it->second, value)) {
    return;
  } else {
    it->second = std::move(value);
  }
  refreshChanged(key);
}

bool PrefsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int PrefsStore::getInt(std::string_view key, int fallback) const {
  const int* value = find<int>(key, fallback);
  return value ? *value : fallback;
}

float PrefsStore::getFloat(std::string_view key, float fallback) const {
  const float* value = find<float>(key, fallback);
  return value ? *value : fallback;
}

std::string PrefsStore::getString(std::string_view key, std::string fallback) const {
  const std::string* value = find<std::string>(key, fallback);
  return value ? *value : std::move(fallback);
}

void PrefsStore::setInt(std::string_view key, int value) { put(key, value); }

void PrefsStore::setFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    log_->warning("prefs: refused NaN for '" + std::string(key) + "' (it cannot be saved); kept the old value");
    return;
  }
  put(key, value);
}

void PrefsStore::setString(std::string_view key, std::string value) { put(key, std::move(value)); }

void PrefsStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  refreshChanged(key);
}

void PrefsStore::deleteAll() {
  PrefsKeys held;
  for (const auto& entry : values_) held.insert(entry.first);
  values_.clear();
  for (const std::string& key : held) refreshChanged(key);
}

bool PrefsStore::save() {
  if (!db_) return false;  // memory only: said so once, at open
  if (changed_.empty() && refused_.empty()) return true;
  const std::string error = writePrefsDatabase(db_.get(), values_, changed_, refused_);
  if (error.empty()) {
    // What this store knows is on disk now; what it did not change is not its to write again.
    for (const std::string& key : changed_) {
      if (const PrefsValue* now = lookUp(values_, key)) stored_.insert_or_assign(key, *now);
      else stored_.erase(key);
    }
    changed_.clear();
    refused_.clear();
    saveFailing_ = false;
    return true;
  }
  // A folder that turned read-only fails every save the same way; one line per run of failures is enough.
  if (!saveFailing_) {
    log_->warning("prefs: saving " + quotedPath(dbPath_) + " failed (" + error + "); it keeps the last saved settings");
  }
  saveFailing_ = true;
  return false;
}

}  // namespace asedio
