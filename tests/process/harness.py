"""Runs the real program in a real X window, against the sample server."""

import contextlib
import functools
import http.server
import json
import os
import pathlib
import sqlite3
import subprocess
import tempfile
import threading
import time
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
PROGRAM = os.environ.get("BRUMDEX", str(ROOT / "build/brumdex"))

# Places on the stage.
QUICK_SEARCH = (636, 50)
FIRST_ROW = (400, 160)
OWN = (220, 810)
PLUS = (335, 905)
BUY = (550, 905)


def wait_for(condition, what):
    deadline = time.monotonic() + 60
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(0.005)
    return result


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def handle(self):
        with contextlib.suppress(ConnectionError):  # the program may be killed at any moment
            super().handle()


@contextlib.contextmanager
def serving(folder):
    """Serves the folder on loopback, and gives its address."""
    handler = functools.partial(QuietHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        yield f"http://127.0.0.1:{server.server_port}"
        server.shutdown()


@contextlib.contextmanager
def x_server():
    """Runs an X server, and gives the environment for programs that show on it."""
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1000x1200x24"]
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as xvfb:
        try:
            yield os.environ | {
                "DISPLAY": f":{int(xvfb.stdout.readline())}",
                "QT_QPA_PLATFORM": "xcb",
                "QT_QUICK_BACKEND": "software",
                "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            }
        finally:
            xvfb.terminate()


class ProgramTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.environment = cls.enterClassContext(x_server())
        cls.server = cls.enterClassContext(serving(ROOT / "server"))

    def setUp(self):
        self.storage = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))

    def launch(self, program=PROGRAM, *more_options, **how):
        (self.storage / "analytics.jsonl").unlink(missing_ok=True)
        options = ["--storage", self.storage, "--analytics-property", "x", *more_options]
        if self.server:
            options += ["--server", self.server]
        process = subprocess.Popen([program, *options], env=self.environment, **how)
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        return process

    def start(self, program=PROGRAM, *more_options, **how):
        """Launches the program and waits for its first list."""
        process = self.launch(program, *more_options, **how)
        wait_for(lambda: process.poll() is not None or "BarGraphs" in self.hits(), "the first list")
        self.assertIsNone(process.poll())
        self.window = int(self.xdotool("search", "--sync", "--onlyvisible", "--pid", process.pid))
        return process

    def xdotool(self, *arguments):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.check_output(command, env=self.environment, text=True, timeout=60)

    def click(self, place):
        self.xdotool("mousemove", "--window", self.window, *place, "click", "--delay", 0, 1)

    def tap(self, place, hit):
        """Clicks, and waits for the analytics hit that tells that the click has had its effect."""
        before = self.hits().count(hit)
        self.click(place)
        wait_for(lambda: self.hits().count(hit) > before, hit)

    def open_first_figure(self):
        self.xdotool("windowfocus", "--sync", self.window)
        self.click(QUICK_SEARCH)
        self.xdotool("key", "1", "Return")
        wait_for(lambda: "ByNumber" in self.hits(), "the list of bag 1")
        self.tap(FIRST_ROW, "Show Photo")

    def hits(self):
        """The screen or category of each analytics hit of this run."""
        path = self.storage / "analytics.jsonl"
        lines = path.read_text().split("\n")[:-1] if path.exists() else []
        return [hit.get("screen") or hit["category"] for hit in map(json.loads, lines)]

    def stored_records(self):
        with contextlib.closing(sqlite3.connect(self.storage / "brumlets4.db")) as database:
            collection, region = database.execute("SELECT dataString FROM scores").fetchall()
        self.assertEqual(region, ("true",))
        return [record.split(",") for record in collection[0].split("@")[:-1]]

    def stored_copies(self):
        """How many copies of the first figure are stored; all its entries must agree."""
        (copies,) = {record[13] for record in self.stored_records() if record[0] == "0"}
        return int(copies)
