// The app's Java part as the desktop plays it: the static methods the game calls, registered on
// the Java bridge under the class paths of the build.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "host/desktop/Options.h"

namespace desktop {

class JavaSide {
  public:
    struct Hooks {
        // Asks whether to quit; must not block the frame loop.
        std::function<void()> exitDialogue;
        // Opens an https link (the host passes SDL_OpenURL, tests a recorder).
        std::function<bool(const std::string&)> openLink;
        // Seconds on the game's clock, for the interstitial's delay.
        std::function<double()> clock;
    };

    JavaSide(InterstitialPolicy policy, Hooks hooks);
    ~JavaSide();  // unregisters everything
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;

    unsigned bannerRequests() const { return banners; }
    unsigned interstitialRequests() const { return requests; }
    unsigned exitDialogues() const { return dialogues; }
    const std::vector<std::string>& openedLinks() const { return opened; }
    const std::vector<std::string>& refusedLinks() const { return refused; }

    // Only https links of printable characters, no spaces, with a host.
    static bool isAcceptableLink(const std::string& url);

  private:
    void registerAll();
    bool interstitialClosed() const;
    void openURL(const std::string& url);

    InterstitialPolicy policy;
    Hooks hooks;
    unsigned banners = 0, requests = 0, dialogues = 0, shows = 0;
    double requestedAt = -1;
    std::vector<std::string> opened, refused;
};

}  // namespace desktop
