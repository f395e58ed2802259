// The services' routes as plain calls: a request in, a response out, no sockets, so every route and
// its errors are tested (and fuzzed) without a network. docs/services.md lists them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace asedio {

class ServicesStore;

struct ServiceRequest {
  std::string method;  // "GET", "POST"
  std::string path;    // without the query
  std::map<std::string, std::string> query;
  std::map<std::string, std::string> headers;  // names in lowercase
  std::string body;
  std::string remoteAddress;
};

struct ServiceResponse {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  std::map<std::string, std::string> headers;
};

struct RouteLimits {
  // A ten-minute match is under 200 KB; far below the replay format's own cap.
  std::size_t maxBodyBytes = 4u * 1024u * 1024u;
  std::int64_t submissionsPerMinute = 30;  // per token
  std::int64_t requestsPerMinute = 600;    // per address
};

class ServiceRoutes {
 public:
  using Clock = std::function<std::int64_t()>;  // unix seconds
  ServiceRoutes(ServicesStore& store, Clock clock, RouteLimits limits = {}, std::function<void()> submitted = {});

  // Never throws: a failing database answers 503, anything else unforeseen 500, each with a JSON error.
  ServiceResponse handle(const ServiceRequest& request);

 private:
  ServiceResponse route(const ServiceRequest& request);

  ServicesStore& store_;
  Clock clock_;
  RouteLimits limits_;
  std::function<void()> submitted_;
};

// {"error": message} with that status.
ServiceResponse serviceError(int status, const std::string& message);

}  // namespace asedio
