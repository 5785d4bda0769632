"""The workshop, now and thirty years ago."""

from room import make_chapter
from rooms.workshop import workshop


def make():
    make_chapter("Chapter3", [workshop(past=False), workshop(past=True)])
