"""Waiting for a condition with a deadline, and the failure a test reports;
what is waited for is the caller's."""

import time


class Failure(Exception):
    """Something a test expected did not happen; its text says what."""


def wait_for(condition, what, seconds=20):
    """The condition's first true value, asked every tenth of a second; a
    Failure naming what was waited for once the seconds are up."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"waited {seconds} s for {what}")
