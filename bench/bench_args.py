"""Command-line options shared by the benchmark scripts."""
import sys


def arg(name, default):
    """The word after `name` on the command line, or `default`."""
    if name in sys.argv:
        i = sys.argv.index(name)
        if i + 1 < len(sys.argv):
            return sys.argv[i + 1]
    return default
