// The desktop's HttpClient: cpp-httplib on a thread of its own, so a slow or absent server never
// holds up a frame; answers wait in a queue until the main thread's deliver() hands them over.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/providers/HttpClient.h"

namespace asedio {

class DesktopHttpClient : public HttpClient {
 public:
  // `baseUrl`: http://HOST[:PORT][/PATH], as checked on the command line.
  explicit DesktopHttpClient(std::string baseUrl);
  ~DesktopHttpClient() override;

  void send(HttpRequest request, Done done) override;
  void deliver() override;

 private:
  void work();
  HttpResponse fetch(const HttpRequest& request);

  std::string origin_;  // scheme://host:port
  std::string prefix_;  // a path the server's routes sit under, without its last "/"
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<HttpRequest, Done>> queue_;
  std::vector<std::pair<Done, HttpResponse>> answered_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace asedio
