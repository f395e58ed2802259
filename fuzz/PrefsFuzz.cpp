// libFuzzer target: a prefs.db in any state opens without harm, whatever it yields survives a save, and
// the save leaves no row the store refused.
//
// An input starting with SQLite's header is written as the file itself (the seed corpus holds databases
// the store made). Any other input is a list of rows put into a prefs table, so the row decoder sees
// every mix of key, type code and storage class a damaged or foreign file could hold:
//   byte 0: bit 0 picks a loose table (no STRICT, no NOT NULL) over the store's own schema
//   then rows of [key kind][key length][key bytes][type code][value kind][value bytes...]
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;
using asedio::PrefsValue;
using asedio::PrefsValues;

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "prefs fuzz: %s: %s\n", what, detail.c_str());
  std::abort();
}

// The data folder every input is opened in, in memory when the machine has /dev/shm; gone at exit.
struct ScratchFolder {
  fs::path dir;
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
};

const fs::path& folder() {
  static const ScratchFolder scratch{
      (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
      ("asedio-prefs-fuzz-" + std::to_string(getpid()))};
  return scratch.dir;
}

// Reads the input from the front; runs dry as zeros.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string take(std::size_t n) {
    n = std::min(n, size_ - std::min(at_, size_));
    std::string out(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return out;
  }
  std::int64_t int64() {
    std::int64_t v = 0;
    const std::string raw = take(8);
    std::memcpy(&v, raw.data(), raw.size());
    return v;
  }
  double real() {
    double v = 0;
    const std::string raw = take(8);
    std::memcpy(&v, raw.data(), raw.size());
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Binds a value of the kind the input asks for: integer, real, text, blob or null.
void bindValue(sqlite3_stmt* s, int index, Bytes& in) {
  switch (in.byte() % 5) {
    case 0: sqlite3_bind_int64(s, index, in.int64()); break;
    case 1: sqlite3_bind_double(s, index, in.real()); break;
    case 2: {
      const std::string text = in.take(in.byte());
      sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      break;
    }
    case 3: {
      const std::string blob = in.take(in.byte());
      sqlite3_bind_blob64(s, index, blob.data(), blob.size(), SQLITE_TRANSIENT);
      break;
    }
    default: sqlite3_bind_null(s, index); break;
  }
}

void writeRows(const fs::path& file, Bytes& in) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) fail("cannot make the input database", sqlite3_errmsg(db));
  const bool loose = (in.byte() & 1) != 0;
  const char* schema =
      loose ? "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value ANY); PRAGMA user_version = 1"
            : "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value ANY NOT NULL) "
              "STRICT, WITHOUT ROWID; PRAGMA user_version = 1";
  if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) fail("cannot make the schema", sqlite3_errmsg(db));
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &insert, nullptr);
  for (int rows = 0; !in.empty() && rows < 64; ++rows) {
    bindValue(insert, 1, in);
    // Mostly the store's own codes 1-3, sometimes anything else.
    const std::uint8_t code = in.byte();
    if (code < 0xf0) {
      sqlite3_bind_int(insert, 2, 1 + code % 3);
    } else {
      bindValue(insert, 2, in);
    }
    bindValue(insert, 3, in);
    sqlite3_step(insert);  // rows the table refuses are simply not there
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

bool sameValue(const PrefsValue& a, const PrefsValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {  // bit for bit: -0 and 0 differ
    const float g = std::get<float>(b);
    return std::memcmp(f, &g, sizeof g) == 0;
  }
  return a == b;
}

void checkSameValues(const PrefsValues& expected, const PrefsValues& found, const char* when) {
  if (expected.size() != found.size()) fail(when, std::to_string(expected.size()) + " keys became " + std::to_string(found.size()));
  for (const auto& [key, value] : expected) {
    auto it = found.find(key);
    if (it == found.end() || !sameValue(value, it->second)) fail(when, "key '" + key + "' changed");
  }
}

// What the store says it holds for every key it loaded.
void readEveryKey(const asedio::PrefsStore& store, const PrefsValues& values) {
  for (const auto& [key, value] : values) {
    if (!store.hasKey(key)) fail("loaded key missing from the store", key);
    if (const int* i = std::get_if<int>(&value); i && store.getInt(key, *i ^ 1) != *i) fail("int read back", key);
    if (const float* f = std::get_if<float>(&value); f && !sameValue(store.getFloat(key, 0.f), *f)) fail("float read back", key);
    if (const auto* s = std::get_if<std::string>(&value); s && store.getString(key, "?") != *s) fail("string read back", key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = folder();
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "prefs.db";

  static constexpr std::string_view kHeader("SQLite format 3\0", 16);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.substr(0, kHeader.size()) == kHeader) {
    std::ofstream(file, std::ios::binary) << input;
  } else {
    Bytes in(data, size);
    writeRows(file, in);
  }
  const std::string before = [&] {
    std::ifstream f(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }();

  asedio::Log log;
  asedio::LogCapture capture(log);
  asedio::PrefsStore store = asedio::PrefsStore::open(dir, log);
  // Either the file as a whole was moved aside (one line), or each row the store could not take was
  // named on a line of its own and everything else loaded.
  // Told apart by how a line starts: the rest quotes stored keys, which may hold any words at all.
  const std::string named = "prefs: '" + (dir / "prefs.db").string() + "'";
  bool movedAside = false;
  std::size_t refusedRows = 0;
  for (const asedio::LogLine& line : capture.lines()) {
    if (line.text.find('\n') != std::string::npos) fail("a log line spans lines", line.text);
    movedAside |= line.text.starts_with(named + " cannot be read (");
    refusedRows += line.text.starts_with(named + ": refused one row (");
  }
  if (movedAside && capture.lines().size() > 1) fail("moving the file aside logged more than one line", capture.lines()[1].text);
  if (!movedAside && refusedRows != capture.lines().size()) fail("opening logged something else", capture.lines()[0].text);
  if (!store.isPersistent()) fail("a writable folder left the store in memory", capture.lines().empty() ? "" : capture.lines()[0].text);

  if (movedAside) {
    // Moved aside: every byte kept under the new name, and the store starts empty.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".corrupt-") == std::string::npos || name.ends_with("-journal")) continue;
      std::ifstream f(entry.path(), std::ios::binary);
      kept |= std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()) == before;
    }
    if (!kept) fail("the unreadable file was not kept byte for byte", capture.lines()[0].text);
  }

  // Whatever it loaded reads back through the store, and a save then a reopen gives the same again.
  asedio::PrefsLoad loaded = asedio::loadPrefsDatabase(file);
  if (loaded.outcome != asedio::PrefsLoad::Outcome::Loaded) fail("the database the store kept does not load", loaded.problem);
  loaded.db.reset();
  if (loaded.refused.size() != refusedRows) fail("the store's log and the file disagree on refused rows", std::to_string(refusedRows));
  readEveryKey(store, loaded.values);
  if (!store.save()) fail("saving what was loaded", capture.lines().empty() ? "" : capture.lines().back().text);
  asedio::PrefsLoad again = asedio::loadPrefsDatabase(file);
  if (again.outcome != asedio::PrefsLoad::Outcome::Loaded) fail("the saved database does not load", again.problem);
  if (!again.refused.empty()) fail("a save left a refused row in the file", again.refused[0].problem);
  checkSameValues(loaded.values, again.values, "after a save and a reopen");
  return 0;
}
