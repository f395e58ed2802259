// A test's stand-in for a disk that gives out: a commit hook on every SQLite connection that opens a
// file of a given name, installed for the life of the object.
//
// The store's own connections are opened deep inside PrefsStore::open, so the hook rides on SQLite's
// auto-extension list, which runs for each new connection of the process.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace asedio::test {

class CommitHook {
 public:
  // `onCommit` runs at each commit of a connection whose main file's name ends in `fileName`;
  // returning true turns that commit into a rollback, as a failing write would.
  CommitHook(std::string fileName, std::function<bool()> onCommit) {
    current() = {std::move(fileName), std::move(onCommit)};
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install));
  }
  ~CommitHook() {
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install));
    current() = {};
  }
  CommitHook(const CommitHook&) = delete;
  CommitHook& operator=(const CommitHook&) = delete;

 private:
  struct Hook {
    std::string fileName;
    std::function<bool()> onCommit;
  };
  static Hook& current() {
    static Hook hook;
    return hook;
  }
  static int install(sqlite3* db, const char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(db, &commit, db);
    return SQLITE_OK;
  }
  static int commit(void* context) {
    const char* file = sqlite3_db_filename(static_cast<sqlite3*>(context), "main");
    const std::string& wanted = current().fileName;
    const std::size_t length = file ? std::strlen(file) : 0;
    const bool ours = length >= wanted.size() && wanted == file + (length - wanted.size());
    return ours && current().onCommit && current().onCommit() ? 1 : 0;
  }
};

}  // namespace asedio::test
