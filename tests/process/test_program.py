"""The program as a whole: its command line, its window, its end and its installation."""

import contextlib
import ctypes
import os
import pathlib
import select
import shutil
import signal
import sqlite3
import struct
import subprocess
import tempfile
import unittest

from harness import BUY, OWN, PLUS, PROGRAM, ROOT, ProgramTest, wait_for


class WholeProgram(ProgramTest):
    def run_without_display(self, *arguments):
        environment = {**self.environment, "DISPLAY": ""}
        return subprocess.run([PROGRAM, *arguments], env=environment, capture_output=True, text=True, timeout=60)

    def assert_refused(self, arguments, reason):
        result = self.run_without_display(*arguments)
        self.assertGreater(result.returncode, 0)
        self.assertRegex(result.stderr, rf"\A.*{reason}.*\n\Z")

    def close_window(self):
        """Asks the window to close, as a window manager does."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(x11.XOpenDisplay(self.environment["DISPLAY"].encode()))
        protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
        client_message, window = 33, self.window
        event = struct.pack("iLiPLLil", client_message, 0, 0, 0, window, protocols, 32, delete)
        x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), event.ljust(192, b"\0"))
        x11.XCloseDisplay(display)

    def run_script(self):
        """A copy of scripts/run that finds the program built, and starts its own server."""
        root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        (root / "scripts").mkdir()
        (root / "scripts/build").symlink_to(shutil.which("true"))
        (root / "build").symlink_to(pathlib.Path(PROGRAM).resolve().parent)
        (root / "server").symlink_to(ROOT / "server")
        self.server = None
        return shutil.copy(ROOT / "scripts/run", root / "scripts")

    def test_command_line(self):
        self.assertIn("--storage <DIR>", self.run_without_display("--help").stdout)
        self.assertRegex(self.run_without_display("--version").stdout, r"brumdex \d")
        self.assert_refused(["--colour"], "colour")
        self.assert_refused(["stray"], "stray")
        self.assert_refused(["--server", "file:///etc"], "--server")
        self.assert_refused(["--storage", "/dev/null/x"], "cannot be used")

    def test_every_way_of_ending_keeps_the_marks_of_an_open_screen(self):
        # Tests that run under nohup would pass its deafness on.
        self.addCleanup(signal.signal, signal.SIGHUP, signal.signal(signal.SIGHUP, signal.SIG_DFL))
        for copies, ending in enumerate([signal.SIGTERM, signal.SIGINT, signal.SIGHUP, None], 1):
            process = self.start()
            self.open_first_figure()
            self.tap(*((OWN, "Own") if copies == 1 else (PLUS, "AddQuan")))
            if ending:
                process.send_signal(ending)
            else:
                self.close_window()
            self.assertEqual(process.wait(60), 0)
            self.assertEqual(self.stored_copies(), copies)

    def test_the_run_script_ends_as_the_app_does(self):
        script = self.run_script()
        process = self.start(script, start_new_session=True)
        self.assertEqual(self.hits().count("downloadImage"), 12)
        os.killpg(process.pid, signal.SIGINT)  # Ctrl-C
        self.assertEqual(process.wait(60), 0)

        process = self.start(script, stderr=subprocess.PIPE, text=True)
        server = pathlib.Path(f"/proc/{process.pid}/task/{process.pid}/children").read_text().split()[0]
        ended = os.pidfd_open(int(server))
        self.addCleanup(os.close, ended)
        with contextlib.closing(sqlite3.connect(self.storage / "brumlets4.db")) as other_program:
            other_program.execute("BEGIN IMMEDIATE")
            process.terminate()
            self.assertRegex(process.communicate(timeout=60)[1], r"\nbrumdex: .* could not be saved in .*\n")
        self.assertEqual(process.returncode, 1)
        self.assertTrue(select.select([ended], [], [], 60)[0], "the server outlived the app")

    def test_the_run_script_needs_one_display_or_the_other(self):
        command = [self.run_script(), "stray"]  # which the app refuses before it opens a window
        for wayland, complaint in [("", "needs a display"), ("wayland-1", "stray")]:
            environment = self.environment | {"DISPLAY": "", "QT_QPA_PLATFORM": "", "WAYLAND_DISPLAY": wayland}
            self.assertIn(complaint, subprocess.run(command, env=environment, capture_output=True, text=True).stderr)

    def test_the_marketplace_link_reaches_the_browser(self):
        opener, opened = self.storage / "xdg-open", self.storage / "opened"
        opener.write_text(f'#!/bin/sh\necho "$1" >"{opened}"\n')
        opener.chmod(0o755)
        self.environment = self.environment | {"PATH": f"{self.storage}:{os.environ['PATH']}"}
        self.start(PROGRAM, "--marketplace-publisher", "11", "--marketplace-campaign", "22")
        self.open_first_figure()
        self.tap(BUY, "Hit Buy")
        link = wait_for(lambda: opened.exists() and opened.read_text(), "the browser")
        self.assertRegex(link, r"^https://.*&pub=11&.*&campid=22&.*Bramble")

    def test_one_app_per_storage(self):
        process = self.start()
        self.assert_refused(["--storage", self.storage], "already running")
        process.kill()
        process.wait()
        (self.storage / "brumdex.lock").write_text("")  # as if killed while taking the lock
        self.start()

    def test_the_installed_app_finds_its_pictures(self):
        prefix = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.check_output(["cmake", "--install", pathlib.Path(PROGRAM).parent, "--prefix", prefix])
        self.start(prefix / "bin/brumdex")
        self.assertEqual(self.hits().count("downloadImage"), 12)
        self.assertTrue((prefix / "share/applications/brumdex.desktop").exists())


if __name__ == "__main__":
    unittest.main()
