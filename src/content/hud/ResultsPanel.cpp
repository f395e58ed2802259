// Building the results panel: the rows laid out on a 1280 x 720 canvas, hidden until revealed.
#include "content/hud/ResultsPanel.h"

#include <string>

#include <glm/glm.hpp>

#include "content/MatchScene.h"
#include "content/hud/ScoreCheckLine.h"
#include "content/hud/UiBuild.h"
#include "match/Score.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "procedural/sound/Sounds.h"

namespace asedio {

namespace {

constexpr glm::vec2 kRowSize{640.f, 60.f};
constexpr glm::vec4 kCaptionColor{0.9f, 0.9f, 0.9f, 1.f};
constexpr glm::vec4 kValueColor{1.f, 0.9f, 0.3f, 1.f};

// A text filling a fixed box, so a number of any length stays inside the row.
Text& rowText(World& world, SceneObject& row, const std::string& name, const std::string& words, glm::vec2 anchor,
              glm::vec2 size, TextAnchor alignment, int fontSize, glm::vec4 color) {
  SceneObject& o = makeElement(world, row, name, anchor, {0.f, 0.f}, size);
  auto& text = o.addComponent<Text>();
  text.text = words;
  text.alignment = alignment;
  text.fontSize = fontSize;
  text.color = color;
  return text;
}

// One row: its caption on the left, its value label on the right (empty until the reveal writes
// it); built hidden, since Score shows each row at its own step.
SceneObject& makeRow(World& world, SceneObject& panel, const char* rowName, const char* labelName,
                     const std::string& caption, float height, int fontSize) {
  SceneObject& row = makeElement(world, panel, rowName, {0.5f, height}, {0.f, 0.f}, kRowSize);
  rowText(world, row, std::string(rowName) + "Caption", caption, {0.f, 0.5f}, {400.f, kRowSize.y},
          TextAnchor::MiddleLeft, fontSize, kCaptionColor);
  rowText(world, row, labelName, "", {1.f, 0.5f}, {240.f, kRowSize.y}, TextAnchor::MiddleRight, fontSize,
          kValueColor);
  row.setActive(false);
  return row;
}

}  // namespace

SceneObject& buildResultsPanel(World& world, SceneObject& hud, Difficulty dificultad) {
  namespace names = results_names;
  // Opaque: the HUD's money and ammunition must not read through between the rows.
  SceneObject& panel = makePanel(world, hud, match_names::kPanelScore, {0.f, 0.f, 0.f, 1.f});
  // Hidden before Score joins it: the reveal begins when the game-over fade shows the panel, even
  // when this is called outside a scene load's build scope.
  panel.setActive(false);
  makeLabel(world, panel, "ResultsTitle", "RESULTADOS", {0.5f, 0.86f}, {0.f, 0.f}, 56, {0.8f, 0.f, 0.f, 1.f});
  // Shown from the start: a total means little without the difficulty it was made at.
  SceneObject& dificultadBox = makeElement(world, panel, names::kDificultad, {0.5f, 0.77f}, {0.f, 0.f}, {kRowSize.x, 40.f});
  auto& dificultadText = dificultadBox.addComponent<Text>();
  dificultadText.text = "DIFICULTAD " + std::string(difficultyLabel(dificultad));
  dificultadText.alignment = TextAnchor::MiddleCenter;
  dificultadText.fontSize = 28;
  dificultadText.color = kCaptionColor;

  // Top to bottom in the order they are revealed; the total stands apart below the rest.
  SceneObject& rowScore = makeRow(world, panel, names::kRowScore, names::kOutScore, "PUNTOS", 0.70f, 36);
  SceneObject& rowDeads = makeRow(world, panel, names::kRowDeads, names::kOutDeads, "ZOMBIS ABATIDOS", 0.60f, 36);
  SceneObject& rowMoney = makeRow(world, panel, names::kRowMoney, names::kOutMoney, "DINERO", 0.50f, 36);
  SceneObject& rowWaves = makeRow(world, panel, names::kRowWaves, names::kOutWaves, "OLEADAS", 0.40f, 36);
  SceneObject& rowTotal = makeRow(world, panel, names::kRowTotal, names::kOutTotal, "TOTAL", 0.26f, 44);

  panel.addComponent<AudioSource>();
  auto& results = panel.addComponent<Score>();
  results.clipSonidoMenu = SoundBank::instance().get("boton");
  results.obScore = &rowScore;
  results.obDeads = &rowDeads;
  results.obMoney = &rowMoney;
  results.obWaves = &rowWaves;
  results.obTotal = &rowTotal;
  addScoreCheckLine(world, panel);
  return panel;
}

}  // namespace asedio
