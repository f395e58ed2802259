// PostgresSchema: the services tables on PostgreSQL, created on open when missing.
#pragma once

namespace asedio::pg {

class Connection;

// The schema this server writes; a database whose version row says more is refused.
inline constexpr int kSchemaVersion = 1;

// Creates what is missing and checks the version row. Several servers may open one database at the
// same moment, so the work runs under an advisory lock: CREATE … IF NOT EXISTS alone races.
void ensureSchema(Connection& connection);

}  // namespace asedio::pg
