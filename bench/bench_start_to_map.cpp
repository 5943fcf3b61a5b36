// How long a start takes, as a user sees it: from starting the process until
// the X server maps its first window. Tallyfern and the Qt floor take turns,
// so both meet the same machine; the counters give each one's median and the
// ratio. Needs an X server in DISPLAY (Xvfb will do), and no other client
// mapping windows meanwhile.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTallyfern = TALLYFERN_PROGRAM;
constexpr const char* kFloorProgram = FLOOR_PROGRAM;

struct XcbDisconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

// Told of every window mapped on the screen's root.
Connection watchRoot() {
  Connection connection(xcb_connect(nullptr, nullptr));
  if (xcb_connection_has_error(connection.get())) return nullptr;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection.get(), root, XCB_CW_EVENT_MASK, &mask);
  std::free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()),
                                      nullptr));  // the server has taken the mask
  return connection;
}

// Milliseconds from starting the program until a window maps; none if it
// did not within ten seconds. The program is killed either way.
std::optional<double> millisecondsToMap(xcb_connection_t* connection, const char* program) {
  while (auto* stale = xcb_poll_for_event(connection)) std::free(stale);
  char* const argv[] = {const_cast<char*>(program), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) return std::nullopt;
  std::optional<double> mapped;
  pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (!mapped && Clock::now() - start < std::chrono::seconds(10)) {
    xcb_generic_event_t* event = xcb_poll_for_event(connection);
    if (!event) {
      poll(&watched, 1, 100);
      continue;
    }
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
      mapped = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::free(event);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return mapped;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void TallyfernAgainstTheQtFloor(benchmark::State& state) {
  unsetenv("QT_QPA_PLATFORM");  // `make bench` runs the others headless; these start on X11
  const Connection connection = watchRoot();
  if (!connection) {
    state.SkipWithError("needs an X server in DISPLAY");
    return;
  }
  std::vector<double> floor;
  std::vector<double> tallyfern;
  for (auto _ : state) {
    const std::optional<double> floorStart = millisecondsToMap(connection.get(), kFloorProgram);
    const std::optional<double> tallyfernStart = millisecondsToMap(connection.get(), kTallyfern);
    if (!floorStart || !tallyfernStart) {
      state.SkipWithError("a program showed no window within ten seconds");
      return;
    }
    floor.push_back(*floorStart);
    tallyfern.push_back(*tallyfernStart);
    state.SetIterationTime(*tallyfernStart / 1000);
  }
  state.counters["floor_ms"] = median(floor);
  state.counters["tallyfern_ms"] = median(tallyfern);
  state.counters["ratio"] = median(tallyfern) / median(floor);
}
BENCHMARK(TallyfernAgainstTheQtFloor)
    ->Iterations(17)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
