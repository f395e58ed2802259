// Requests to the games server with cpp-httplib, one at a time on the worker thread.
#include "app/DesktopHttpClient.h"

#include <httplib.h>

namespace asedio {

namespace {

// Short enough that leaving the game never waits long on a server that went quiet.
constexpr int kConnectSeconds = 3;
constexpr int kReadSeconds = 10;

}  // namespace

DesktopHttpClient::DesktopHttpClient(std::string baseUrl) {
  const std::size_t scheme = baseUrl.find("://");
  const std::size_t slash = baseUrl.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  origin_ = baseUrl.substr(0, slash);
  if (slash != std::string::npos) prefix_ = baseUrl.substr(slash);
  while (!prefix_.empty() && prefix_.back() == '/') prefix_.pop_back();
  // Started last, because the thread reads origin_ and prefix_ without the lock.
  worker_ = std::thread([this] { work(); });
}

// Requests still queued are dropped and their callbacks never run. The join waits for a request
// already under way, so leaving can take as long as its timeouts allow.
DesktopHttpClient::~DesktopHttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  worker_.join();
}

void DesktopHttpClient::send(HttpRequest request, Done done) {
  {
    std::lock_guard lock(mutex_);
    queue_.emplace_back(std::move(request), std::move(done));
  }
  wake_.notify_one();
}

void DesktopHttpClient::deliver() {
  std::vector<std::pair<Done, HttpResponse>> due;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole batch lets the callbacks run with the lock released: one that calls send()
    // would otherwise deadlock on mutex_. Answers arriving meanwhile wait for the next deliver().
    due.swap(answered_);
  }
  for (auto& [done, response] : due) {
    if (done) done(response);
  }
}

void DesktopHttpClient::work() {
  for (;;) {
    std::pair<HttpRequest, Done> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Tested before the queue is touched, since the wait also ends on shutdown with nothing
      // queued.
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs without the lock, so send() and deliver() never wait for the network.
    HttpResponse response = fetch(job.first);
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    answered_.emplace_back(std::move(job.second), std::move(response));
  }
}

HttpResponse DesktopHttpClient::fetch(const HttpRequest& request) {
  HttpResponse out;
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
  if (origin_.rfind("https://", 0) == 0) {
    out.error = "this build has no TLS: use an http:// server";
    return out;
  }
#endif
  httplib::Client client(origin_);
  client.set_connection_timeout(kConnectSeconds, 0);
  client.set_read_timeout(kReadSeconds, 0);
  client.set_write_timeout(kReadSeconds, 0);
  httplib::Headers headers;
  // The token goes in the header alone, never into an error or a log line.
  if (!request.bearer.empty()) headers.emplace("Authorization", "Bearer " + request.bearer);
  const std::string path = prefix_ + request.path;
  // Any method other than "POST" goes out as a GET, without the body.
  httplib::Result result = request.method == "POST"
                               ? client.Post(path.c_str(), headers, request.body, request.contentType.c_str())
                               : client.Get(path.c_str(), headers);
  // Only a request with no response ends here; a 404 or 500 carries on below as a status with its
  // body.
  if (!result) {
    out.error = "sin respuesta del servidor (" + httplib::to_string(result.error()) + ")";
    return out;
  }
  out.status = result->status;
  out.body = result->body;
  if (result->has_header("Retry-After")) {
    try {
      out.retryAfterSeconds = std::stoi(result->get_header_value("Retry-After"));
    } catch (...) {
      out.retryAfterSeconds = 0;  // a date or nonsense: the usual back-off does
    }
  }
  return out;
}

}  // namespace asedio
