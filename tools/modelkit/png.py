"""PNG writing with the standard library only (8-bit RGB or RGBA, Paeth-filtered rows)."""

import struct
import zlib


def _chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)


def _paeth_row(row, prev, bpp):
    out = bytearray(len(row))
    for i in range(len(row)):
        a = row[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        p = a + b - c
        pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
        if pa <= pb and pa <= pc:
            pred = a
        elif pb <= pc:
            pred = b
        else:
            pred = c
        out[i] = (row[i] - pred) & 0xFF
    return out


def encode_png(width, height, pixels, channels=3):
    """pixels: bytes of width*height*channels, the top row first."""
    stride = width * channels
    if len(pixels) != stride * height:
        raise ValueError("pixel buffer does not match the image size")
    raw = bytearray()
    prev = bytes(stride)
    for y in range(height):
        row = pixels[y * stride:(y + 1) * stride]
        raw.append(4)
        raw += _paeth_row(row, prev, channels)
        prev = row
    colour_type = 2 if channels == 3 else 6
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _chunk(b"IEND", b""))


class Image:
    """An RGB(A) picture addressed with (u, v) in 0..1, v = 0 at the bottom as texture coordinates are."""

    def __init__(self, width, height, channels=3):
        self.width, self.height, self.channels = width, height, channels
        self.data = bytearray(width * height * channels)

    def set(self, x, y_from_bottom, colour):
        y = self.height - 1 - y_from_bottom
        i = (y * self.width + x) * self.channels
        for k in range(self.channels):
            c = colour[k] if k < len(colour) else 255
            self.data[i + k] = max(0, min(255, int(round(c))))

    def fill(self, function):
        """function(x, y_from_bottom) -> colour, for every pixel."""
        for y in range(self.height):
            for x in range(self.width):
                self.set(x, y, function(x, y))

    def png(self):
        return encode_png(self.width, self.height, bytes(self.data), self.channels)
