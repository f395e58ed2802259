// The PostgreSQL store's entry point while this build has none: asking for it says so.
#include "server/ServicesStore.h"

namespace asedio {

std::unique_ptr<ServicesStore> openPostgresStore(const std::string&) {
  throw StoreError("PostgreSQL support is not built in");
}

}  // namespace asedio
