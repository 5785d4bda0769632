"""The observatory, now and thirty years ago."""

from room import make_chapter
from rooms.observatory import observatory


def make():
    make_chapter("Chapter1", [observatory(past=False), observatory(past=True)])
