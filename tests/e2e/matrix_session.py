"""zukcfg on the settings file of matrix_record, under its hostile name:
the run the matrix walk, the safety checks and the terminal's life take."""

import glob
import os
import shlex

import matrix_record
from pane_run import PaneRun


class HostileNameRun(PaneRun):
    """zukcfg on the settings file of matrix_record, under its hostile name,
    in cwd."""

    def __init__(self, term, zukcfg, cwd, env=None, name="zukcfg", **how):
        self.file = os.path.join(os.fsencode(cwd), matrix_record.NAME + b".CNF")
        with open(self.file, "wb") as f:
            f.write(matrix_record.record())
        with open(os.path.join(cwd, "name"), "wb") as f:
            f.write(matrix_record.NAME)
        self.stat_before = os.stat(self.file)
        super().__init__(term, shlex.quote(zukcfg) + ' "$(cat name)"', cwd, env, name, **how)

    def file_untouched(self):
        """The settings file as it was: same inode, time and bytes."""
        after = os.stat(self.file)
        with open(self.file, "rb") as f:
            same = f.read() == matrix_record.record()
        return same and (after.st_ino, after.st_mtime_ns) == (
            self.stat_before.st_ino, self.stat_before.st_mtime_ns)

    def leftovers(self):
        """Temporary files a save would have made."""
        return glob.glob(os.path.join(self.cwd, ".zukcfg-*.tmp"))
