// Reading the games server's JSON answers, checked field by field.
#include "platform/providers/ServicesAnswers.h"

#include <nlohmann/json.hpp>

namespace asedio {

namespace {

using nlohmann::json;

// Turns the text of a server answer into a plain struct, or into nullopt with a message in
// `error`. Each reader gets a JSON object from object(), then takes its required fields through
// integer() and text(), which check presence and type before reading, so the first bad field ends
// the read with its own message. failureOf() does the same for a failed call but always comes back
// with something to show. shownText() cleans outside text before it goes into a message, and
// tidyDisplayName() works on a name about to be sent.
std::optional<json> object(const std::string& body, std::string& error) {
  json j = json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    error = "the server's answer is not a JSON object";
    return std::nullopt;
  }
  return j;
}

// A number written with a fraction, such as 3.0, is refused even though its value is whole. On
// failure `out` is left as it was.
bool integer(const json& j, const char* key, std::int64_t& out, std::string& error) {
  if (!j.contains(key) || !j[key].is_number_integer()) {
    error = std::string("the server's answer has no whole number \"") + key + "\"";
    return false;
  }
  out = j[key].get<std::int64_t>();
  return true;
}

bool text(const json& j, const char* key, std::string& out, std::string& error) {
  if (!j.contains(key) || !j[key].is_string()) {
    error = std::string("the server's answer has no text \"") + key + "\"";
    return false;
  }
  out = j[key].get<std::string>();
  return true;
}

}  // namespace

std::optional<ServicesPlayer> readSignUp(const std::string& body, std::string& error) {
  auto j = object(body, error);
  if (!j) return std::nullopt;
  ServicesPlayer p;
  std::int64_t id = 0;
  // loadServicesPlayer() reads the saved player file through here too, so these three fields are
  // required of the file as well as of the server.
  if (!integer(*j, "id", id, error) || !text(*j, "name", p.name, error) || !text(*j, "token", p.token, error))
    return std::nullopt;
  if (p.token.empty()) {
    error = "the server's answer has an empty token";
    return std::nullopt;
  }
  p.id = static_cast<int>(id);
  return p;
}

std::optional<ScoreCheck> readScoreCheck(const std::string& body, std::string& error) {
  auto j = object(body, error);
  if (!j) return std::nullopt;
  ScoreCheck c;
  std::int64_t id = 0;
  std::string state;
  if (!integer(*j, "id", id, error) || !text(*j, "state", state, error)) return std::nullopt;
  c.id = static_cast<int>(id);
  if (state == "pending") {
    c.state = ScoreState::Pending;
  } else if (state == "verified") {
    c.state = ScoreState::Verified;
    std::int64_t rank = 0;
    // Only a verified score must carry a rank; pending and rejected answers pass without one.
    if (!integer(*j, "rank", rank, error)) return std::nullopt;
    c.rank = static_cast<int>(rank);
  } else if (state == "rejected") {
    c.state = ScoreState::Rejected;
    // The reason is optional: without it c.reason stays empty and settle() puts in its own words.
    if (j->contains("reason") && (*j)["reason"].is_string()) c.reason = (*j)["reason"].get<std::string>();
  } else {
    error = "the server's answer has an unknown state \"" + shownText(state) + "\"";
    return std::nullopt;
  }
  return c;
}

std::optional<std::vector<BoardEntry>> readLeaderboard(const std::string& body, std::string& error) {
  auto j = object(body, error);
  if (!j) return std::nullopt;
  if (!j->contains("entries") || !(*j)["entries"].is_array()) {
    error = "the server's answer has no list \"entries\"";
    return std::nullopt;
  }
  std::vector<BoardEntry> rows;
  // One bad entry refuses the whole list, while an empty list is a good answer with no rows.
  for (const json& e : (*j)["entries"]) {
    if (!e.is_object()) {
      error = "a leaderboard entry is not a JSON object";
      return std::nullopt;
    }
    BoardEntry row;
    std::int64_t rank = 0, waves = 0;
    if (!integer(e, "rank", rank, error) || !text(e, "name", row.name, error) || !integer(e, "score", row.score, error) ||
        !integer(e, "waves", waves, error) || !text(e, "map", row.map, error) || !text(e, "replay", row.replay, error))
      return std::nullopt;
    row.rank = static_cast<int>(rank);
    row.waves = static_cast<int>(waves);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<OnlinePlayerRecord> readPlayerRecord(const std::string& body, std::string& error) {
  auto j = object(body, error);
  if (!j) return std::nullopt;
  OnlinePlayerRecord r;
  std::int64_t id = 0;
  if (!integer(*j, "id", id, error) || !text(*j, "name", r.name, error)) return std::nullopt;
  r.id = static_cast<int>(id);
  if (j->contains("best") && (*j)["best"].is_object()) {
    std::int64_t rank = 0;
    if (integer((*j)["best"], "rank", rank, error)) r.bestRank = static_cast<int>(rank);
    // integer() leaves a message when "best" has no rank, but the record is still valid then:
    // bestRank stays empty and the message must not reach the caller.
    error.clear();
  }
  if (j->contains("achievements") && (*j)["achievements"].is_array()) {
    for (const json& a : (*j)["achievements"]) {
      if (a.is_string()) r.achievements.push_back(a.get<std::string>());
    }
  }
  return r;
}

std::string failureOf(const HttpResponse& response) {
  // Status 0 means no answer came, so there is no body to look in.
  if (response.status == 0) return response.error.empty() ? "sin respuesta del servidor" : response.error;
  json j = json::parse(response.body, nullptr, false);
  if (!j.is_discarded() && j.is_object() && j.contains("error") && j["error"].is_string())
    return shownText(j["error"].get<std::string>(), 80);
  return "el servidor respondió " + std::to_string(response.status);
}

std::string shownText(const std::string& text, std::size_t maxBytes) {
  std::string out;
  // Bytes from 0x80 up pass unchanged, which keeps UTF-8 letters intact.
  for (unsigned char c : text) out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
  if (out.size() <= maxBytes) return out;
  // Steps back over UTF-8 continuation bytes. With maxBytes 48 and a two-byte letter at bytes 47
  // and 48, out[48] is a continuation byte, so cut becomes 47 and the whole letter is dropped. The
  // dots come on top of maxBytes.
  std::size_t cut = maxBytes;
  while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
  return out.substr(0, cut) + "...";
}

std::string tidyDisplayName(const std::string& name) {
  std::string out;
  bool space = false;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return {};
    if (c == ' ') {
      space = true;
      continue;
    }
    // A space is written only once a later character needs it, so "  Ana   Sol " gives "Ana Sol".
    if (space && !out.empty()) out += ' ';
    space = false;
    out += static_cast<char>(c);
  }
  return out;
}

}  // namespace asedio
