// libFuzzer target: any request the network can carry gets a status and a JSON body from the routes,
// never a crash, over a fresh in-memory store holding one player.
//
// An input is a request as text: the method on the first line, the path (with ?query) on the second,
// then header lines "name: value" up to an empty line, then the body. "$TOKEN" in a header stands for
// the token of the store's player, so signed-in routes are reached too.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/ServiceRoutes.h"
#include "server/ServiceTokens.h"
#include "server/ServicesStore.h"

namespace {

[[noreturn]] void routesFail(const std::string& what, const std::string& body) {
  std::fprintf(stderr, "services routes fuzz: %s: %s\n", what.c_str(), body.substr(0, 200).c_str());
  std::abort();
}

std::string_view takeLine(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return line;
}

void replaceAll(std::string& text, std::string_view what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string token(64, 'a');
  std::unique_ptr<asedio::ServicesStore> store = asedio::openSqliteStore(":memory:");
  store->addPlayer("Fuzz", asedio::sha256Hex(token), 1);
  asedio::ServiceRoutes routes(*store, [] { return std::int64_t{120}; }, asedio::RouteLimits{65536, 5, 50});

  asedio::ServiceRequest request;
  request.method = std::string(takeLine(rest));
  std::string target(takeLine(rest));
  const std::size_t question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string::npos) {
    std::string_view query = std::string_view(target).substr(question + 1);
    while (!query.empty()) {
      const std::size_t amp = query.find('&');
      const std::string_view pair = query.substr(0, amp);
      const std::size_t eq = pair.find('=');
      request.query[std::string(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
      query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    }
  }
  while (!rest.empty()) {
    const std::string_view line = takeLine(rest);
    if (line.empty()) break;
    const std::size_t colon = line.find(':');
    std::string name(line.substr(0, colon));
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    std::string value = colon == std::string_view::npos ? "" : std::string(line.substr(colon + 1));
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);
    replaceAll(value, "$TOKEN", token);
    request.headers[name] = value;
  }
  request.body = std::string(rest);
  request.remoteAddress = "127.0.0.1";

  const asedio::ServiceResponse response = routes.handle(request);
  if (response.status < 200 || response.status > 599) routesFail("status " + std::to_string(response.status), response.body);
  if (response.contentType == "application/json") {
    const nlohmann::json body = nlohmann::json::parse(response.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) routesFail("a body that is no JSON object", response.body);
    if (response.status >= 400 && !body.contains("error")) routesFail("an error without its message", response.body);
  } else if (response.contentType != "application/octet-stream" || response.status != 200) {
    routesFail("content type " + response.contentType, response.body);
  }
  return 0;
}
