"""A test's failures, gathered as it goes and printed at its end, with the
exit status and whether its scratch folders are kept; what is checked is the
test's.
"""

import contextlib
import shutil

from support.waiting import Failure


class Verdict:
    def __init__(self, as_they_come=False):
        self.failures = []
        # A long test says each failure as it finds it, beside its progress.
        self.as_they_come = as_they_come

    def fail(self, problem):
        self.failures.append(str(problem))
        if self.as_they_come:
            print("FAILED:", problem, flush=True)

    @contextlib.contextmanager
    def watching(self, session, label=None, errors=(Failure,)):
        """Runs the block in the session: an error of those kinds in it
        fails the test (under the label, if given), and the session ends
        after it, whatever it left behind failing the test too."""
        try:
            yield session
        except errors as error:
            self.fail(f"{label}: {error}" if label else error)
        finally:
            left = session.end()
            if left:
                self.fail(left)

    def finish(self, *folders, keep=False):
        """Prints the failures; keeps the folders, with the logs, when there
        are any or when asked. The exit status."""
        if not self.as_they_come:
            for failure in self.failures:
                print("FAILED:", failure)
        for folder in folders:
            if self.failures or keep:
                print(f"The logs are in {folder}")
            else:
                shutil.rmtree(folder, ignore_errors=True)
        return 1 if self.failures else 0
