"""Reading the browser's PNG screenshots without outside libraries: pixels and how many colours."""
import struct
import zlib


def read_png(data):
    """(width, height, channels, rows): 8-bit RGB or RGBA, as Chromium writes its screenshots."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "only 8-bit RGB(A) screenshots are read"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def colour_count(data, step=4, box=None):
    """Distinct colours (to 4 bits a channel) over a grid of pixels, inside `box` (x0, y0, x1, y1)."""
    width, height, channels, rows = read_png(data)
    x0, y0, x1, y1 = box or (0, 0, width, height)
    seen = set()
    for y in range(y0, min(y1, height), step):
        row = rows[y]
        for x in range(x0, min(x1, width), step):
            i = x * channels
            seen.add((row[i] >> 4, row[i + 1] >> 4, row[i + 2] >> 4))
    return len(seen)


def mean_difference(a, b, step=4):
    """The mean absolute difference of two same-sized screenshots' channels (0-255), over a grid."""
    wa, ha, ca, rows_a = read_png(a)
    wb, hb, cb, rows_b = read_png(b)
    assert (wa, ha) == (wb, hb), "screenshots of different sizes"
    total = count = 0
    for y in range(0, ha, step):
        ra, rb = rows_a[y], rows_b[y]
        for x in range(0, wa, step):
            for k in range(3):
                total += abs(ra[x * ca + k] - rb[x * cb + k])
                count += 1
    return total / max(count, 1)
