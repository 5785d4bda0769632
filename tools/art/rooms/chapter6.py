"""The lighthouse, now and on the night of the storm thirty years ago."""

from room import make_chapter
from rooms.lighthouse import lighthouse


def make():
    make_chapter("Chapter6", [lighthouse(past=False), lighthouse(past=True)])
