// Starts a program and waits, without polling, until its window with the given title is
// mapped and exposed on the X display; prints the milliseconds from exec to that moment and
// the program's resident memory then (KiB), then ends the program.
//
//   firstframe TITLE PROGRAM [ARGS...]
//
// It sleeps on the X connection, so the measuring takes no processor time from the program
// being measured.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {
std::string titleOf(xcb_connection_t *connection, xcb_window_t window)
{
    const auto cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    const std::string title(static_cast<const char *>(xcb_get_property_value(reply)),
                            static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return title;
}

bool viewable(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return shown;
}

long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "firstframe: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_flush(connection);

    const auto began = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "firstframe: cannot start %s\n", argv[2]);
        return 1;
    }

    std::set<xcb_window_t> watched;
    double elapsedMs = -1;
    pollfd x{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (elapsedMs < 0) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (xcb_connection_has_error(connection)) {
                std::fprintf(stderr, "firstframe: the X connection broke\n");
                break;
            }
            // Sleeps until X has news; wakes now and then only to see whether the program died.
            poll(&x, 1, 250);
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "firstframe: %s ended before showing its window\n", argv[2]);
                return 1;
            }
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        xcb_window_t exposed = XCB_NONE;
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            // Watch every new top-level window; one that was already shown by the time the
            // watch is set counts as exposed now.
            const xcb_window_t window = reinterpret_cast<xcb_create_notify_event_t *>(event)->window;
            const uint32_t events = XCB_EVENT_MASK_EXPOSURE;
            xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
            watched.insert(window);
            if (viewable(connection, window))
                exposed = window;
            break;
        }
        case XCB_EXPOSE:
            exposed = reinterpret_cast<xcb_expose_event_t *>(event)->window;
            break;
        default:
            break;
        }
        std::free(event);
        if (exposed != XCB_NONE && watched.count(exposed) && titleOf(connection, exposed) == wanted)
            elapsedMs = std::chrono::duration<double, std::milli>(now - began).count();
    }
    const long rss = residentKib(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    if (elapsedMs < 0)
        return 1;
    std::printf("%.2f %ld\n", elapsedMs, rss);
    return 0;
}
