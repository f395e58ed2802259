// The stores the conformance tests run on: each backend this build has, each test on a fresh store.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "server/ServicesStore.h"

namespace asedio::test {

struct StoreBackend {
  std::string name;
  std::string skipReason;                                // why it cannot run here, or empty
  std::function<std::unique_ptr<ServicesStore>()> open;  // a new, empty store each call
  bool available() const { return skipReason.empty(); }
};

// gtest names a backend by its name, not its bytes.
inline void PrintTo(const StoreBackend& backend, std::ostream* out) { *out << backend.name; }

std::vector<StoreBackend> storeBackends();

// The PostgreSQL database the tests may use (ASEDIO_TEST_POSTGRES), or empty.
std::string testPostgres();
// Its connection string with a schema of its own (created now) first on the search path, so each test
// starts from empty tables in the one throwaway database; `schema` gets the schema's name.
std::string freshPostgresSchema(std::string* schema = nullptr);
// Why the PostgreSQL tests skip when there is no database to use.
inline constexpr const char* kNoPostgres =
    "ASEDIO_TEST_POSTGRES is not set: no PostgreSQL to test on (the ctest case server.store_tests starts "
    "one with scripts/lib/pg-cluster.sh when PostgreSQL 15 is installed)";

}  // namespace asedio::test
