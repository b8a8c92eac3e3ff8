#!/usr/bin/python3
"""Starts the screen reader for a test, as its own program would, but for two things:
it never looks for (or ends) other readers of the same user, so that it can run
beside a person's own reader and other tests' readers, and it reads its settings
from the folder it is given.

    reader_launcher.py PREFS_DIR

The reader is ended by its process id (SIGTERM), by whoever started it.
"""
import os
import sys

sys.prefix = "/usr"


def main():
    prefs = sys.argv[1]
    sys.argv = ["orca"]
    from orca import debug
    from orca import orca

    # READER_DEBUG_FILE: where the reader writes what it does, for a failing test.
    if os.environ.get("READER_DEBUG_FILE"):
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(os.environ["READER_DEBUG_FILE"], "w")

    manager = orca.getSettingsManager()
    if not manager:
        print("reader_launcher: the reader's settings manager did not start", file=sys.stderr)
        return 1
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
