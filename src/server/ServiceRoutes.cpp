// Each route checks what came in and names what was wrong; the store sees only bound values.
#include "server/ServiceRoutes.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <exception>
#include <optional>

#include "platform/replay/ReplayFile.h"
#include "server/PlayerName.h"
#include "server/ServiceTokens.h"
#include "server/ServicesStore.h"

namespace asedio {

namespace {

using nlohmann::json;

// Turns one request into one response through a fixed series of gates: the address's rate count,
// the body cap, the path prefix, then the route by name and its method. Routes that need a player
// call signIn, which fills the player shared by the rest of the call. Refusals are returned as
// JSON errors, while exceptions travel up to handle, which maps them to 503 or 500. A submitted
// score is only queued here; its re-play happens elsewhere, and later reads show the outcome.
constexpr std::int64_t kRateWindowSeconds = 60;
constexpr const char* kApi = "/api/v1/";

// Names and maps come from players: invalid UTF-8 is replaced rather than a reason to fail.
std::string routeDump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

ServiceResponse routeJson(int status, const json& value) {
  ServiceResponse response;
  response.status = status;
  response.body = routeDump(value);
  return response;
}

const char* stateName(ScoreState state) {
  // Pending leaves the switch for the final return, which also gives the function a value on every
  // path.
  switch (state) {
    case ScoreState::Verified:
      return "verified";
    case ScoreState::Rejected:
      return "rejected";
    case ScoreState::Pending:
      break;
  }
  return "pending";
}

// A positive id of at most 18 digits, so it fits an int64 without a check of its own.
std::optional<std::int64_t> routeId(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // "0" and "000" pass the digit test and are refused here, while "007" reads as 7.
  if (value <= 0) return std::nullopt;
  return value;
}

json bestJson(const std::optional<LeaderboardRow>& best) {
  // Becomes a JSON null, so the "best" field is present even for a player with no best score.
  if (!best) return nullptr;
  return {{"rank", best->rank}, {"score", best->score}, {"waves", best->waves}, {"map", best->map}};
}

}  // namespace

ServiceResponse serviceError(int status, const std::string& message) {
  return routeJson(status, json{{"error", message}});
}

ServiceRoutes::ServiceRoutes(ServicesStore& store, Clock clock, RouteLimits limits, std::function<void()> submitted)
    : store_(store), clock_(std::move(clock)), limits_(limits), submitted_(std::move(submitted)) {}

ServiceResponse ServiceRoutes::handle(const ServiceRequest& request) {
  try {
    return route(request);
  } catch (const StoreError&) {
    return serviceError(503, "the database is unavailable; try again later");
  } catch (const std::exception&) {
    return serviceError(500, "the server failed on this request");
  }
}

ServiceResponse ServiceRoutes::route(const ServiceRequest& request) {
  // Read once, so the rate window, Retry-After and the stored times agree within a request.
  const std::int64_t now = clock_();
  // Rounds down to a whole minute: 125 leaves 5, so the window starts at 120. Adding 60 and taking
  // the remainder again keeps it in 0 to 59 for a negative clock as well: -5 gives 55 and a window
  // of -60.
  const std::int64_t window = now - ((now % kRateWindowSeconds) + kRateWindowSeconds) % kRateWindowSeconds;
  const auto limited = [&](const std::string& key, std::int64_t cap, const std::string& what) {
    std::optional<ServiceResponse> refusal;
    // The request is counted before the comparison, so refused ones count too. With a cap of 600
    // the 600th passes and the 601st is refused.
    if (store_.countRequest(key, window) > cap) {
      refusal = serviceError(429, "too many " + what + ": at most " + std::to_string(cap) + " a minute");
      // Seconds until the next window, from 1 to 60: at 125 in the window of 120 it is 55.
      refusal->headers["Retry-After"] = std::to_string(window + kRateWindowSeconds - now);
    }
    return refusal;
  };
  if (auto refusal = limited("addr:" + request.remoteAddress, limits_.requestsPerMinute, "requests from this address")) {
    return *refusal;
  }
  if (request.body.size() > limits_.maxBodyBytes) {
    return serviceError(413, "the body is over the cap of " + std::to_string(limits_.maxBodyBytes) + " bytes");
  }
  if (!request.path.starts_with(kApi)) return serviceError(404, "no such route: the routes are under /api/v1/");
  const std::string rest = request.path.substr(std::string(kApi).size());
  const bool get = request.method == "GET", post = request.method == "POST";

  // The player of the Authorization header, or the response refusing it.
  std::optional<PlayerRecord> player;
  // An empty result means signed in, and only then may a route dereference player.
  const auto signIn = [&]() -> std::optional<ServiceResponse> {
    const auto header = request.headers.find("authorization");
    if (header == request.headers.end() || !header->second.starts_with("Bearer ")) {
      return serviceError(401, "sign in first: send the header Authorization: Bearer TOKEN");
    }
    const std::string token = header->second.substr(7);
    // The shape newServiceToken produces. Anything else, uppercase hex included, is refused
    // without a hash or a store lookup.
    const bool wellFormed = token.size() == 64 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (wellFormed) player = store_.playerByTokenHash(sha256Hex(token));
    if (!player) return serviceError(401, "the token is not one this server gave");
    return std::nullopt;
  };

  if (rest == "health") {
    if (!get) return serviceError(405, "health answers GET only");
    return routeJson(200, json{{"ok", true}, {"pending", store_.pendingCount()}});
  }

  if (rest == "players") {
    if (!post) return serviceError(405, "players answers POST only");
    // The false turns parse exceptions off, so bad JSON comes back as a discarded value and
    // answers 400 instead of reaching handle as a 500.
    const json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded()) return serviceError(400, "the body is not JSON");
    // The order matters: indexing a const json by a missing key is undefined, so contains has to
    // come before body["name"].
    if (!body.is_object() || !body.contains("name") || !body["name"].is_string()) {
      return serviceError(400, "the body must be {\"name\": \"…\"}");
    }
    const PlayerNameCheck name = normalisePlayerName(body["name"].get<std::string>());
    if (!name.name) return serviceError(400, name.error);
    // The plain token leaves only in the 201 response below; the store is handed its hash, so it
    // cannot be read back later.
    const std::string token = newServiceToken();
    const std::optional<PlayerRecord> added = store_.addPlayer(*name.name, sha256Hex(token), now);
    if (!added) return serviceError(409, "the name \"" + *name.name + "\" is taken");
    return routeJson(201, json{{"id", added->id}, {"name", added->name}, {"token", token}});
  }

  if (rest == "players/me") {
    if (!get) return serviceError(405, "players/me answers GET only");
    if (auto refusal = signIn()) return *refusal;
    return routeJson(200, json{{"id", player->id},
                               {"name", player->name},
                               {"best", bestJson(store_.playerBest(player->id, ""))},
                               {"achievements", store_.achievements(player->id)}});
  }

  if (rest == "scores") {
    if (!post) return serviceError(405, "scores answers POST only");
    if (auto refusal = signIn()) return *refusal;
    // A second count besides the address's one. It is keyed by the player's id, so it has to
    // follow signIn.
    if (auto refusal = limited("token:" + std::to_string(player->id), limits_.submissionsPerMinute, "scores")) {
      return *refusal;
    }
    ReplayReadResult decoded = decodeReplay(request.body, "the body");
    if (!decoded.replay) return serviceError(400, decoded.error);
    ScoreRecord score;
    score.playerId = player->id;
    // Taken over the raw body, so two replays count as the same only when their bytes are
    // identical.
    score.replayHash = sha256Hex(request.body);
    score.map = decoded.replay->header.map;
    score.difficulty = decoded.replay->header.difficulty;
    // Only the claim is recorded; score, waves and kills keep their zeros until the replay is
    // checked.
    score.claimedScore = decoded.replay->outcome.score;
    score.submittedAt = now;
    std::int64_t existing = 0;
    if (const std::optional<ScoreRecord> added = store_.addScore(score, request.body, &existing)) {
      // The callback is optional, and calling an empty std::function would throw. It runs once the
      // score is stored, so whoever it wakes can find it.
      if (submitted_) submitted_();
      return routeJson(202, json{{"id", added->id}, {"state", "pending"}});
    }
    // A duplicate answers 200 with the earlier score's id and current state, so a client that lost
    // the first reply can simply send again.
    const std::optional<ScoreRecord> first = store_.score(existing);
    if (!first) return serviceError(409, "the same replay was sent already");
    return routeJson(200, json{{"id", first->id}, {"state", stateName(first->state)}});
  }

  if (rest.starts_with("scores/")) {
    if (!get) return serviceError(405, "a score answers GET only");
    const std::optional<std::int64_t> id = routeId(rest.substr(7));
    if (!id) return serviceError(400, "a score's id is a positive whole number");
    const std::optional<ScoreRecord> score = store_.score(*id);
    if (!score) return serviceError(404, "no score " + std::to_string(*id));
    json out{{"id", score->id}, {"state", stateName(score->state)}, {"claimed", score->claimedScore},
             {"score", nullptr}, {"waves", nullptr}, {"map", score->map}};
    if (score->state == ScoreState::Verified) {
      out["score"] = score->score;
      out["waves"] = score->waves;
      const std::optional<LeaderboardRow> best = store_.playerBest(score->playerId, "");
      // A board holds one row per player, so a verified score has a rank only while it is that
      // player's best; otherwise the rank is null.
      out["rank"] = best && best->scoreId == score->id ? json(best->rank) : json(nullptr);
    }
    if (score->state == ScoreState::Rejected) out["reason"] = score->reason;
    return routeJson(200, out);
  }

  if (rest == "leaderboard") {
    if (!get) return serviceError(405, "leaderboard answers GET only");
    int limit = 10;
    if (const auto given = request.query.find("limit"); given != request.query.end()) {
      // routeId already rules out 0, signs and non-digits, so only the upper bound is left: 100
      // passes and 101 does not.
      const std::optional<std::int64_t> n = routeId(given->second);
      if (!n || *n > 100) return serviceError(400, "limit is a whole number from 1 to 100");
      limit = static_cast<int>(*n);
    }
    const auto map = request.query.find("map");
    json entries = json::array();
    // A missing map becomes an empty string, which asks for the board over every map.
    for (const LeaderboardRow& row : store_.leaderboard(map == request.query.end() ? "" : map->second, limit)) {
      entries.push_back({{"rank", row.rank},
                         {"name", row.name},
                         {"score", row.score},
                         {"waves", row.waves},
                         {"map", row.map},
                         {"replay", std::string(kApi) + "replays/" + std::to_string(row.scoreId)}});
    }
    return routeJson(200, json{{"entries", entries}});
  }

  if (rest.starts_with("replays/")) {
    if (!get) return serviceError(405, "a replay answers GET only");
    const std::optional<std::int64_t> id = routeId(rest.substr(8));
    if (!id) return serviceError(400, "a replay's id is a positive whole number");
    std::optional<std::string> bytes = store_.replayBytes(*id);
    if (!bytes) return serviceError(404, "no replay " + std::to_string(*id));
    ServiceResponse response;
    response.contentType = "application/octet-stream";
    response.body = std::move(*bytes);
    return response;
  }

  // At most 64 bytes of the path are echoed. A cut inside a UTF-8 character is harmless, because
  // routeDump replaces invalid sequences.
  return serviceError(404, "no such route: " + request.method + " " + std::string(kApi) + rest.substr(0, 64));
}

}  // namespace asedio
