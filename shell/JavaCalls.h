// The calls into the app's Java part. Each looks its method up afresh and is skipped, silently
// for the game, when the look-up fails; every local reference made for a call is released.
#pragma once
#include <optional>
#include <string>

namespace java {

// Class paths of the two activities, from the build settings.
inline constexpr const char* appActivityClass = SUDSBURY_APP_ACTIVITY_CLASS;
inline constexpr const char* engineActivityClass = SUDSBURY_ENGINE_ACTIVITY_CLASS;

void showExitDialogue();
void showAddBanner();
void requestNewInterstitial();
void showAdmobInterstitial();
// Nothing when the method cannot be looked up.
std::optional<bool> isInterstialClosed();
void openURL(const std::string& url);

}  // namespace java
