// The online games service's screens: the world's leaderboard and the player's achievements, filled
// in when the server answers, so the panel is up at once and says it is waiting.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/providers/OnlineGameServices.h"

#include "platform/core/ReplayViewer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace asedio {

namespace {

// Fills a panel the caller has already built: a title and a waiting line go up at once, one
// request goes to the server, and its callback writes the rows or the problem. An answer can
// arrive after the panel or the service has gone, so the callbacks test both the weak service and
// the references to what they write on. Leaderboard rows also carry a button that downloads the
// match's replay, then opens it or tells where it was saved.
constexpr glm::vec4 kOwnRow{1.f, 0.9f, 0.3f, 1.f};
constexpr glm::vec4 kRow{0.9f, 0.9f, 0.9f, 1.f};
constexpr glm::vec4 kQuiet{0.75f, 0.75f, 0.75f, 1.f};
// Heights are measured from the top of the panel, so they are negative and lower rows have smaller
// values.
constexpr float kFirstRow = -130.f;
// Ten rows run from -130 to -130 - 9 * 46 = -544, which stays above the download message at -615.
// A button 38 high leaves a gap of 8 to the next.
constexpr float kRowStep = 46.f;

}  // namespace

void OnlineGameServices::fillLeaderboard(ProviderPanel& panel) {
  SceneObject& root = panel.object();
  // A size under the other titles': this one is long, and at 36 its end reached the page's full-screen
  // button, two thirds across the top.
  addPanelText(world_, root, "Title", "Clasificación mundial", {0.f, -50.f}, 32);
  Ref<Text> status = &addPanelText(world_, root, "Status", "Cargando...", {0.f, kFirstRow}, 22, kQuiet);
  Ref<Text> saved = &addPanelText(world_, root, "Saved", "", {0.f, -615.f}, 18, kQuiet);
  Ref<ProviderPanel> self = &panel;
  std::weak_ptr<OnlineGameServices*> service = self_;
  online_.leaderboard(kRowsShown, [this, service, self, status, saved](std::optional<std::vector<BoardEntry>> rows,
                                                                   const std::string& problem) {
    ProviderPanel* p = self.get();
    // The lambda captures this as a plain pointer, so the service must be seen alive before world_
    // is used. Without the panel there is nothing to hang rows on.
    if (service.expired() || !p) return;
    Text* s = status.get();
    // No list at all means the request failed; an empty list is a good answer with no scores in
    // it.
    if (!rows) {
      if (s) s->text = "No se pudo cargar la clasificación: " + shownText(problem, 60);
      return;
    }
    // The status line sits at the first row's height, so its text must be emptied once there are
    // rows to draw.
    if (s) s->text = rows->empty() ? "Aún no hay puntuaciones comprobadas" : "";
    float y = kFirstRow;
    for (const BoardEntry& row : *rows) {
      // When shownText leaves the name as it is, the player's own third place with 1200 points and
      // 7 waves begins "3.  Ana (tú)   1200 puntos   7 oleadas", followed by the map.
      const std::string line = std::to_string(row.rank) + ".  " + shownText(row.name, 24) + (row.own ? " (tú)" : "") +
                               "   " + std::to_string(row.score) + " puntos   " + std::to_string(row.waves) +
                               " oleadas   " + shownText(row.map, 16);
      const std::string tag = "Row " + std::to_string(row.rank);
      addPanelText(world_, p->object(), tag, line, {-90.f, y}, 22, row.own ? kOwnRow : kRow);
      // Copied because the button's handler can run long after the answer's rows are gone.
      const std::string replay = row.replay;
      // Where a watching window can be opened the row's button shows the match; elsewhere it keeps it.
      const bool watchable = world_.system<ReplayViewer>().canWatch();
      addPanelButton(world_, p->object(), tag + " Download", watchable ? "Ver" : "Descargar", {480.f, y},
                     {180.f, 38.f}, [this, service, saved, replay] {
                       auto me = service.lock();
                       if (!me) return;
                       // One label serves all the rows, so the message of a later download
                       // replaces that of an earlier one.
                       if (Text* t = saved.get()) t->text = "Descargando la repetición...";
                       (*me)->online_.download(replay, [this, service, saved](const std::filesystem::path& file,
                                                                            const std::string& why) {
                         Text* t = saved.get();
                         if (!t || service.expired()) return;
                         // A reason given means the download failed. Otherwise the file is offered
                         // to the viewer whatever the button's caption said, and a false from
                         // watch() falls back to showing the path.
                         if (!why.empty()) {
                           t->text = "No se pudo descargar: " + shownText(why, 60);
                         } else if (world_.system<ReplayViewer>().watch(file)) {
                           t->text = "La repetición se abre en otra ventana";
                         } else {
                           t->text = "Repetición guardada en " + file.string() + " (asedio --replay)";
                         }
                       });
                     });
      y -= kRowStep;
    }
  });
}

void OnlineGameServices::fillAchievements(ProviderPanel& panel) {
  SceneObject& root = panel.object();
  addPanelText(world_, root, "Title", "Logros", {0.f, -50.f}, 36);
  Ref<Text> status = &addPanelText(world_, root, "Status", "Cargando...", {0.f, -100.f}, 22, kQuiet);
  Ref<ProviderPanel> self = &panel;
  std::weak_ptr<OnlineGameServices*> service = self_;
  online_.record([this, service, self, status](std::optional<OnlinePlayerRecord> record, const std::string& problem) {
    ProviderPanel* p = self.get();
    if (service.expired() || !p) return;
    Text* s = status.get();
    if (!record) {
      if (s) s->text = "No se pudieron cargar los logros: " + shownText(problem, 60);
      return;
    }
    if (s) {
      // bestRank may be empty, so it is tested before it is read: a best rank of 4 ends the line
      // with "mejor puesto 4".
      s->text = shownText(record->name, 24) +
                (record->bestRank ? " - mejor puesto " + std::to_string(*record->bestRank) : " - sin puntuación comprobada");
    }
    float y = -150.f;
    // The catalogue's order and names; what the server awarded that the catalogue does not name
    // shows under its id.
    std::vector<std::string> listed;
    auto has = [&](const std::string& id) {
      return std::find(record->achievements.begin(), record->achievements.end(), id) != record->achievements.end();
    };
    // The catalogue is read when the answer arrives, so a describe() made while the panel was
    // waiting still counts.
    for (const GamesAchievementInfo& info : catalogue_.achievements) {
      const bool got = has(info.id);
      // A hidden achievement keeps its name secret until it is awarded.
      const std::string title = !got && info.hidden ? "Logro oculto" : info.name;
      addPanelText(world_, p->object(), "Achievement " + info.id, (got ? "[x] " : "[ ] ") + title, {0.f, y}, 18,
                   got ? kOwnRow : kQuiet);
      listed.push_back(info.id);
      y -= 30.f;
    }
    for (const std::string& id : record->achievements) {
      // Skips what the catalogue pass has drawn. With a catalogue of a and b and awards b and x,
      // the rows are a unticked at -150, b ticked at -180 and x ticked at -210.
      if (std::find(listed.begin(), listed.end(), id) != listed.end()) continue;
      addPanelText(world_, p->object(), "Achievement " + shownText(id), "[x] " + shownText(id), {0.f, y}, 18, kOwnRow);
      y -= 30.f;
    }
  });
}

}  // namespace asedio
