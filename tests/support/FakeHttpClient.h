// FakeHttpClient: a games server scripted by the test — every request is recorded and held until
// the test answers it; answers reach their callbacks at the next deliver(), as a frame would.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/providers/HttpClient.h"

namespace asedio {

class FakeHttpClient : public HttpClient {
 public:
  struct Held {
    HttpRequest request;
    Done done;
  };
  // Every request, in the order sent.
  std::vector<HttpRequest> sent;

  void send(HttpRequest request, Done done) override;
  void deliver() override;

  // Answers the oldest held request (to `route`, "METHOD path", when given); false when none is held.
  bool answer(HttpResponse response, const std::string& route = {});
  std::size_t held() const { return held_.size(); }

 private:
  std::deque<Held> held_;
  std::vector<std::pair<Done, HttpResponse>> due_;
};

// An answer with a JSON body.
HttpResponse jsonAnswer(int status, const std::string& body);
// No answer: the server is down.
HttpResponse noAnswer();

}  // namespace asedio
