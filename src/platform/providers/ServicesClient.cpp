// The games server's client: sign-up, the outbox's tries and back-off, the questions after a verdict.
#include "platform/providers/ServicesClient.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/providers/ServicesOutbox.h"
#include "platform/providers/ServicesPlayerFile.h"

namespace asedio {

namespace {

// Keeps a list of submissions and moves each one on from update(), which delivers the answers that
// came in and then starts at most one submission call. A Waiting entry is sent by trySubmission()
// and a Checking one is asked after by askAfter(); their answers end in settle() or backOff(),
// which set the next state and wait. Sign-up, leaderboard, record and download calls go out apart
// from that queue and report through their own callbacks. The token in player_ is read when a
// request is built, so a replay queued under an old token goes out with the new one.
constexpr const char* kReplaysRoute = "/api/v1/replays/";

// A server that is down or busy is asked again later; any other refusal is its verdict.
bool worthRetrying(const HttpResponse& r) { return r.status == 0 || r.status == 429 || r.status >= 500; }

}  // namespace

// Sending and Checking read the same to the player, since both only mean that no verdict has come
// yet.
std::string submissionLine(const Submission& s) {
  switch (s.state) {
    case SubmissionState::Waiting:
      return "Puntuación en espera: se enviará cuando responda el servidor";
    case SubmissionState::Sending:
    case SubmissionState::Checking:
      return "Comprobando la puntuación...";
    case SubmissionState::Verified:
      return "Puesto " + std::to_string(s.rank);
    case SubmissionState::Rejected:
      return "Puntuación rechazada: " + shownText(s.reason, 60);
  }
  return {};
}

ServicesClient::ServicesClient(std::unique_ptr<HttpClient> http, std::filesystem::path dataDir, Log& log, std::string server)
    : http_(std::move(http)), dataDir_(std::move(dataDir)), log_(log), server_(std::move(server)) {
  std::string problem;
  player_ = loadServicesPlayer(dataDir_, problem);
  // loadServicesPlayer() leaves `problem` empty when there is no file, so a first run logs
  // nothing.
  if (!problem.empty()) log_.warning("services: " + problem + "; signing up again");
  // What a closed game left unsent goes first.
  for (const std::filesystem::path& file : outboxFiles(dataDir_)) {
    Submission s;
    // The other fields keep their defaults, Waiting with no wait, so the file can be sent in the
    // first update() with a player signed in.
    s.file = file;
    submissions_.push_back(std::move(s));
  }
}

void ServicesClient::signUp(const std::string& name, std::function<void(const std::string&)> done) {
  const std::string tidy = tidyDisplayName(name);
  // An empty result also covers a name with a control character. The upper bound is in bytes: 24
  // characters at UTF-8's longest, four bytes each, make 96.
  if (tidy.empty() || tidy.size() > 24 * 4) {
    if (done) done("El nombre debe tener de 1 a 24 caracteres");
    return;
  }
  HttpRequest request{"POST", "/api/v1/players", nlohmann::json{{"name", tidy}}.dump(), "application/json", {}};
  http_->send(std::move(request), [this, done = std::move(done)](const HttpResponse& r) {
    std::string problem;
    if (r.status == 201 || r.status == 200) {
      if (std::optional<ServicesPlayer> p = readSignUp(r.body, problem)) {
        player_ = p;
        std::string error;
        // A failed save is only logged: the player is already in player_ and works for this run,
        // so `done` still hears success.
        if (!saveServicesPlayer(dataDir_, *p, error)) log_.error("services: " + error);
        log_.info("services: signed up as " + shownText(p->name));
      } else {
        log_.error("services: sign-up: " + problem);
        // The exact fault goes to the log, and the player reads this general line instead.
        problem = "Respuesta del servidor no válida";
      }
    } else if (r.status == 409) {
      problem = "Ese nombre ya está en uso";
    } else {
      problem = "No se pudo crear el jugador: " + failureOf(r);
    }
    if (done) done(problem);
  });
}

// The token stays in memory and on disk. signedIn() turns false, so update() starts no more
// submission calls, though an answer already on its way is still handled.
void ServicesClient::signOut() {
  if (!player_) return;
  player_->signedOut = true;
  std::string error;
  if (!saveServicesPlayer(dataDir_, *player_, error)) log_.error("services: " + error);
}

// Returns false when no player is kept here, and then only signUp() can help. The token is not
// checked now; a 401 to a later submission would drop it.
bool ServicesClient::signIn() {
  if (!player_) return false;
  player_->signedOut = false;
  std::string error;
  if (!saveServicesPlayer(dataDir_, *player_, error)) log_.error("services: " + error);
  return true;
}

// Leaves the submissions and their outbox files alone, so they can go out under the next player.
void ServicesClient::forget() {
  player_.reset();
  forgetServicesPlayer(dataDir_);
}

void ServicesClient::submit(const std::filesystem::path& replay) {
  Submission s;
  if (dataDir_.empty()) {
    // With no data folder there is no outbox, and the replay is sent from where it lies.
    s.file = replay;
  } else {
    std::string error;
    s.file = addToOutbox(dataDir_, replay, error);
    if (s.file.empty()) {
      log_.error("services: " + error);
      return;
    }
  }
  // The same match twice (a file left from before and the newest) goes once.
  for (const Submission& old : submissions_) {
    // Entries are compared by path, so inside the outbox the file name decides what counts as the
    // same match.
    if (old.file == s.file) return;
  }
  submissions_.push_back(std::move(s));
}

void ServicesClient::backOff(Submission& s, const HttpResponse& r) {
  s.state = SubmissionState::Waiting;
  s.reason = failureOf(r);
  ++s.tries;
  // Tries 1, 2 and 3 wait 60, 120 and 240 frames; the seventh gives 60 << 6 = 3840, which the next
  // line cuts to 3600. Holding the shift at 6 keeps it from overflowing however many tries follow.
  const int doubled = kFirstBackoffFrames << std::min(s.tries - 1, 6);
  s.waitFrames = std::min(doubled, kMostBackoffFrames);
  // The server's own wait may go past the cap: 120 seconds become 7200 frames.
  if (r.status == 429 && r.retryAfterSeconds > 0) s.waitFrames = std::max(s.waitFrames, r.retryAfterSeconds * 60);
}

void ServicesClient::settle(Submission& s, const ScoreCheck& check) {
  s.id = check.id;
  // The server has answered properly, so a later back-off starts again from the shortest wait.
  s.tries = 0;
  switch (check.state) {
    case ScoreState::Pending:
      s.state = SubmissionState::Checking;
      // Returning here skips the removal below: the outbox copy must last until there is a
      // verdict, as a restart begins again from that file.
      s.waitFrames = kCheckEveryFrames;
      return;
    case ScoreState::Verified:
      s.state = SubmissionState::Verified;
      s.rank = check.rank;
      break;
    case ScoreState::Rejected:
      s.state = SubmissionState::Rejected;
      s.reason = check.reason.empty() ? "sin motivo" : check.reason;
      break;
  }
  // Without a data folder s.file is the original replay, which must not be deleted.
  if (!dataDir_.empty()) removeFromOutbox(s.file);
}

// Reads player_->token unchecked, so it may be called only while signed in; update() sees to that.
void ServicesClient::trySubmission(std::size_t index) {
  Submission& s = submissions_[index];
  std::string error;
  std::string bytes = readWhole(s.file, error);
  // An unreadable file ends as Rejected without a call, so it does not hold up the rest of the
  // queue.
  if (!error.empty()) {
    s.state = SubmissionState::Rejected;
    s.reason = "no se pudo leer la repetición";
    log_.error("services: " + error);
    return;
  }
  s.state = SubmissionState::Sending;
  busy_ = true;
  HttpRequest request{"POST", "/api/v1/scores", std::move(bytes), "application/octet-stream", player_->token};
  http_->send(std::move(request), [this, index](const HttpResponse& r) {
    busy_ = false;
    // The entry is looked up again by index because submit() may have grown the vector meanwhile
    // and moved its elements. Entries are only added at the end and not erased, so the index still
    // fits.
    Submission& s = submissions_[index];
    if (worthRetrying(r)) return backOff(s, r);
    std::string problem;
    // Either status may carry a pending answer or a final verdict. A body that cannot be read is
    // tried again later, with the replay still in the outbox.
    if (r.status == 200 || r.status == 202) {
      if (std::optional<ScoreCheck> check = readScoreCheck(r.body, problem)) return settle(s, *check);
      log_.error("services: score: " + problem);
      return backOff(s, HttpResponse{r.status, {}, "respuesta del servidor no válida", 0});
    }
    if (r.status == 401) {
      // A token the server no longer knows: the player signs up again, the replay waits.
      backOff(s, r);
      // With player_ gone signedIn() is false, so nothing more is sent until a new sign-up.
      forget();
      return;
    }
    // What is left, a 400 for example, is final: sending the same bytes again is not tried.
    s.state = SubmissionState::Rejected;
    s.reason = failureOf(r);
    if (!dataDir_.empty()) removeFromOutbox(s.file);
  });
}

// Needs the id that settle() stored from the server's first answer, and a signed-in player for the
// token.
void ServicesClient::askAfter(std::size_t index) {
  busy_ = true;
  const Submission& s = submissions_[index];
  HttpRequest request{"GET", "/api/v1/scores/" + std::to_string(s.id), {}, {}, player_->token};
  http_->send(std::move(request), [this, index](const HttpResponse& r) {
    busy_ = false;
    Submission& s = submissions_[index];
    std::string problem;
    std::optional<ScoreCheck> check;
    // Anything but a readable 200 leaves the entry Checking, to be asked after again in 30 * 4 =
    // 120 frames.
    if (r.status == 200) check = readScoreCheck(r.body, problem);
    if (check) return settle(s, *check);
    // Still the server's to judge: ask again later.
    s.waitFrames = kCheckEveryFrames * 4;
  });
}

void ServicesClient::update() {
  // A wait set by this frame's answers starts counting next frame.
  for (Submission& s : submissions_) {
    if (s.waitFrames > 0) --s.waitFrames;
  }
  http_->deliver();
  // Tested after deliver(), whose callbacks may have cleared busy_ or dropped the player in this
  // same frame.
  if (busy_ || !signedIn()) return;
  for (std::size_t i = 0; i < submissions_.size(); ++i) {
    const Submission& s = submissions_[i];
    // An entry still waiting is passed over, so one in a long back-off does not block those behind
    // it.
    if (s.waitFrames > 0) continue;
    if (s.state == SubmissionState::Waiting) return trySubmission(i);
    if (s.state == SubmissionState::Checking) return askAfter(i);
  }
}

void ServicesClient::leaderboard(int limit, Rows done) {
  // The limit is held to 1..100, so 0 asks for 1 and 500 for 100. No token is sent, so this works
  // signed out too.
  HttpRequest request{"GET", "/api/v1/leaderboard?limit=" + std::to_string(std::clamp(limit, 1, 100)), {}, {}, {}};
  http_->send(std::move(request), [this, done = std::move(done)](const HttpResponse& r) {
    if (r.status != 200) return done(std::nullopt, failureOf(r));
    std::string problem;
    std::optional<std::vector<BoardEntry>> rows = readLeaderboard(r.body, problem);
    if (!rows) return done(std::nullopt, problem);
    // Names are unique case-blind on the server, so the name marks the player's own row.
    auto lower = [](std::string s) {
      std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
      return s;
    };
    // Checked when the answer arrives, as the player may have signed in or out since asking.
    if (signedIn()) {
      for (BoardEntry& row : *rows) row.own = lower(row.name) == lower(player_->name);
    }
    done(std::move(rows), {});
  });
}

void ServicesClient::record(Record done) {
  // Here `done` runs before record() returns, not in a later update().
  if (!signedIn()) return done(std::nullopt, "Sin sesión iniciada");
  HttpRequest request{"GET", "/api/v1/players/me", {}, {}, player_->token};
  http_->send(std::move(request), [done = std::move(done)](const HttpResponse& r) {
    if (r.status != 200) return done(std::nullopt, failureOf(r));
    std::string problem;
    std::optional<OnlinePlayerRecord> record = readPlayerRecord(r.body, problem);
    done(std::move(record), problem);
  });
}

void ServicesClient::download(const std::string& replayPath, Saved done) {
  // The path comes from the server and names a file here: only a number after the route will do.
  const std::string id = replayPath.rfind(kReplaysRoute, 0) == 0 ? replayPath.substr(std::string(kReplaysRoute).size()) : "";
  // "/api/v1/replays/123" leaves "123". Allowing digits alone keeps separators and dots out of the
  // file name built below.
  if (id.empty() || id.size() > 18 || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); }))
    return done({}, "Repetición no válida");
  if (dataDir_.empty()) return done({}, "Sin carpeta de datos");
  http_->send(HttpRequest{"GET", kReplaysRoute + id, {}, {}, {}}, [this, id, done = std::move(done)](const HttpResponse& r) {
    if (r.status != 200) return done({}, failureOf(r));
    std::error_code ec;
    // A failure here is not reported by itself; the file then cannot be opened and the check on
    // `out` gives the message.
    std::filesystem::create_directories(dataDir_ / "replays", ec);
    const std::filesystem::path file = dataDir_ / "replays" / ("servidor-" + id + ".replay");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << r.body;
    if (!out) return done({}, "No se pudo guardar " + file.string());
    done(file, {});
  });
}

}  // namespace asedio
