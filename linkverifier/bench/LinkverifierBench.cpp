// Benchmarks of the link verifier's location handling and requests (not tests):
//   linkverifier_bench --benchmark_filter=Links     100,000 links through the filters, linear
//   linkverifier_bench --benchmark_filter=WebChecks 1,000 checks in a row beside curl on the same
//                                                   server, and 100 checks with replies 50 ms late
// The web checks run the request routines on a loopback server; curl is started (with an
// argument list) on the same server for the comparison, and left out when it is not installed.

#include "linkverifier/logic/SitepatrolState.h"
#include "linkverifier/logic/links/LinkFilters.h"
#include "linkverifier/logic/links/LinkJoins.h"
#include "linkverifier/logic/links/Locations.h"
#include "linkverifier/logic/network/ServerResolution.h"
#include "linkverifier/tests/support/LoopbackServers.h"
#include "linkverifier/tests/support/PartSetUp.h"
#include "linkverifier/tests/support/RequestRig.h"
#include "socketclient/logic/TCustomClientSocket.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared here for posix_spawnp, which passes it on so curl inherits this process's environment.
extern char** environ;

namespace {

using namespace linkverifier;

std::vector<std::string> makeLinks(std::size_t count)
{
    // Eight link shapes are used in turn: link i takes shape i % 8 with i filled in, so i = 9
    // gives ../up/page9.htm.
    const char* shapes[] = {"/abs/dir/page%zu.htm",
                            "../up/page%zu.htm",
                            "rel/dir%zu",
                            "http://other.org/x%zu/",
                            "mailto:user%zu@example.org",
                            "./here%zu.html?x=1",
                            "news:comp.lang.c%zu",
                            "https://secure.org:8443/a/b/../c%zu.htm"};
    std::vector<std::string> links;
    links.reserve(count);
    // The longest shape with a 20-digit index stays well under 128 bytes, and snprintf truncates
    // rather than writing past the buffer.
    char buffer[128];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(buffer, sizeof buffer, shapes[i % 8], i);
        links.emplace_back(buffer);
    }
    return links;
}

void Links(benchmark::State& run)
{
    const auto links = makeLinks(static_cast<std::size_t>(run.range(0)));
    SitepatrolState state;
    writable(state.Page).SiteRoot = "http://www.example.org";
    writable(state.Page).BaseFolder = "http://www.example.org/site/docs/";
    LinkOptions options;
    options.skip = SkipList({"ads.example.com", "tracker.example.net", "doubleclick"});
    std::size_t kept = 0;
    // Each round wraps every link in an anchor tag and drops those IsCheckableLink refuses. It
    // then normalises the rest and completes them into full locations, using the site root and
    // base folder set above.
    for (auto _ : run) {
        for (const auto& link : links) {
            const std::string line = "<A HREF=\"" + link + "\">label</A>";
            if (!IsCheckableLink(state, options, line))
                continue;
            const std::string absolute = CompleteLocation(state, NormaliseLink(state, link));
            // Counting non-empty results, and DoNotOptimize after the loop, keep the work from
            // being optimised away.
            kept += absolute.size() > 0;
        }
    }
    benchmark::DoNotOptimize(kept);
    // N is the link count, letting the oN fit compare the 10,000 and 100,000 runs.
    run.SetComplexityN(run.range(0));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}
BENCHMARK(Links)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

double processCpuSeconds()
{
    // CPU time of the whole process, all threads included, so work in helper threads counts too.
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double wallSeconds()
{
    // Monotonic clock, so wall times are unaffected by changes to the system clock.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

enum class Component { Kept, NewPerCheck };

// Checks `count` pages of `server` one after the other, on one component or each on a new one
// (as a verification run does).
void checkPages(testing::RequestRig& rig, std::uint16_t port, int count, Component component)
{
    rig.pump.maxRounds = INT_MAX;
    for (int i = 0; i < count; ++i) {
        if (component == Component::NewPerCheck) {
            // A fresh socket component per check, with a 60 second timeout, mimics a verification
            // run; Kept reuses the rig's component.
            writable(rig.state.Client) = socketclient::TCustomClientSocket::New();
            rig.state.Client->SetTimeOut(60);
        }
        // Reply lines and the remembered port are cleared, so each check starts without the
        // previous one's leftovers.
        writable(rig.state.Reply).ReplyLines.clear();
        forgetPort(rig.state);
        rig.state.prepareLinkCheck();
        // Each check asks for a different page, e.g. /p/page7.html on the eighth round.
        rig.check("http://127.0.0.1:" + std::to_string(port) + "/p/page" + std::to_string(i) + ".html");
        // Waits in steps of up to 1000 ms until the connection is closed or the check is aborted,
        // so checks never overlap.
        while (rig.state.ConnectionState() != Connection::Disconnected && !rig.state.Aborted())
            rig.pump.waitForEvents(1000);
    }
}

// Wall seconds of curl fetching the same pages, or a negative value when it cannot run.
double curlSeconds(std::uint16_t port, int count)
{
    const std::string url =
        "http://127.0.0.1:" + std::to_string(port) + "/p/page[0-" + std::to_string(count - 1) + "].html";
    // HTTP/1.0 matches the server's own replies; -s silences curl's progress output.
    const char* arguments[] = {"curl", "-s", "--http1.0", url.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // curl's standard output goes to /dev/null, so only the fetching and the process start are
    // timed.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const double start = wallSeconds();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "curl", &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    // A failed spawn and a non-zero exit both give -1, which WebChecks turns into a ratio of 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? wallSeconds() - start : -1;
}

// An HTTP/1.0 reply whose body carries 2000 filler bytes inside minimal HTML.
const std::string kPage = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<HTML><TITLE>Page</TITLE><BODY>"
    + std::string(2000, 'x') + "</BODY></HTML>\r\n";

void WebChecks(benchmark::State& run)
{
    constexpr int kChecks = 1000;
    const auto component = static_cast<Component>(run.range(0));
    for (auto _ : run) {
        // Server and rig are new in each round, so no connection or state carries over between
        // rounds.
        testing::ScriptedServer server(testing::answerRequests(kPage));
        testing::RequestRig rig;
        const double start = wallSeconds();
        checkPages(rig, server.port(), kChecks, component);
        const double ours = wallSeconds() - start;
        const double curl = curlSeconds(server.port(), kChecks);
        run.counters["checks_s"] = ours;
        run.counters["curl_s"] = curl;
        // A ratio above 1 means the checks took longer than curl; 0 marks a round without curl.
        run.counters["ratio"] = curl > 0 ? ours / curl : 0;
        // Only the checks' own time is reported as the round's time; curl's run is kept out of it.
        run.SetIterationTime(ours);
    }
}
// 0: one component through StartRequest; 1: a new component for every check.
BENCHMARK(WebChecks)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void WebChecksDelayed(benchmark::State& run)
{
    constexpr int kChecks = 100;
    for (auto _ : run) {
        testing::ScriptedServer server([](testing::Peer& peer) {
            // The handler reads the request headers, holds the reply 50 ms with a poll on no
            // descriptors, then sends the page; a peer that closes early gets nothing.
            if (!peer.readUntil("\r\n\r\n"))
                return;
            ::poll(nullptr, 0, 50);
            peer.send(kPage);
        });
        testing::RequestRig rig;
        const double cpuStart = processCpuSeconds();
        const double start = wallSeconds();
        checkPages(rig, server.port(), kChecks, Component::NewPerCheck);
        const double wall = wallSeconds() - start;
        const double cpu = processCpuSeconds() - cpuStart;
        run.counters["wall_s"] = wall;
        run.counters["cpu_s"] = cpu;
        // Shows how busy the waiting is: 100 replies 50 ms late take at least 5 s of wall time, so
        // 0.05 s of CPU over 5.5 s gives about 0.009, while a value near 1 would mean the process
        // spins.
        run.counters["cpu_per_wall"] = cpu / wall;
        run.SetIterationTime(wall);
    }
}
BENCHMARK(WebChecksDelayed)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which reads options such as --benchmark_filter and runs the registered
// benchmarks.
BENCHMARK_MAIN();
