"""Films the chronicle's drawings."""

import subprocess

from chronicle.drawings import SCENES
from chronicle.ink import HEIGHT, WIDTH, Page, Sheet
from output import place

FRAMES_A_SECOND = 12
SECONDS = 9


def picture(page, draw, seconds):
    sheet = Sheet()
    draw(sheet, seconds)
    return page.develop(sheet, seconds)


def film(number, draw):
    command = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{WIDTH}x{HEIGHT}",
               "-r", str(FRAMES_A_SECOND), "-i", "-", "-pix_fmt", "yuv420p", "-c:v", "libvpx-vp9", "-crf", "48",
               "-b:v", "0", "-g", "999", "-cpu-used", "3", "-threads", "1", "-fflags", "+bitexact",
               place(f"Kronika/Videos/Scene{number}.webm")]
    page = Page(number)
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        for frame in range(SECONDS * FRAMES_A_SECOND):
            encoder.stdin.write(picture(page, draw, frame / FRAMES_A_SECOND).tobytes())
    if encoder.returncode:
        raise subprocess.CalledProcessError(encoder.returncode, command)


def make():
    for number, draw in enumerate(SCENES, 1):
        film(number, draw)
