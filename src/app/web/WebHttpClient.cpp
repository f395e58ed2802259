// Requests to the games server with emscripten_fetch, kept in memory, never waited on.
#include "app/web/WebHttpClient.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace asedio {

// What a fetch needs kept alive until it ends: its body, its headers, where its answer goes.
struct WebHttpClient::Call {
  WebHttpClient* owner = nullptr;
  HttpRequest request;
  Done done;
  std::string authorization;
  std::vector<const char*> headers;
  emscripten_fetch_t* fetch = nullptr;
};

namespace {

// Both callbacks end here. The fetch is closed before the owner is told, because finished()
// destroys the Call that `call` points to.
void ended(emscripten_fetch_t* fetch, bool answered) {
  auto* call = static_cast<WebHttpClient::Call*>(fetch->userData);
  HttpResponse response;
  // A fetch the browser could not make at all (down, refused, blocked) ends with status 0.
  response.status = answered ? fetch->status : 0;
  // Closing the fetch frees its data, so the body is copied out first.
  if (fetch->data && fetch->numBytes > 0) response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  if (response.status == 0) response.error = "sin respuesta del servidor";
  emscripten_fetch_close(fetch);
  call->fetch = nullptr;
  if (call->owner) call->owner->finished(call, std::move(response));
}

void onSuccess(emscripten_fetch_t* fetch) { ended(fetch, true); }
// An HTTP error comes through this callback too: a 404 counts as answered and keeps its status,
// while status 0 means no answer.
void onError(emscripten_fetch_t* fetch) { ended(fetch, fetch->status != 0); }

}  // namespace

// Trailing slashes go because send() joins base and path as they are: a base ending in "/" and the
// path "/x" would otherwise give "//x".
WebHttpClient::WebHttpClient(std::string baseUrl) : base_(std::move(baseUrl)) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

WebHttpClient::~WebHttpClient() {
  // A fetch still going ends into nothing.
  for (auto& call : inFlight_) {
    // Cleared before the close: if closing reports the fetch as failed, ended() finds no owner and
    // leaves inFlight_ alone while this loop walks it.
    call->owner = nullptr;
    if (call->fetch) emscripten_fetch_close(call->fetch);
  }
}

void WebHttpClient::send(HttpRequest request, Done done) {
  auto call = std::make_unique<Call>();
  call->owner = this;
  call->request = std::move(request);
  call->done = std::move(done);
  if (!call->request.bearer.empty()) {
    // The header list holds bare pointers, so this text lives in the Call and is complete before
    // its c_str() is taken.
    call->authorization = "Bearer " + call->request.bearer;
    call->headers.push_back("Authorization");
    call->headers.push_back(call->authorization.c_str());
  }
  if (!call->request.contentType.empty()) {
    call->headers.push_back("Content-Type");
    call->headers.push_back(call->request.contentType.c_str());
  }
  // The list alternates names and values and ends at a null: with both headers set it has five
  // entries.
  call->headers.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  // The init zeroed the struct, so copying at most one less than the array's size leaves a
  // terminator.
  std::strncpy(attr.requestMethod, call->request.method.c_str(), sizeof(attr.requestMethod) - 1);
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.requestHeaders = call->headers.data();
  if (!call->request.body.empty()) {
    attr.requestData = call->request.body.data();
    attr.requestDataSize = call->request.body.size();
  }
  attr.timeoutMSecs = 10000;
  attr.userData = call.get();
  attr.onsuccess = onSuccess;
  attr.onerror = onError;
  const std::string url = base_ + call->request.path;
  // Moving the unique_ptr into the list empties `call` but does not move the Call itself, so this
  // pointer still reaches it.
  Call* raw = call.get();
  inFlight_.push_back(std::move(call));
  raw->fetch = emscripten_fetch(&attr, url.c_str());
}

void WebHttpClient::finished(Call* call, HttpResponse response) {
  auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [call](const auto& c) { return c.get() == call; });
  if (it == inFlight_.end()) return;
  // The callback is moved out before the erase destroys its Call; it runs later, in deliver().
  answered_.emplace_back(std::move((*it)->done), std::move(response));
  inFlight_.erase(it);
}

void WebHttpClient::deliver() {
  // The batch is taken out first, so a callback that leads to new answers does not change the list
  // being walked; those wait for the next deliver().
  auto due = std::move(answered_);
  answered_.clear();
  for (auto& [done, response] : due) {
    if (done) done(response);
  }
}

}  // namespace asedio
