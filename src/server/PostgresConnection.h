// PostgresConnection: one libpq connection, its statements with bound parameters, and a pool of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

struct pg_conn;
struct pg_result;

namespace asedio::pg {

// A bound parameter: text, bytes sent as they are (bytea), or SQL NULL.
struct Param {
  std::optional<std::string> value;
  bool binary = false;

  Param(std::string text) : value(std::move(text)) {}
  Param(const char* text) : value(std::string(text)) {}
  Param(std::int64_t number) : value(std::to_string(number)) {}
  Param(std::int32_t number) : value(std::to_string(number)) {}
  static Param bytes(std::string data) {
    Param param{std::move(data)};
    param.binary = true;
    return param;
  }
  static Param null() {
    Param param{""};
    param.value.reset();
    return param;
  }
};

// A statement's rows; a text field reads as its text, a binary one as its bytes.
class Result {
 public:
  explicit Result(pg_result* result) : result_(result) {}
  Result(Result&&) noexcept;
  Result& operator=(Result&&) noexcept;
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  ~Result();

  int rows() const;
  std::int64_t affected() const;  // rows an INSERT, UPDATE or DELETE touched
  bool isNull(int row, int column) const;
  std::string text(int row, int column) const;
  std::int64_t integer(int row, int column) const;  // 0 for NULL

 private:
  pg_result* result_;
};

class Connection {
 public:
  // Throws StoreError with the server's message (libpq never puts the password in it).
  explicit Connection(const std::string& connection);
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  Result exec(const std::string& sql, const std::vector<Param>& params = {}, bool binaryResult = false);
  bool broken() const;

 private:
  pg_conn* conn_;
};

// Connections opened as threads need them and kept for the next call: libpq connections are not
// shared between threads, and opening one per call would cost a round of authentication each time.
class Pool {
 public:
  explicit Pool(std::string connection, std::size_t keepIdle = 8);

  // Runs `work` inside BEGIN … COMMIT on a connection of its own, rolled back when it throws. A
  // pooled connection the server has dropped since (a restart) is replaced once before giving up.
  template <typename Work>
  auto transaction(Work&& work) -> decltype(work(std::declval<Connection&>())) {
    using Value = decltype(work(std::declval<Connection&>()));
    if constexpr (std::is_void_v<Value>) {
      run([&](Connection& c) { work(c); });
    } else {
      // Held on the heap, not in an optional: Value is often an optional itself, and an optional of
      // one trips GCC 12's bool sanitizer on its engaged flag.
      std::unique_ptr<Value> value;
      run([&](Connection& c) { value = std::make_unique<Value>(work(c)); });
      return std::move(*value);
    }
  }

 private:
  void run(const std::function<void(Connection&)>& work);
  std::unique_ptr<Connection> acquire();
  void release(std::unique_ptr<Connection> connection);

  std::string connection_;
  std::size_t keepIdle_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace asedio::pg
