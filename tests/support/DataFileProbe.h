// Reading the game's data files as bytes, finding the copies a refused file was moved aside to, and
// writing raw SQL into a database behind the game's back: what the storage tests share.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace asedio::test {

inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The copies of `fileName` ("prefs.db", "games.db") moved aside in `dir`, without SQLite's journals.
inline std::vector<std::filesystem::path> asideFiles(const std::filesystem::path& dir, const std::string& fileName) {
  std::vector<std::filesystem::path> out;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(fileName + ".corrupt-") && !name.ends_with("-journal")) out.push_back(entry.path());
  }
  return out;
}

// Runs `sql` on `file` with a plain connection, as another program would.
inline void rawSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

}  // namespace asedio::test
