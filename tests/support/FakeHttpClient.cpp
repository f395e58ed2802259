// The scripted games server: held requests, answered when the test says, delivered on deliver().
#include "support/FakeHttpClient.h"

namespace asedio {

namespace {
std::string routeOf(const HttpRequest& r) { return r.method + " " + r.path; }
}  // namespace

void FakeHttpClient::send(HttpRequest request, Done done) {
  sent.push_back(request);
  held_.push_back({std::move(request), std::move(done)});
}

void FakeHttpClient::deliver() {
  // Answers reach their callbacks here only, as a real transport hands them over once a frame.
  auto due = std::move(due_);
  due_.clear();
  for (auto& [done, response] : due) done(response);
}

bool FakeHttpClient::answer(HttpResponse response, const std::string& route) {
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (!route.empty() && routeOf(it->request) != route) continue;
    due_.emplace_back(std::move(it->done), std::move(response));
    held_.erase(it);
    return true;
  }
  return false;
}

HttpResponse jsonAnswer(int status, const std::string& body) { return HttpResponse{status, body, {}, 0}; }
HttpResponse noAnswer() { return HttpResponse{0, {}, "Connection refused", 0}; }

}  // namespace asedio
