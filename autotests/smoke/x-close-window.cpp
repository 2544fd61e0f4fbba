// Closes a top-level window of an X display the way a window manager's close box does:
// waits (up to a bound) for a window with exactly the given title, then sends it
// WM_DELETE_WINDOW. Used by the black-box smoke runs.
// Usage: x-close-window TITLE [SECONDS]; exit 0 when the message was sent.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Only _NET_WM_NAME of type UTF8_STRING is read. A window without it, or with just the older
// WM_NAME, gives an empty string.
std::string title(Display *display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string title;
    // The length 1024 counts 32-bit units, so at most 4096 bytes come back and a longer title
    // can't match in full. A missing property still returns Success, with data left null, hence
    // the second test.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success
        && data) {
        title.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return title;
}

// Searches depth first, testing a window before its children, and returns 0 when nothing matches.
// The recursion matters because a window manager may reparent a program's window into its own
// frame, below the root's direct children.
Window find(Display *display, Window window, const std::string &wanted)
{
    if (title(display, window) == wanted)
        return window;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        // A match ends the loop instead of returning from it, so the children list is still freed
        // below.
        for (unsigned int i = 0; i < count && !found; ++i)
            found = find(display, children[i], wanted);
        if (children)
            XFree(children);
    }
    return found;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: x-close-window TITLE [SECONDS]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x-close-window: cannot open the display\n");
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Window window = 0;
    // Each round walks the tree from the root again, as the window may appear at any time. The
    // deadline is tested after a search, so even 0 seconds gives one full try.
    while (!(window = find(display, DefaultRootWindow(display), wanted))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "x-close-window: no window titled \"%s\" within %d s\n", wanted.c_str(), seconds);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as longs: the protocol atom first, then the
    // timestamp.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    std::printf("x-close-window: closed \"%s\"\n", wanted.c_str());
    return 0;
}
