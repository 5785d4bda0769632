"""The walled garden, now and thirty years ago."""

from room import make_chapter
from rooms.garden import garden


def make():
    make_chapter("Chapter2", [garden(past=False), garden(past=True)])
