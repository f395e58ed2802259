// The preferences store: typed key-value settings kept in memory and saved to SQLite in the data folder.
//
// Contract:
// - Reads and writes touch memory only; nothing reaches the disk until save(), which writes in one
//   transaction the keys this run changed, and no others, so a value another copy of the game saved
//   meanwhile under another key stays. "Changed" compares with what this run read: the value the key
//   held when the store was opened or last saved, or for a key the file did not hold, the fallback a
//   get read it with (the setting's default). Setting a key to what it was read as is no change, even
//   when the file never held it; a key this run never read and never set is never written. A save that
//   fails or is cut short (crash, power loss) leaves the database exactly as the last successful save
//   left it (the rollback journal with synchronous=FULL sees to that), and the next save writes its
//   changes again.
// - Every value keeps the type it was set with. getInt on a key holding a float (or a string) returns the
//   fallback, as a game engine's player prefs do; setting a key with another type replaces value and type.
// - Floats are stored as SQLite REAL (a double holds every float exactly), so they read back bit-exact,
//   -0 and infinities included. NaN cannot be stored by SQLite (it turns into NULL), so setFloat refuses
//   it with a warning and keeps the old value.
// - open() never throws. A row it cannot take (an unknown type code, a BLOB, a number out of range) is
//   left out with one warning naming the key: that key reads as absent, so its setting takes its
//   default, every other value loads, and the next save replaces or removes the row. A prefs.db that
//   cannot be read as a whole (not a SQLite file, damaged, another schema, objects the store did not
//   make) is moved aside as prefs.db.corrupt-<UTC time> with one warning, and the store starts empty and
//   saves to a fresh prefs.db. A trigger or view another program added is dropped instead (one warning
//   each) and every value kept. A prefs.db (or its journal) that is a link or not a regular file is
//   never opened, and a data folder that cannot be created or written leaves the store working in
//   memory only: one warning at open, and save() returns false.
// - The Log given at construction must outlive the store.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsDatabase.h"

namespace asedio {

class Log;

class PrefsStore {
 public:
  // Memory only: no database behind it, save() returns false. For tests and worlds without a data folder.
  explicit PrefsStore(Log& log);

  // Creates dataDir when missing and opens (or creates) dataDir/prefs.db, loading every saved value.
  static PrefsStore open(const std::filesystem::path& dataDir, Log& log);

  PrefsStore(PrefsStore&&) noexcept;
  PrefsStore& operator=(PrefsStore&&) noexcept;
  ~PrefsStore();

  bool hasKey(std::string_view key) const;
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.f) const;
  std::string getString(std::string_view key, std::string fallback = {}) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string value);
  void deleteKey(std::string_view key);
  // Deletes every key this store holds; keys another copy of the game saved since are not its to delete.
  void deleteAll();

  // Writes what changed since the last save in one transaction; true at once when nothing changed.
  // False when the changes could not be written; the values stay in memory either way. A failing save
  // warns once per run of failures; memory-only mode warned at open.
  bool save();

  // Every value the store holds now, by key.
  const PrefsValues& values() const { return values_; }

  // True when a writable prefs.db is behind the store.
  bool isPersistent() const { return db_ != nullptr; }
  // The database file; empty in memory-only mode.
  const std::filesystem::path& databasePath() const { return dbPath_; }

 private:
  template <typename T>
  const T* find(std::string_view key, const T& fallback) const;
  void put(std::string_view key, PrefsValue value);
  // Files `key` under changed_ when its value now differs from what this run read, and out otherwise.
  void refreshChanged(std::string_view key);

  Log* log_;
  SqliteDb db_;  // null in memory-only mode
  std::filesystem::path dbPath_;
  PrefsValues values_;
  PrefsValues stored_;  // what the file held when this run last read or wrote it
  // For keys the file did not hold: the fallback each was last read with. Reading is const, and
  // remembering what a read saw changes no value.
  mutable PrefsValues readAs_;
  PrefsKeys changed_;                      // differ from what this run read, until a save writes them
  std::vector<PrefsRefusedRow> refused_;   // rows left out at open, until a save removes them
  bool saveFailing_ = false;  // the last save failed and said so
};

}  // namespace asedio
