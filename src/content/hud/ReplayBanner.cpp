// Building the watched replay's banner and wording what it says.
#include "content/hud/ReplayBanner.h"

#include <algorithm>

#include "content/hud/UiBuild.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace asedio {

namespace {

constexpr int kBannerFontSize = 26;
constexpr int kBannerKeysFontSize = 16;
// As the capture notice reckons it: DejaVu Sans runs a little over half an em a letter.
constexpr float kBannerAdvancePerEm = 0.58f;
constexpr float kBannerPadding = 18.f;
// The panel's height with the keys line under the banner's and without it.
constexpr float kBannerTwoLines = 62.f;
constexpr float kBannerOneLine = 40.f;
// The room between the health bar (bottom left, to 284) and the ammunition (bottom right), centred.
constexpr float kBannerWidest = 680.f;

std::size_t bannerCodePoints(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

float bannerWidthOf(const std::string& text, int fontSize) {
  return static_cast<float>(bannerCodePoints(text)) * static_cast<float>(fontSize) * kBannerAdvancePerEm;
}

Text& bannerLabel(World& world, SceneObject& parent, const char* name, int fontSize, float top, float height) {
  SceneObject& o = world.createObject(name, &parent);
  o.setLayer(parent.layer());
  RectTransform& rect = o.addComponent<RectTransform>();
  rect.setAnchors({0.f, 1.f}, {1.f, 1.f});
  rect.pivot = {0.5f, 1.f};
  rect.anchoredPosition = {0.f, -top};
  rect.sizeDelta = {0.f, height};
  Text& text = o.addComponent<Text>();
  text.fontSize = fontSize;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = {1.f, 1.f, 1.f, 1.f};
  return text;
}

}  // namespace

std::string replayBannerText(const ReplayWatchState& state) {
  if (state.partedAt) return "LA REPETICIÓN SE HA DESVIADO EN EL SEGUNDO " + std::to_string(*state.partedAt);
  if (state.ended) return "FIN DE LA REPETICIÓN · Esc para salir";
  if (state.paused) return "REPETICIÓN · EN PAUSA";
  return "REPETICIÓN · " + state.map + " · " + std::to_string(state.speed) + "×";
}

std::string replayKeysText(const ReplayWatchState& state) {
  if (state.partedAt) return "Esc: salir";
  if (state.ended) return "";  // the line itself says it
  if (state.paused) return "Espacio: seguir · Flecha derecha: un fotograma · Esc: salir";
  return "Espacio: pausa · 1, 2, 4: velocidad · Esc: salir";
}

ReplayBanner::ReplayBanner(World& world) : world_(world) {
  namespace names = replay_banner_names;
  if (world.findObject(names::kCanvas, true)) return;
  SceneObject& canvas = makeCanvas(world, names::kCanvas, kReplayBannerSortingOrder);
  world.keepAcrossLoads(canvas);
  // Bottom centre, between the health bar and the ammunition: the top centre has the match's pause
  // control, and the shops and the black market their titles there.
  SceneObject& panel = makeElement(world, canvas, names::kPanel, {0.5f, 0.f}, {0.f, 8.f}, {400.f, kBannerTwoLines});
  Image& backing = panel.addComponent<Image>();
  backing.color = {0.f, 0.f, 0.f, 0.75f};
  backing.raycastTarget = false;
  bannerLabel(world, panel, names::kText, kBannerFontSize, 4.f, 34.f);
  bannerLabel(world, panel, names::kKeys, kBannerKeysFontSize, 38.f, 20.f);
}

void ReplayBanner::show(const ReplayWatchState& state) {
  namespace names = replay_banner_names;
  const std::string line = replayBannerText(state), keys = replayKeysText(state);
  // A long line (a parting late in a long match) gets smaller rather than wider than the room there.
  int fontSize = kBannerFontSize;
  while (fontSize > kBannerKeysFontSize && bannerWidthOf(line, fontSize) + 2.f * kBannerPadding > kBannerWidest) --fontSize;
  if (SceneObject* o = world_.findObject(names::kText, true)) {
    Text& text = *o->getComponent<Text>();
    text.text = line;
    text.fontSize = fontSize;
  }
  if (SceneObject* o = world_.findObject(names::kKeys, true)) o->getComponent<Text>()->text = keys;
  if (SceneObject* o = world_.findObject(names::kPanel, true)) {
    const float width = std::max(bannerWidthOf(line, fontSize), bannerWidthOf(keys, kBannerKeysFontSize));
    RectTransform& rect = *o->getComponent<RectTransform>();
    rect.sizeDelta = {width + 2.f * kBannerPadding, keys.empty() ? kBannerOneLine : kBannerTwoLines};
  }
}

}  // namespace asedio
