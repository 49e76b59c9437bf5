// The running program as the game sees it: asking it to quit, and handing a web address
// (the store pages of the menu) to the desktop's browser.
#pragma once
#include <string>
#include <string_view>

class Application {
public:
    // Asks the app loop to end once the current frame is over.
    static void Quit();
    static bool QuitRequested() { return quitRequested; }
    // A new run (or a test) starts with no quit pending.
    static void ClearQuit() { quitRequested = false; }

    // Set by the app once a window is on a desktop; until then addresses are only logged.
    static void SetDesktop(bool value) { desktop = value; }
    static bool HasDesktop() { return desktop; }

    // Opens an http or https address in the desktop's browser. Anything else is refused with a
    // log line naming it, so an address from data can never start another program. Returns true
    // when the address was handed to the desktop.
    static bool OpenURL(std::string_view address);
    static bool IsWebAddress(std::string_view address);

private:
    static inline bool quitRequested = false;
    static inline bool desktop = false;
};
