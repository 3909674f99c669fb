#!/usr/bin/env python3
"""Check Links on the 1,000-link page as a user meets it, beside linkinator on the same page.

The program runs on its normal platform on an Xvfb server of its own (1280x1024x24), without an
accessibility bridge, and is worked by xdotool alone: the splash clicked away, the location typed
into the location box, Enter, the window's caption changes to the page's, and once the program is
idle Check Links is clicked. The run is over when the program's CPU time stops growing: its time
is from the click to the last moment its CPU time grew before a quiet spell. linkinator 6 checks
the same page, served by the same nginx, in the same round; the rounds alternate which goes first.

    linkverifier/bench/user_run.py [--rounds 6] [--links 1000] [--program build/bin/sitepatrol]
    linkverifier/bench/user_run.py --program OLD/sitepatrol --program build/bin/sitepatrol   two builds

setup_run_bench.sh beside this file installs nginx, Xvfb, xdotool and linkinator.
"""

import argparse
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

# The time is cut into spells; a spell in which the program used more than BUSY_SHARE of a
# processor was busy, and QUIET_SECONDS of spells that were not (the caret's blinking and the like
# stay below) end the run, at the last moment its CPU time grew in the last busy spell.
SPELL_SECONDS = 0.1
BUSY_SHARE = 0.05
QUIET_SECONDS = 1.0
SAMPLE_SECONDS = 0.005


def page_name(number):
    return "p%06d.htm" % number


def write_site(folder, links):
    """The site the run bench checks: every 10th page missing, every 25th other one moved."""
    os.makedirs(folder, exist_ok=True)
    index = ["<HTML><HEAD><TITLE>Links</TITLE></HEAD><BODY>\n<H1>Links</H1>\n<UL>\n"]
    expected = {"valid": 0, "missing": 0, "moved": 0}
    for i in range(links):
        index.append('<LI><A HREF="%s">Page %d</A></LI>\n' % (page_name(i), i))
        path = os.path.join(folder, page_name(i))
        if i % 10 == 0:
            expected["missing"] += 1
            continue
        if i % 25 == 0:
            expected["moved"] += 1
            with open(path, "w") as out:
                out.write('<HTML><HEAD><TITLE>Gone</TITLE></HEAD><BODY>\n<P>This page has moved.</P>\n'
                          '<P><A HREF="index.htm">Back</A></P>\n</BODY></HTML>\n')
            continue
        expected["valid"] += 1
        page = "<HTML><HEAD><TITLE>Page %d</TITLE></HEAD><BODY>\n<H1>Page %d</H1>\n" % (i, i)
        page += ("<P>Lorem ipsum dolor sit amet, <B>consectetur</B> adipiscing elit, sed do <I>eiusmod</I>"
                 " tempor.</P>\n") * 4
        page += ('<UL><LI><A HREF="index.htm">Index</A></LI><LI><A HREF="%s">Next</A></LI></UL>\n'
                 "<HR><ADDRESS>Generated for the benchmark.</ADDRESS>\n</BODY></HTML>\n" % page_name((i + 1) % links))
        with open(path, "w") as out:
            out.write(page)
    with open(os.path.join(folder, "index.htm"), "w") as out:
        out.write("".join(index) + "</UL>\n</BODY></HTML>\n")
    return expected


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def accepts(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


def start_nginx(folder, port):
    conf = os.path.join(folder, "nginx.conf")
    with open(conf, "w") as out:
        out.write("daemon off;\nmaster_process off;\nworker_processes 1;\nerror_log %(p)s/error.log;\n"
                  "pid %(p)s/nginx.pid;\nevents { worker_connections 1024; }\nhttp {\n"
                  "  access_log %(p)s/access.log;\n  client_body_temp_path %(p)s/body;\n"
                  "  proxy_temp_path %(p)s/proxy;\n  fastcgi_temp_path %(p)s/fastcgi;\n"
                  "  uwsgi_temp_path %(p)s/uwsgi;\n  scgi_temp_path %(p)s/scgi;\n  types { text/html htm html; }\n"
                  "  server { listen 127.0.0.1:%(port)d; root %(p)s/site; }\n}\n" % {"p": folder, "port": port})
    server = subprocess.Popen(["nginx", "-p", folder, "-c", conf], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    for _ in range(200):
        if accepts(port):
            return server
        time.sleep(0.01)
    raise SystemExit("nginx did not start")


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def process_cpu(pid):
    """CPU time of all the process's threads, in seconds (the scheduler's nanoseconds)."""
    total = 0
    task = "/proc/%d/task" % pid
    try:
        for thread in os.listdir(task):
            try:
                with open("%s/%s/schedstat" % (task, thread)) as stat:
                    total += int(stat.read().split()[0])
            except OSError:
                pass
    except OSError:
        return None
    return total / 1e9


def wait_idle(pid, since, limit):
    """Waits until the process's CPU time has stopped growing; the last moment it grew in a busy
    spell (or `since`), and its CPU time from `since` to then."""
    start_cpu = process_cpu(pid)
    last_cpu = start_cpu
    last_growth, last_growth_cpu = since, start_cpu
    over, over_cpu = since, start_cpu
    spell, spell_cpu = since, start_cpu
    quiet_since = since
    while time.monotonic() - since < limit:
        time.sleep(SAMPLE_SECONDS)
        now = time.monotonic()
        cpu = process_cpu(pid)
        if cpu is None:
            break
        if cpu > last_cpu:
            last_growth, last_growth_cpu = now, cpu
        last_cpu = cpu
        if now - spell < SPELL_SECONDS:
            continue
        if cpu - spell_cpu > BUSY_SHARE * (now - spell):
            over, over_cpu = last_growth, last_growth_cpu
            quiet_since = now
        spell, spell_cpu = now, cpu
        if now - quiet_since >= QUIET_SECONDS:
            break
    return over, over_cpu - start_cpu


def xdotool(*arguments, display):
    return subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display),
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout


def window_of(pid, display, name):
    """The shown window of the process whose caption is `name`."""
    for _ in range(600):
        for found in xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", name, display=display).split():
            if xdotool("getwindowname", found, display=display).strip() == name:
                return found
        time.sleep(0.05)
    return None


def geometry(window, display):
    values = {}
    for line in xdotool("getwindowgeometry", "--shell", window, display=display).splitlines():
        key, _, value = line.partition("=")
        values[key.strip()] = int(value) if value.strip().lstrip("-").isdigit() else value
    return values


def run_ours(program, display, location, home, check_offset, shots):
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", KIT_HOME=home,
                       DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(home, "no-session-bus"))
    environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    started = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        main = window_of(started.pid, display, "Sitepatrol")
        if not main:
            raise RuntimeError("the main window did not come")
        splash = xdotool("search", "--onlyvisible", "--pid", str(started.pid), "--name", "Loaded",
                         display=display).split()
        if splash:
            xdotool("mousemove", "--window", splash[0], "20", "20", "click", "1", display=display)
        for _ in range(200):
            if not xdotool("search", "--onlyvisible", "--pid", str(started.pid), "--name", "Loaded",
                           display=display).split():
                break
            time.sleep(0.05)
        wait_idle(started.pid, time.monotonic(), 30)
        # The location box by its mnemonic, its text replaced by the typed location.
        xdotool("windowactivate", "--sync", main, display=display)
        xdotool("key", "--window", main, "alt+l", "ctrl+a", display=display)
        xdotool("type", "--delay", "1", location, display=display)
        xdotool("key", "Return", display=display)
        for _ in range(1200):
            if xdotool("getwindowname", main, display=display).strip() != "Sitepatrol":
                break
            time.sleep(0.05)
        else:
            raise RuntimeError("the caption did not change")
        wait_idle(started.pid, time.monotonic(), 60)
        place = geometry(main, display)
        xdotool("mousemove", "--sync", str(place["X"] + check_offset[0]), str(place["Y"] + check_offset[1]),
                display=display)
        if shots:
            subprocess.run(["import", "-display", display, "-window", "root", os.path.join(shots, "before.png")])
        clicked = time.monotonic()
        xdotool("click", "1", display=display)
        over, cpu = wait_idle(started.pid, clicked, 600)
        if shots:
            subprocess.run(["import", "-display", display, "-window", "root", os.path.join(shots, "after.png")])
        return over - clicked, cpu
    finally:
        started.send_signal(signal.SIGTERM)
        try:
            started.wait(10)
        except subprocess.TimeoutExpired:
            started.kill()
            started.wait()


def linkinator_command():
    found = subprocess.run(["npx", "--yes", "--package=linkinator@6", "--", "which", "linkinator"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.strip()
    if not found:
        raise SystemExit("linkinator cannot be had: run setup_run_bench.sh")
    return found


def run_linkinator(command, location):
    start = time.monotonic()
    done = subprocess.run([command, location, "--concurrency", "100"], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True)
    wall = time.monotonic() - start
    return wall, done.stdout


def requests_since(log, offset):
    with open(log, "rb") as lines:
        lines.seek(offset)
        data = lines.read()
    return data.count(b"\n"), offset + len(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    top = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--links", type=int, default=1000)
    parser.add_argument("--program", action="append",
                        help="the program to time (default build/bin/sitepatrol); given again, each is timed in "
                             "every round, to compare two builds")
    # Check Links from the main window's top-left corner, in the window's size on this screen.
    parser.add_argument("--check-offset", default="48,60",
                        help="x,y of Check Links from the window's corner (found once from a screenshot)")
    parser.add_argument("--shots", default="", help="a folder for screenshots before the click and after the run")
    arguments = parser.parse_args()
    programs = arguments.program or [os.path.join(top, "build", "bin", "sitepatrol")]
    check_offset = tuple(int(value) for value in arguments.check_offset.split(","))

    folder = tempfile.mkdtemp(prefix="user-run-")
    nginx = xvfb = None
    try:
        expected = write_site(os.path.join(folder, "site"), arguments.links)
        port = free_port()
        nginx = start_nginx(folder, port)
        xvfb, display = start_xvfb()
        location = "http://127.0.0.1:%d/index.htm" % port
        linkinator = linkinator_command()
        log = os.path.join(folder, "access.log")
        offset = 0
        ratios = {program: [] for program in programs}
        print("expected: %d valid, %d missing, %d moved" % (expected["valid"], expected["missing"], expected["moved"]))
        everyone = programs + ["linkinator"]
        for round_number in range(arguments.rounds):
            figures = {}
            # Each takes its turn first.
            start = round_number % len(everyone)
            for who in everyone[start:] + everyone[:start]:
                if who != "linkinator":
                    home = os.path.join(folder, "home%d" % round_number)
                    os.makedirs(home)
                    wall, cpu = run_ours(who, display, location, home, check_offset,
                                         arguments.shots if round_number == 0 else "")
                    count, offset = requests_since(log, offset)
                    # The page itself and each of its links once.
                    if count != arguments.links + 1:
                        print("  %s asked for %d pages, not %d" % (who, count, arguments.links + 1))
                    figures[who] = (wall, cpu)
                    shutil.rmtree(home, ignore_errors=True)
                else:
                    wall, output = run_linkinator(linkinator, location)
                    _, offset = requests_since(log, offset)
                    figures[who] = wall
            line = "round %d: linkinator %.3f s" % (round_number + 1, figures["linkinator"])
            for program in programs:
                wall, cpu = figures[program]
                ratio = wall / figures["linkinator"]
                ratios[program].append(ratio)
                line += "; %s %.3f s (cpu %.3f s), ratio %.2f" % (program, wall, cpu, ratio)
            print(line, flush=True)
        for program in programs:
            print("%s: median ratio %.2f (%.2f to %.2f)" % (program, statistics.median(ratios[program]),
                                                             min(ratios[program]), max(ratios[program])))
    finally:
        for server in (xvfb, nginx):
            if server:
                server.terminate()
                server.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
