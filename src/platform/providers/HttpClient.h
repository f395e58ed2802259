// HttpClient: the games server's transport — a request goes out at once and its answer comes back
// through a callback on the main thread, from deliver(), which the providers call every frame.
//
// Nothing here waits: a server that is slow or down costs the game nothing but the answer. A
// request that got no answer at all (refused, timed out, the host unknown) comes back with status 0
// and what went wrong in `error`.
#pragma once

#include <functional>
#include <string>

namespace asedio {

struct HttpRequest {
  std::string method = "GET";
  std::string path;         // from the server's root: "/api/v1/players"
  std::string body;
  std::string contentType;  // set when there is a body
  std::string bearer;       // the player's token, sent as "Authorization: Bearer …"; empty: none
};

struct HttpResponse {
  int status = 0;  // 0: no answer
  std::string body;
  std::string error;      // why there was no answer
  int retryAfterSeconds = 0;  // a 429's Retry-After, when it gave one
};

class HttpClient {
 public:
  using Done = std::function<void(const HttpResponse&)>;
  virtual ~HttpClient() = default;
  virtual void send(HttpRequest request, Done done) = 0;
  // Hands the answers that have come in to their callbacks, on the calling (main) thread.
  virtual void deliver() = 0;
};

}  // namespace asedio
