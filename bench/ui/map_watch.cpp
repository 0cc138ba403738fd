// An X client for the start-up measurements: reports window maps with a timestamp and sends
// keys, so the measuring script times in milliseconds instead of polling for windows.
//
// It prints "ready" once it watches the root window, then one line per top-level window mapped:
//   map <monotonic ms> <_NET_WM_PID or 0> <window id>
// Under a window manager the window mapped on the root is the manager's frame, mapped once the
// program's own window is inside it and ready to be seen; the line then names the program's
// window within the frame.
// and reads commands on standard input, one per line:
//   focus <window id>   give the window the keyboard focus
//   type <letters>      press and release each lower-case letter
//   key                 press and release Return; answers "sent <monotonic ms>"
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr xcb_keysym_t kReturn = 0xff0d;

double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* raw) {
    return Reply<T>(raw, &std::free);
}

// The XTEST extension's FakeInput request, sent by hand: Debian's libxcb-xtest headers are not
// among the build's packages, and this one request is all the helper needs.
xcb_extension_t g_xtest = {"XTEST", 0};

struct FakeInputRequest {
    std::uint8_t majorOpcode;
    std::uint8_t minorOpcode;
    std::uint16_t length;
    std::uint8_t type;
    std::uint8_t detail;
    std::uint8_t pad0[2];
    std::uint32_t time;
    xcb_window_t root;
    std::uint8_t pad1[8];
    std::int16_t rootX;
    std::int16_t rootY;
    std::uint8_t pad2[7];
    std::uint8_t deviceId;
};
static_assert(sizeof(FakeInputRequest) == 36);

class Watcher {
  public:
    explicit Watcher(xcb_connection_t* connection)
        : m_connection(connection),
          m_root(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root) {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        m_pidAtom = reply(xcb_intern_atom_reply(
                              m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name),
                              nullptr))
                        ->atom;
        loadKeyboardMapping();
        xcb_flush(m_connection);
    }

    bool hasXtest() const {
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(m_connection, &g_xtest);
        return ext && ext->present;
    }

    void handle(const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY)
            return;
        const double at = nowMs();
        const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        if (map.event != m_root || map.override_redirect)
            return;
        xcb_window_t window = map.window;
        unsigned pid = pidOf(window);
        if (pid == 0) {
            if (const xcb_window_t client = clientIn(window, 3)) {
                window = client;
                pid = pidOf(client);
            }
        }
        std::printf("map %.3f %u %u\n", at, pid, window);
        std::fflush(stdout);
    }

    void command(const std::string& line) {
        if (line.rfind("focus ", 0) == 0) {
            const auto window = xcb_window_t(std::strtoul(line.c_str() + 6, nullptr, 10));
            xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
            xcb_flush(m_connection);
            std::puts("ok");
        } else if (line.rfind("type ", 0) == 0) {
            for (const char c : line.substr(5)) {
                if (c >= 'a' && c <= 'z')
                    click(keycodeOf(xcb_keysym_t(c)));
            }
            xcb_flush(m_connection);
            std::puts("ok");
        } else if (line == "key") {
            const xcb_keycode_t code = keycodeOf(kReturn);
            // Taken before the press leaves, so that being descheduled here can only lengthen
            // the time measured, never hide part of it.
            const double at = nowMs();
            fakeKey(XCB_KEY_PRESS, code);
            xcb_flush(m_connection);
            fakeKey(XCB_KEY_RELEASE, code);
            xcb_flush(m_connection);
            std::printf("sent %.3f\n", at);
        } else {
            std::printf("error unknown command: %s\n", line.c_str());
        }
        std::fflush(stdout);
    }

  private:
    void loadKeyboardMapping() {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        m_minKeycode = setup->min_keycode;
        const auto count = std::uint8_t(setup->max_keycode - setup->min_keycode + 1);
        auto mapping = reply(xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, m_minKeycode, count), nullptr));
        m_perKeycode = mapping->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        m_keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    }

    xcb_keycode_t keycodeOf(xcb_keysym_t sym) const {
        for (std::size_t i = 0; i < m_keysyms.size(); ++i) {
            if (m_keysyms[i] == sym)
                return xcb_keycode_t(m_minKeycode + i / m_perKeycode);
        }
        std::fprintf(stderr, "map_watch: no key for keysym %#x\n", sym);
        return 0;
    }

    void click(xcb_keycode_t code) {
        fakeKey(XCB_KEY_PRESS, code);
        fakeKey(XCB_KEY_RELEASE, code);
    }

    void fakeKey(std::uint8_t type, xcb_keycode_t code) {
        static const xcb_protocol_request_t request = {
            .count = 2, .ext = &g_xtest, .opcode = 2, .isvoid = 1};
        FakeInputRequest out{};
        out.type = type;
        out.detail = code;
        out.time = XCB_CURRENT_TIME;
        out.root = XCB_NONE;
        iovec parts[4]{};
        parts[2].iov_base = &out;
        parts[2].iov_len = sizeof out;
        xcb_send_request(m_connection, 0, parts + 2, &request);
    }

    unsigned pidOf(xcb_window_t window) const {
        auto property = reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4)
            return 0;
        return *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    }

    // The first window below frame, down to depth levels, that names its process.
    xcb_window_t clientIn(xcb_window_t frame, int depth) const {
        auto tree =
            reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, frame), nullptr));
        if (!tree || depth == 0)
            return XCB_NONE;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int i = 0; i < count; ++i) {
            if (pidOf(children[i]) != 0)
                return children[i];
        }
        for (int i = 0; i < count; ++i) {
            if (const xcb_window_t client = clientIn(children[i], depth - 1))
                return client;
        }
        return XCB_NONE;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_pidAtom = XCB_NONE;
    xcb_keycode_t m_minKeycode = 0;
    std::size_t m_perKeycode = 1;
    std::vector<xcb_keysym_t> m_keysyms;
};

// Reports events and runs commands until standard input closes; the exit status.
int watch(xcb_connection_t* connection, Watcher& watcher) {
    std::string pending;
    pollfd fds[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        while (auto event = reply(xcb_poll_for_event(connection)))
            watcher.handle(*event);
        if (xcb_connection_has_error(connection))
            return 1;
        if (poll(fds, 2, -1) < 0)
            return 1;
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[256];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0)
                return 0;  // the script has gone
            pending.append(buffer, std::size_t(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                watcher.command(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
    }
}

}  // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("map_watch: cannot connect to the X display\n", stderr);
        xcb_disconnect(connection);
        return 1;
    }
    Watcher watcher(connection);
    if (!watcher.hasXtest()) {
        std::fputs("map_watch: the X server lacks the XTEST extension\n", stderr);
        xcb_disconnect(connection);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);

    const int status = watch(connection, watcher);
    xcb_disconnect(connection);
    return status;
}
