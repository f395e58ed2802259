// Which store a connection string means: PostgreSQL by its URL schemes, SQLite for the rest.
#include "server/ServicesStore.h"

namespace asedio {

std::unique_ptr<ServicesStore> openServicesStore(const std::string& url) {
  if (url.empty()) throw StoreError("the database is empty: give sqlite:PATH, a path or a postgresql:// URL");
  if (url.starts_with("postgresql://") || url.starts_with("postgres://")) return openPostgresStore(url);
  if (url.starts_with("sqlite:")) {
    const std::string path = url.substr(7);
    if (path.empty()) throw StoreError("the database \"sqlite:\" names no file");
    return openSqliteStore(path);
  }
  if (url.find("://") != std::string::npos) {
    throw StoreError("the database \"" + url.substr(0, url.find("://")) +
                     "://…\" is of no kind this server knows (sqlite:PATH or postgresql://…)");
  }
  return openSqliteStore(url);
}

}  // namespace asedio
