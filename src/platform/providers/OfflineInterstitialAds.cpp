// The offline interstitial: delayed loads, the house-advert panel and its events.
#include "platform/providers/OfflineInterstitialAds.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace asedio {

namespace {

constexpr glm::vec4 kAdBackdrop{0.32f, 0.04f, 0.03f, 1.f};
constexpr glm::vec4 kTitle{1.f, 0.85f, 0.3f, 1.f};

}  // namespace

// The application id is shared with OfflineInterstitialAds, not copied, so an interstitial made
// before initialize() sees the id as soon as it is set.
OfflineInterstitial::OfflineInterstitial(World& world, std::string adUnitId, double loadSeconds, double autoCloseSeconds,
                                         std::shared_ptr<const std::string> appId)
    : InterstitialAd(std::move(adUnitId)),
      world_(world),
      loadSeconds_(loadSeconds),
      autoCloseSeconds_(autoCloseSeconds),
      appId_(std::move(appId)) {}

void OfflineInterstitial::loadAd(const AdRequest&) {
  // A request made while another is under way, or while a failure waits to be reported, is
  // ignored, so each accepted load ends in one report unless destroy() comes first.
  if (destroyed_ || loading_ || failPending_) return;
  if (appId_->empty()) {
    failPending_ = true;  // reported at the next update, as a network would, never inside the call
    return;
  }
  loading_ = true;
  // With a delay of 1.5, a load asked for at 10.0 is due at 11.5 and completes in the first update
  // at or after that.
  loadDue_ = world_.time().realtimeAsDouble() + loadSeconds_;
}

// Each flag is changed before its event fires, so a handler may call loadAd(), show() or destroy()
// from inside it. A retry that fails again waits for the next update instead of looping here.
void OfflineInterstitial::update(double realSeconds) {
  std::shared_ptr<OfflineInterstitial> keep = shared_from_this();  // a handler may drop the last owner
  if (failPending_) {
    failPending_ = false;
    onAdFailedToLoad.fire(OfflineInterstitialAds::kNotInitialized);
  }
  if (loading_ && realSeconds >= loadDue_) {
    loading_ = false;
    loaded_ = true;
    onAdLoaded.fire();
  }
  // Zero means the advert stays until somebody closes it. With 5.0, one shown at 20.0 closes in
  // the first update at 25.0 or later.
  if (ProviderPanel* p = panel_.get(); p && autoCloseSeconds_ > 0.0 && realSeconds - shownAt_ >= autoCloseSeconds_) {
    p->close();
  }
}

void OfflineInterstitial::show() {
  if (destroyed_ || !loaded_ || panel_) return;
  // Spends the load: showing again needs another loadAd(), which may already be made while this
  // advert is up.
  loaded_ = false;
  std::shared_ptr<OfflineInterstitial> keep = shared_from_this();
  // The panel's callbacks hold only this weak pointer, so a panel on screen does not keep a
  // dropped interstitial alive.
  std::weak_ptr<OfflineInterstitial> self = keep;

  ProviderPanel& panel = makeProviderPanel(world_, "HouseAdvertPanel", kAdBackdrop);
  SceneObject& root = panel.object();
  addPanelText(world_, root, "Title", "ASEDIO", {0.f, -170.f}, 96, kTitle);
  addPanelText(world_, root, "Tagline", "Defiende el edificio. Sobrevive a las oleadas.", {0.f, -300.f}, 34);
  addPanelText(world_, root, "Maps", "Pueblo - Cuartel - Cloacas", {0.f, -360.f}, 26);
  Ref<ProviderPanel> panelRef = &panel;
  addPanelButton(world_, root, "MoreButton", "Más sobre ASEDIO", {0.f, -500.f}, {420.f, 72.f}, [self] {
    if (auto ad = self.lock()) ad->leftApplication();
  });
  Button& close = addPanelButton(world_, root, "CloseButton", "X", {600.f, -50.f}, {64.f, 64.f}, [panelRef] {
    if (ProviderPanel* p = panelRef.get()) p->close();
  });
  backPresses(panel, close);
  panel.onGone = [self] {
    if (auto ad = self.lock()) ad->closed();
  };
  panel_ = &panel;
  shownAt_ = world_.time().realtimeAsDouble();
  // Fired last, when panel_ and shownAt_ are set, so a handler that calls destroy() finds the
  // panel to close.
  onAdOpening.fire();
}

// panel_ is emptied before the event, so a handler already sees isShowing() as false and can show
// an advert that has been loaded meanwhile.
void OfflineInterstitial::closed() {
  std::shared_ptr<OfflineInterstitial> keep = shared_from_this();
  panel_.reset();
  if (!destroyed_) onAdClosed.fire();
}

// Only reports; the advert stays up until it is closed.
void OfflineInterstitial::leftApplication() {
  std::shared_ptr<OfflineInterstitial> keep = shared_from_this();
  onAdLeavingApplication.fire();
}

void OfflineInterstitial::destroy() {
  // Set before the panel is closed because closed() tests it to hold back onAdClosed. It is never
  // cleared, so loadAd() and show() do nothing from then on.
  destroyed_ = true;
  loaded_ = false;
  loading_ = false;
  failPending_ = false;
  if (ProviderPanel* p = panel_.get()) p->close();  // released: no event follows
}

OfflineInterstitialAds::OfflineInterstitialAds(World& world) : world_(world) {}

// Writes into the shared string; pointing appId_ at a new one would leave existing interstitials
// with the old text.
void OfflineInterstitialAds::initialize(const std::string& appId) { *appId_ = appId; }

std::shared_ptr<InterstitialAd> OfflineInterstitialAds::createInterstitial(const std::string& adUnitId) {
  const double autoClose = world_.config().headless ? kHeadlessViewSeconds : 0.0;
  auto ad = std::make_shared<OfflineInterstitial>(world_, adUnitId, kLoadSeconds, autoClose, appId_);
  // The list holds weak pointers, as the caller owns the interstitial; entries whose owner has
  // gone are cleared here so it does not grow with each one made.
  std::erase_if(ads_, [](const std::weak_ptr<OfflineInterstitial>& w) { return w.expired(); });
  ads_.push_back(ad);
  return ad;
}

void OfflineInterstitialAds::update() {
  const double now = world_.time().realtimeAsDouble();
  // A copy: an event handler may create another interstitial.
  std::vector<std::weak_ptr<OfflineInterstitial>> ads = ads_;
  for (const auto& weak : ads) {
    if (auto ad = weak.lock()) ad->update(now);
  }
}

// The pointer returned owns nothing: it is good only while the interstitial's owner keeps it.
OfflineInterstitial* OfflineInterstitialAds::showing() const {
  for (const auto& weak : ads_) {
    if (auto ad = weak.lock(); ad && ad->isShowing()) return ad.get();
  }
  return nullptr;
}

}  // namespace asedio
