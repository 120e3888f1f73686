#!/bin/sh
# Renders the application icon data/icons/zarno.svg into the PNG sizes the program carries, and
# data/icons/zarno.ico (the Windows executable icon) from six of them. The results are committed;
# run this again only after changing the SVG. Needs rsvg-convert (Debian: librsvg2-bin) and python3.
set -eu

icons="$(dirname "$0")/../data/icons"
for size in 16 24 32 48 64 96 128 256; do
    rsvg-convert --width "$size" --height "$size" "$icons/zarno.svg" --output "$icons/favicon-${size}x${size}.png"
done

# An ICO file may hold PNG images as they are: a 6-byte header, one 16-byte entry per image, the images.
python3 - "$icons" <<'PYTHON'
import struct, sys
icons = sys.argv[1]
sizes = [16, 24, 32, 48, 64, 256]
images = [open(f"{icons}/favicon-{s}x{s}.png", "rb").read() for s in sizes]
offset = 6 + 16 * len(images)
out = struct.pack("<HHH", 0, 1, len(images))
for size, image in zip(sizes, images):
    out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
    offset += len(image)
with open(f"{icons}/zarno.ico", "wb") as f:
    f.write(out + b"".join(images))
PYTHON
