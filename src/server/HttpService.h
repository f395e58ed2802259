// The routes on a socket: cpp-httplib's server converting its requests to ServiceRequest and back.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace asedio {

class ServiceRoutes;

class HttpService {
 public:
  using Log = std::function<void(const std::string&)>;
  HttpService(ServiceRoutes& routes, std::size_t maxBodyBytes, Log log);
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Binds `host`:`port` (0: a free port the system picks); the port bound. Throws naming what failed.
  int bind(const std::string& host, int port);
  // Serves until stop(), from any thread.
  void run();
  // True once run() is taking connections.
  bool running() const;
  void stop();

 private:
  static constexpr int kListenBacklog = 1024;
  ServiceRoutes& routes_;
  std::unique_ptr<httplib::Server> server_;
  int listening_ = -1;  // the listening socket, once made
};

}  // namespace asedio
