// The results screen's games-server line, read afresh every frame from the outbox's states.
#include "content/hud/ScoreCheckLine.h"

#include "content/hud/UiBuild.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/providers/Providers.h"
#include "platform/ui/Text.h"

namespace asedio {

// With `first` = 2 and three submissions, the first two still waiting, the result is the third's
// line plus " (2 anteriores en espera)".
std::string scoreCheckText(const std::vector<Submission>& submissions, std::size_t first) {
  // This also covers an empty list, whatever `first` is, so back() below has an element to read.
  if (submissions.size() <= first) return "Comprobando la puntuación...";
  std::string line = submissionLine(submissions.back());
  int waiting = 0;
  // Starts at 0, not at `first`, so waiting submissions from before this match count too. The
  // newest is left out because its own state already opens the line.
  for (std::size_t i = 0; i + 1 < submissions.size(); ++i) {
    if (submissions[i].state == SubmissionState::Waiting) ++waiting;
  }
  if (waiting > 0) line += " (" + std::to_string(waiting) + (waiting == 1 ? " anterior" : " anteriores") + " en espera)";
  return line;
}

void ScoreCheckLine::onFrame() {
  ServicesClient* online = world().system<Providers>().online();
  Text* text = object().getComponent<Text>();
  // With either one missing, the frame is skipped and the label keeps its last words.
  if (!online || !text) return;
  text->text = scoreCheckText(online->submissions(), first);
}

void addScoreCheckLine(World& world, SceneObject& panel) {
  ServicesClient* online = world.system<Providers>().online();
  if (!online) return;
  SceneObject& box = makeElement(world, panel, results_names::kScoreCheck, {0.5f, 0.15f}, {0.f, 0.f}, {1100.f, 40.f});
  auto& text = box.addComponent<Text>();
  text.alignment = TextAnchor::MiddleCenter;
  text.fontSize = 28;
  text.color = {0.6f, 0.85f, 1.f, 1.f};
  // The match's replay is handed over as it ends, after this panel is built.
  box.addComponent<ScoreCheckLine>().first = online->submissions().size();
  // `first` was just set to the current count, so the line opens as "Comprobando la puntuación..."
  // before the first onFrame.
  text.text = scoreCheckText(online->submissions(), box.getComponent<ScoreCheckLine>()->first);
}

}  // namespace asedio
