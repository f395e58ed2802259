// The results screen's line about the games server: what became of this match's score ("Comprobando
// la puntuación...", "Puesto N", the reason it was rejected, or that it waits for the server), and how
// many earlier ones still wait. Only a world with a games server set has it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/providers/ServicesClient.h"

namespace asedio {

class World;
class SceneObject;

namespace results_names {
inline constexpr const char* kScoreCheck = "ResultsComprobacion";
}  // namespace results_names

// The line for the submissions from index `first` on: the newest one's state, and the others waiting.
std::string scoreCheckText(const std::vector<Submission>& submissions, std::size_t first);

class ScoreCheckLine : public Component {
 public:
  std::size_t first = 0;  // the submissions made before this match's end are not its own
  void onFrame() override;
};

// Adds the line under the results panel's total when the world has a games server.
void addScoreCheckLine(World& world, SceneObject& panel);

}  // namespace asedio
