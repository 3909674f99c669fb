#!/usr/bin/python3
"""Listens to the desktop's accessibility events as a screen reader does, for linkverifier_run_bench.

    atspi_listener.py listen   registers for every object event and counts what comes
    atspi_listener.py read     the same, and while the program runs reads the whole text of its
                               browser pane every 100 ms, as a screen reader reading along does
    atspi_listener.py follow   the same, but as a screen reader follows a window: it walks the
                               program's controls until it has found the Check Links button and
                               the browser pane, then reads the pane's last 4,000 characters every
                               200 ms

It prints "listening" once the registry has its registration (programs started after that send
their events), and on SIGTERM "events N reads M characters C" before it ends ("follow" adds
"walks W found F": the walks it took and whether it found the button and the pane). It reaches only the
accessibility bus of the session it is started in. Needs Debian's python3-pyatspi (run it with
/usr/bin/python3) and a running at-spi-bus-launcher.
"""
import signal
import sys

import pyatspi
from gi.repository import GLib

PROGRAM = "Sitepatrol"
READ_INTERVAL_MS = 100
FOLLOW_INTERVAL_MS = 200
# What the follower reads of the pane each time: its end, where a run's new text comes.
FOLLOWED_CHARACTERS = 4000
BUTTON_NAME = "Check Links"
# The pane is a text view; lists and tables are not searched for it, since walking a list of a
# thousand entries costs the program a round trip per entry.
SKIPPED_ROLES = (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
                 pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU)
# The pane is known by its accessible name; a multi-line text view is taken where it has none.
PANE_NAME = "Browser"
PANE_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_DOCUMENT_TEXT, pyatspi.ROLE_DOCUMENT_WEB,
              pyatspi.ROLE_DOCUMENT_FRAME)


class Listener:
    def __init__(self, mode):
        self.mode = mode
        self.events = 0
        self.reads = 0
        self.characters = 0
        self.pane = None
        self.button = None
        self.walks = 0
        self.found = False

    def on_event(self, event):
        self.events += 1

    def find_pane(self, node, depth=0):
        """The browser pane below `node`, or None."""
        if node is None or depth > 12:
            return None
        try:
            role = node.getRole()
            if role in SKIPPED_ROLES:
                return None
            if node.name == PANE_NAME or (role in PANE_ROLES and node.getState().contains(pyatspi.STATE_MULTI_LINE)):
                return node
            for index in range(node.childCount):
                found = self.find_pane(node.getChildAtIndex(index), depth + 1)
                if found is not None:
                    return found
        except Exception:
            return None
        return None

    def program(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            try:
                if application is not None and application.name == PROGRAM:
                    return application
            except Exception:
                continue
        return None

    def walk(self, node, depth=0):
        """Looks at every control below `node` (as the follower walks them) for the Check Links
        button and the pane."""
        if node is None or depth > 12:
            return
        try:
            role = node.getRole()
            if role in SKIPPED_ROLES:
                return
            name = node.name
            if role == pyatspi.ROLE_PUSH_BUTTON and name == BUTTON_NAME:
                self.button = node
            elif self.pane is None and (name == PANE_NAME or (role in PANE_ROLES and node.getState().contains(pyatspi.STATE_MULTI_LINE))):
                self.pane = node
            for index in range(node.childCount):
                self.walk(node.getChildAtIndex(index), depth + 1)
        except Exception:
            return

    def follow_pane(self):
        try:
            if self.pane is None or self.button is None:
                application = self.program()
                if application is not None:
                    self.walks += 1
                    self.walk(application)
            if self.pane is not None and self.button is not None:
                self.found = True
                text = self.pane.queryText()
                count = text.characterCount
                self.characters += len(text.getText(max(0, count - FOLLOWED_CHARACTERS), count))
                self.reads += 1
        except Exception:
            # The program has gone, or the pane is being rebuilt: the next round walks again.
            self.pane = None
            self.button = None
        return True

    def read_pane(self):
        try:
            if self.pane is None:
                application = self.program()
                if application is not None:
                    self.pane = self.find_pane(application)
            if self.pane is not None:
                text = self.pane.queryText()
                self.characters += len(text.getText(0, -1))
                self.reads += 1
        except Exception:
            # The program has gone, or the pane is being rebuilt: the next round looks again.
            self.pane = None
        return True

    def stop(self):
        line = f"events {self.events} reads {self.reads} characters {self.characters}"
        if self.mode == "follow":
            line += f" walks {self.walks} found {int(self.found)}"
        print(line, flush=True)
        pyatspi.Registry.stop()
        return False


def main(mode):
    if mode not in ("listen", "read", "follow"):
        print(__doc__, file=sys.stderr)
        return 2
    listener = Listener(mode)
    pyatspi.Registry.registerEventListener(listener.on_event, "object")
    if mode == "read":
        GLib.timeout_add(READ_INTERVAL_MS, listener.read_pane)
    if mode == "follow":
        GLib.timeout_add(FOLLOW_INTERVAL_MS, listener.follow_pane)
    GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, listener.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else ""))
