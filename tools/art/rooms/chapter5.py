"""The tide lift, now and thirty years ago."""

from room import make_chapter
from rooms.lift import lift


def make():
    make_chapter("Chapter5", [lift(past=False), lift(past=True)])
