// The page's HttpClient: the browser's fetch through emscripten's fetch API. Its answers arrive
// between frames on the page's one thread and wait for deliver(), as the desktop's do.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/providers/HttpClient.h"

namespace asedio {

class WebHttpClient : public HttpClient {
 public:
  explicit WebHttpClient(std::string baseUrl);
  ~WebHttpClient() override;

  void send(HttpRequest request, Done done) override;
  void deliver() override;

  // A fetch's end, from its callbacks.
  struct Call;
  void finished(Call* call, HttpResponse response);

 private:
  std::string base_;
  std::vector<std::unique_ptr<Call>> inFlight_;
  std::vector<std::pair<Done, HttpResponse>> answered_;
};

}  // namespace asedio
