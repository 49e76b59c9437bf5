#include "platform/system/Application.h"

#include <cctype>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "platform/core/Debug.h"

extern char** environ;

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool DesktopSessionPresent()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// xdg-open gets the address as its one argument, never through a shell.
bool SpawnBrowser(const std::string& address)
{
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
    // The opener returns at once; reaping it off the main thread keeps the frame from waiting.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace

void Application::Quit() { quitRequested = true; }

bool Application::IsWebAddress(std::string_view address)
{
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    // A host must follow, and nothing a browser would read as a second argument or a new line.
    if (rest.empty() || rest.front() == '/') return false;
    for (char c : rest)
        if (std::isspace(static_cast<unsigned char>(c)) || std::iscntrl(static_cast<unsigned char>(c)))
            return false;
    return true;
}

bool Application::OpenURL(std::string_view address)
{
    std::string text(address);
    if (!IsWebAddress(address)) {
        Debug::LogWarning("OpenURL: not opened, only http and https addresses are: \"" + text + "\"");
        return false;
    }
    if (!desktop || !DesktopSessionPresent()) {
        Debug::Log("OpenURL: no desktop to open " + text);
        return false;
    }
    if (!SpawnBrowser(text)) {
        Debug::LogWarning("OpenURL: xdg-open could not be started for " + text);
        return false;
    }
    return true;
}
