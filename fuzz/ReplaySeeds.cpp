// Writes the replay fuzzer's seeds: small valid replays that reach every part of the reader.
// fuzz_replay_seeds CORPUS: each as a file in CORPUS/replay_file and its body in CORPUS/replay_body
// (scripts/fuzz does not run it; run it by hand when the format changes).
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/replay/ReplayBody.h"
#include "platform/replay/ReplayFile.h"

namespace {

// Sets only the fields most seeds share; callers fill in flag, key, id, z and w on the returned
// entry where a seed needs them.
asedio::JournalEntry entry(asedio::JournalKind kind, const char* name, float x, float y = 0.f) {
  asedio::JournalEntry e;
  e.kind = kind;
  e.name = name;
  e.x = x;
  e.y = y;
  return e;
}

// Writes one replay in both encodings under the same name, so the two corpora stay in step. Both
// subfolders must exist beforehand, as ofstream creates files but no directories.
void save(const std::string& folder, const char* name, const asedio::Replay& replay) {
  std::ofstream(folder + "/replay_file/" + name, std::ios::binary) << asedio::encodeReplay(replay);
  std::ofstream(folder + "/replay_body/" + name, std::ios::binary) << asedio::replay_codec::encodeReplayBody(replay);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_replay_seeds CORPUS\n");
    return 2;
  }
  const std::string folder = argv[1];
  using asedio::JournalKind;
  asedio::Replay empty;
  empty.header.build = "0.1.0";
  save(folder, "empty.rpl", empty);

  asedio::Replay match = empty;
  match.header.map = "Pueblo";
  match.header.difficulty = "normal";
  match.header.recordedBy = "window";
  match.header.input.heldKeys = {4};
  match.header.settings = {{"volume", 'f', 0.5, ""}, {"name", 's', 0.0, "ana"}};
  for (int f = 0; f < 40; ++f) {
    asedio::ReplayFrame frame;
    // Frames 0, 7, 14, 21, 28 and 35 get the uneven step, the other 34 get 1/60, so runs of equal
    // steps are broken up.
    frame.dt = f % 7 ? 1.f / 60.f : 0.0172f;
    // Cycles through 0 to 4 over 1024, which a float holds exactly, while Mouse Y below takes
    // mostly inexact multiples of 0.1.
    frame.entries.push_back(entry(JournalKind::DeviceAxis, "Mouse X", static_cast<float>(f % 5) / 1024.f));
    frame.entries.push_back(entry(JournalKind::DeviceAxis, "Mouse Y", 0.1f * static_cast<float>(f)));
    // True for frames 0, 9, 18, 27 and 36, so the number of entries varies between two and three.
    if (f % 9 == 0) {
      asedio::JournalEntry fire = entry(JournalKind::DeviceButton, "Fire1", 0.f);
      fire.flag = true;
      frame.entries.push_back(fire);
    }
    match.frames.push_back(frame);
  }
  match.outcome.end = "quit";
  // Matches the loop bound above by hand; change the two together.
  match.outcome.frames = 40;
  match.outcome.secondHashes = {0x1234, 0x5678};
  save(folder, "match.rpl", match);

  asedio::Replay kinds = empty;
  kinds.header.touch = true;
  // Gives every kind a frame of its own, which relies on the kinds being numbered from 0 without
  // gaps.
  for (int kind = 0; kind < asedio::kJournalKinds; ++kind) {
    asedio::ReplayFrame frame;
    asedio::JournalEntry e = entry(static_cast<JournalKind>(kind), kind % 2 ? "Menu/Jugar" : "", 3.f, -2.5f);
    e.key = static_cast<std::uint8_t>(kind);
    e.id = kind;
    e.z = 1.f;
    e.w = 0.33f;
    // Kinds 0, 3, 6 and so on repeat their entry eight times, so both long and single-entry frames
    // occur.
    frame.entries.assign(kind % 3 == 0 ? 8 : 1, e);
    kinds.frames.push_back(frame);
  }
  kinds.outcome.hasBotCount = true;
  kinds.outcome.bot = {1, 2, 3, 4, 5, 6};
  save(folder, "kinds.rpl", kinds);
  return 0;
}
