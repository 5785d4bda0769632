"""The landing and the lodge behind its door."""

from room import make_chapter
from rooms.landing import landing
from rooms.lodge import lodge


def make():
    make_chapter("Chapter0", [landing(), lodge()])
