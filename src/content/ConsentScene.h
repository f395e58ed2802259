// Scene 0, the first scene of a run: the run-long objects (settings, adverts, games service) and
// the privacy-consent notice, which shows only until the player has accepted once.
#pragma once

namespace asedio {

class World;

// Names tests, tools and the window build's checks look the scene's parts up by.
namespace consent_names {
inline constexpr const char* kCanvas = "CanvasAviso";
inline constexpr const char* kAviso = "Aviso";
inline constexpr const char* kControlAviso = "ControlAviso";
inline constexpr const char* kBotonAcepta = "BotonAceptaPrivacidad";
inline constexpr const char* kBotonPolitica = "BotonPoliticaPrivacidad";
// Shown by the policy button: the policy's address written out, in kTextoUrl.
inline constexpr const char* kAvisoUrl = "AvisoUrlPrivacidad";
inline constexpr const char* kTextoUrl = "TextoUrlPrivacidad";
}  // namespace consent_names

// With consent stored, the scene hands over to the main menu at the end of its first frame (the
// run-long objects have claimed their single-instance slots by then); otherwise the notice shows.
void buildConsentScene(World& world);

}  // namespace asedio
