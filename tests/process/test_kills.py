#!/usr/bin/env python3
"""Kills the program at random moments. KILLS in the environment says how often per test."""

import os
import random
import shutil
import time
import unittest

from harness import OWN, PLUS, ROOT, ProgramTest, wait_for

KILLS = int(os.environ.get("KILLS", 4))


class Kills(ProgramTest):
    def assert_whole_after_next_start(self):
        for picture in self.storage.glob("*.jpg"):
            self.assertEqual(picture.read_bytes(), (ROOT / "server/appImages" / picture.name).read_bytes())
        process = self.start()
        self.assertEqual(len(list(self.storage.glob("*.jpg"))), 12)
        self.assertEqual([len(record) for record in self.stored_records()], [14] * 522)
        return process

    def kill_soon(self, process, seconds):
        time.sleep(random.uniform(0, seconds))
        process.kill()
        process.wait()

    def test_during_the_first_start(self):
        # Most of a start is spent before anything is written, so aim at each step that writes.
        steps = [("brumdex.lock", 0.2), ("*.jpg", 0.04), ("brumlets4.db", 0.02)]
        for kill in range(KILLS):
            pattern, seconds = steps[kill % len(steps)]
            process = self.launch()
            wait_for(lambda: any(self.storage.glob(pattern)), pattern)
            self.kill_soon(process, seconds)
            self.kill_soon(self.assert_whole_after_next_start(), 0)
            shutil.rmtree(self.storage)

    def test_during_saves(self):
        process = self.start()
        for _ in range(KILLS):
            before = self.stored_copies()
            self.open_first_figure()
            self.click(PLUS if before else OWN)
            self.kill_soon(process, 0.008)
            process = self.assert_whole_after_next_start()
            self.assertIn(self.stored_copies(), (before, before + 1))


if __name__ == "__main__":
    unittest.main()
