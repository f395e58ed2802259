// The stores the conformance tests run on: SQLite in a temporary file, PostgreSQL in a fresh schema.
#include "store/StoreBackends.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include "server/PostgresConnection.h"

namespace asedio::test {

std::string testPostgres() {
  const char* connection = std::getenv("ASEDIO_TEST_POSTGRES");
  return connection ? connection : "";
}

std::string freshPostgresSchema(std::string* schema) {
  static std::atomic<int> counter{0};
  // The process id keeps runs that share one database (parallel ctest cases) apart.
  std::string name = "test_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
  std::string base = testPostgres();
  pg::Connection(base).exec("CREATE SCHEMA " + name);  // the name is ours, made of digits
  if (schema) *schema = name;
  bool uri = base.rfind("postgresql://", 0) == 0 || base.rfind("postgres://", 0) == 0;
  if (uri) return base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + name;
  return base + " options='-csearch_path=" + name + "'";
}

std::vector<StoreBackend> storeBackends() {
  std::vector<StoreBackend> backends;
#ifdef ASEDIO_HAVE_SQLITE_STORE
  backends.push_back({"Sqlite", "", [] {
                        static std::atomic<int> counter{0};
                        auto path = std::filesystem::temp_directory_path() /
                                    ("asedio-store-test-" + std::to_string(getpid()) + "-" +
                                     std::to_string(++counter) + ".db");
                        std::filesystem::remove(path);
                        return openSqliteStore(path.string());
                      }});
#endif
  backends.push_back({"Postgres", testPostgres().empty() ? kNoPostgres : "",
                      [] { return openPostgresStore(freshPostgresSchema()); }});
  return backends;
}

}  // namespace asedio::test
