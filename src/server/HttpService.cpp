// Only conversion here: every decision is ServiceRoutes', so the sockets add nothing to test but transport.
#include "server/HttpService.h"

#include <sys/socket.h>

#include <httplib.h>

#include <cctype>
#include <stdexcept>

#include "server/ServiceRoutes.h"

namespace asedio {

namespace {

ServiceRequest serviceRequestOf(const httplib::Request& req) {
  ServiceRequest out;
  out.method = req.method;
  out.path = req.path;
  for (const auto& [key, value] : req.params) out.query.emplace(key, value);
  for (const auto& [key, value] : req.headers) {
    std::string name = key;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    out.headers.emplace(std::move(name), value);
  }
  out.body = req.body;
  out.remoteAddress = req.remote_addr;
  return out;
}

// A path is the client's bytes: shown in the log as one printable line.
std::string loggedPath(const std::string& path) {
  std::string out = path.substr(0, 120);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  }
  return out;
}

}  // namespace

HttpService::HttpService(ServiceRoutes& routes, std::size_t maxBodyBytes, Log log)
    : routes_(routes), server_(std::make_unique<httplib::Server>()) {
  const auto serve = [this](const httplib::Request& req, httplib::Response& res) {
    const ServiceResponse answer = routes_.handle(serviceRequestOf(req));
    res.status = answer.status;
    for (const auto& [key, value] : answer.headers) res.set_header(key, value);
    res.set_content(answer.body, answer.contentType);
  };
  server_->Get(".*", serve);
  server_->Post(".*", serve);
  server_->Put(".*", serve);
  server_->Delete(".*", serve);
  server_->Patch(".*", serve);
  // Debian's httplib listens with a backlog of 5, compiled in: a burst of players connecting at once
  // overflows it and the kernel resets the rest. The listening socket is noted as it is made, and
  // given a deep backlog once bound (a second listen() only changes the backlog).
  server_->set_socket_options([this](socket_t sock) {
    httplib::default_socket_options(sock);
    listening_ = sock;
  });
  // A body over the cap is refused by httplib before it is read; it answers in our JSON too.
  server_->set_payload_max_length(maxBodyBytes);
  server_->set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    const ServiceResponse error =
        serviceError(res.status, res.status == 413 ? "the body is over the size cap" : "the request was refused");
    res.set_content(error.body, error.contentType);
  });
  server_->set_read_timeout(10, 0);
  server_->set_write_timeout(10, 0);
  if (log) {
    // One line a request: no headers, so no token, and the path without its query.
    server_->set_logger([log](const httplib::Request& req, const httplib::Response& res) {
      log(req.remote_addr + " " + req.method + " " + loggedPath(req.path) + " " + std::to_string(res.status) + " " +
          std::to_string(res.body.size()));
    });
  }
}

HttpService::~HttpService() = default;

int HttpService::bind(const std::string& host, int port) {
  const int bound = port == 0 ? server_->bind_to_any_port(host) : (server_->bind_to_port(host, port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  if (listening_ >= 0) ::listen(listening_, kListenBacklog);
  return bound;
}

void HttpService::run() { server_->listen_after_bind(); }

bool HttpService::running() const { return server_->is_running(); }

void HttpService::stop() { server_->stop(); }

}  // namespace asedio
