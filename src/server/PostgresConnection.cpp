// PostgresConnection: libpq behind RAII, every statement through PQexecParams.
#include "server/PostgresConnection.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <utility>

#include "server/ServicesStore.h"

namespace asedio::pg {

namespace {

// libpq's messages end in a newline; ours do not.
std::string trimmed(const char* message) {
  // A null message becomes an empty string, since building a std::string from a null pointer is
  // undefined.
  std::string text = message ? message : "";
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// "relation already exists, skipping" and the like would otherwise go to stderr on every open.
void ignoreNotice(void*, const char*) {}

}  // namespace

// The source is left holding null, so its destructor skips PQclear and the PGresult is freed once.
Result::Result(Result&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}

Result& Result::operator=(Result&& other) noexcept {
  // Without this test a self-move would clear the result and then store the freed pointer again.
  if (this != &other) {
    if (result_) PQclear(result_);
    result_ = std::exchange(other.result_, nullptr);
  }
  return *this;
}

Result::~Result() {
  if (result_) PQclear(result_);
}

int Result::rows() const { return PQntuples(result_); }

std::int64_t Result::affected() const {
  // libpq gives an empty string for a statement that has no row count, and that reads as 0 here.
  const char* count = PQcmdTuples(result_);
  return count && *count ? std::strtoll(count, nullptr, 10) : 0;
}

bool Result::isNull(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

std::string Result::text(int row, int column) const {
  // The length comes from libpq, not from a terminator, because a binary bytea value may contain
  // zero bytes.
  return std::string(PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column)));
}

std::int64_t Result::integer(int row, int column) const {
  // Parses decimal digits, so the column has to come from a statement run without binaryResult.
  return isNull(row, column) ? 0 : std::strtoll(PQgetvalue(result_, row, column), nullptr, 10);
}

Connection::Connection(const std::string& connection) : conn_(PQconnectdb(connection.c_str())) {
  // PQconnectdb returns null only when it cannot allocate; a refused connection is still an object
  // that must be finished.
  if (!conn_) throw StoreError("postgresql: out of memory opening a connection");
  if (PQstatus(conn_) != CONNECTION_OK) {
    std::string message = "postgresql: cannot connect: " + trimmed(PQerrorMessage(conn_));
    // The destructor does not run when a constructor throws, so the connection is closed here,
    // after its message has been copied.
    PQfinish(conn_);
    throw StoreError(message);
  }
  PQsetNoticeProcessor(conn_, ignoreNotice, nullptr);
  if (PQsetClientEncoding(conn_, "UTF8") != 0) {
    std::string message = "postgresql: cannot use UTF-8: " + trimmed(PQerrorMessage(conn_));
    PQfinish(conn_);
    throw StoreError(message);
  }
}

Connection::~Connection() { PQfinish(conn_); }

bool Connection::broken() const { return PQstatus(conn_) != CONNECTION_OK; }

Result Connection::exec(const std::string& sql, const std::vector<Param>& params, bool binaryResult) {
  std::vector<const char*> values;
  std::vector<int> lengths, formats;
  for (const Param& param : params) {
    // These pointers reach into params, which outlives the call. Null means SQL NULL, while an
    // empty string is a valid pointer with length 0.
    values.push_back(param.value ? param.value->data() : nullptr);
    lengths.push_back(param.value ? static_cast<int>(param.value->size()) : 0);
    formats.push_back(param.binary ? 1 : 0);
  }
  PGresult* raw = PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), nullptr, values.data(),
                               lengths.data(), formats.data(), binaryResult ? 1 : 0);
  if (!raw) throw StoreError("postgresql: " + trimmed(PQerrorMessage(conn_)));
  // Ownership passes to Result before the status check, so the throw below frees the PGresult too.
  Result result(raw);
  ExecStatusType status = PQresultStatus(raw);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw StoreError("postgresql: " + trimmed(PQresultErrorMessage(raw)));
  }
  return result;
}

Pool::Pool(std::string connection, std::size_t keepIdle) : connection_(std::move(connection)), keepIdle_(keepIdle) {}

std::unique_ptr<Connection> Pool::acquire() {
  {
    // The lock covers the idle list only; a new connection is opened after it is released, so a
    // slow connect does not hold up other threads.
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return connection;
    }
  }
  return std::make_unique<Connection>(connection_);
}

void Pool::release(std::unique_ptr<Connection> connection) {
  if (connection->broken()) return;
  std::lock_guard lock(mutex_);
  // keepIdle_ bounds the idle connections, not the open ones: with 8 idle, a ninth coming back is
  // closed.
  if (idle_.size() < keepIdle_) idle_.push_back(std::move(connection));
}

void Pool::run(const std::function<void(Connection&)>& work) {
  std::unique_ptr<Connection> connection = acquire();
  try {
    connection->exec("BEGIN");
  } catch (const StoreError&) {
    // Only BEGIN has been tried, so starting over on a fresh connection cannot run work twice. An
    // error on a live connection is passed on.
    if (!connection->broken()) throw;
    connection = std::make_unique<Connection>(connection_);
    connection->exec("BEGIN");
  }
  try {
    work(*connection);
    connection->exec("COMMIT");
  } catch (...) {
    // A failed statement leaves the transaction aborted; the rollback makes the connection usable
    // again. A dead connection is dropped instead of going back to the pool.
    if (!connection->broken()) {
      try {
        connection->exec("ROLLBACK");
      } catch (const StoreError&) {
        connection.reset();
      }
    }
    if (connection) release(std::move(connection));
    throw;
  }
  release(std::move(connection));
}

}  // namespace asedio::pg
