// ServicesClient: the game's client of the games server — the player's sign-up and token, the
// outbox of finished matches' replays and each one's verdict, the leaderboard, the player's record
// and replay downloads.
//
// Everything goes through an HttpClient and comes back in update(), once a frame on the main
// thread. A submission the server did not take (no answer, a 5xx, a 429) waits in the outbox and
// is tried again after a back-off counted in frames, doubling up to about a minute; one the server
// took is asked after until it is verified or rejected. Nothing ever waits for the network.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/providers/HttpClient.h"
#include "platform/providers/ServicesAnswers.h"

namespace asedio {

class Log;

enum class SubmissionState {
  Waiting,   // in the outbox, the server not reached yet (or not signed in)
  Sending,   // on its way
  Checking,  // the server has it and is re-playing it
  Verified,  // counted, at `rank`
  Rejected,  // not counted, for `reason`
};

struct Submission {
  std::filesystem::path file;  // in the outbox, or the replay itself when there is no data folder
  SubmissionState state = SubmissionState::Waiting;
  int id = 0;
  int rank = 0;
  std::string reason;     // rejected: why; waiting: what the last try met
  int tries = 0;
  int waitFrames = 0;     // frames before the next try or question
};

// What the results screen says about a submission.
std::string submissionLine(const Submission& submission);

class ServicesClient {
 public:
  static constexpr int kFirstBackoffFrames = 60;
  static constexpr int kMostBackoffFrames = 3600;
  static constexpr int kCheckEveryFrames = 30;

  // `server` names it for the player (the settings show it); the requests go through `http`.
  ServicesClient(std::unique_ptr<HttpClient> http, std::filesystem::path dataDir, Log& log, std::string server = {});
  const std::string& server() const { return server_; }

  // ---- the player ----
  const std::optional<ServicesPlayer>& player() const { return player_; }
  bool signedIn() const { return player_ && !player_->signedOut; }
  // POST /api/v1/players; `done` hears "" on success or what the player should read.
  void signUp(const std::string& name, std::function<void(const std::string& problem)> done);
  // Signing out keeps the player on this machine (the server shows a token once): signIn() brings
  // them back without asking the server. forget() drops them for good.
  void signOut();
  bool signIn();
  void forget();

  // ---- scores ----
  // A finished match's replay: into the outbox, and to the server as soon as it answers.
  void submit(const std::filesystem::path& replay);
  const std::vector<Submission>& submissions() const { return submissions_; }

  // ---- reading ----
  using Rows = std::function<void(std::optional<std::vector<BoardEntry>> rows, const std::string& problem)>;
  void leaderboard(int limit, Rows done);
  using Record = std::function<void(std::optional<OnlinePlayerRecord> record, const std::string& problem)>;
  void record(Record done);
  // Fetches `replayPath` (a leaderboard row's) into <data>/replays; `done` hears the file or a problem.
  using Saved = std::function<void(const std::filesystem::path& file, const std::string& problem)>;
  void download(const std::string& replayPath, Saved done);

  // Once a frame: the answers that came in, and the submissions whose wait is over.
  void update();

  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  void trySubmission(std::size_t index);
  void askAfter(std::size_t index);
  void backOff(Submission& s, const HttpResponse& response);
  void settle(Submission& s, const ScoreCheck& check);

  std::unique_ptr<HttpClient> http_;
  std::filesystem::path dataDir_;
  Log& log_;
  std::string server_;
  std::optional<ServicesPlayer> player_;
  std::vector<Submission> submissions_;
  bool busy_ = false;  // one submission call at a time keeps the order and the server's rate
};

}  // namespace asedio
