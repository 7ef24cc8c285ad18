"""Image files made by hand for the image suites: metafiles, icons, and a
small PNG reader that checks what the stand-in writes without its code."""
import os
import shutil
import struct
import tempfile
import zlib


def emf_bytes(bounds=(0, 0, 199, 99), device=(1920, 1080), millimeters=(508, 286)):
    """An EMF file: its header record and the end-of-file record."""
    eof = struct.pack("<5I", 14, 20, 0, 16, 20)
    size = 88 + len(eof)
    header = struct.pack("<2I4i4i4s3I2H3I2i2i", 1, 88, *bounds, 0, 0, 5292, 2646, b" EMF", 0x10000, size, 2, 1,
                         0, 0, 0, 0, *device, *millimeters)
    return header + eof


def placeable_wmf_bytes(bbox=(0, 0, 1000, 500), inch=1000):
    """A placeable WMF file: its placeable header, the WMF header and the
    end-of-file record."""
    words = list(struct.unpack("<10H", struct.pack("<IH4hHI", 0x9AC6CDD7, 0, *bbox, inch, 0)))
    checksum = 0
    for w in words:
        checksum ^= w
    placeable = struct.pack("<IH4hHIH", 0x9AC6CDD7, 0, *bbox, inch, 0, checksum)
    eof = struct.pack("<IH", 3, 0)
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, (18 + len(eof)) // 2, 0, 3, 0)
    return placeable + header + eof


def emr(kind, *fields, payload=b""):
    """One EMF record: its type, its 32-bit fields (ints, or bytes as they
    are) and a payload."""
    body = b"".join(struct.pack("<i", f) if isinstance(f, int) else f for f in fields) + payload
    body += b"\0" * (-len(body) % 4)
    return struct.pack("<2I", kind, 8 + len(body)) + body


def emf_file(records, size=(100, 50), handles=8):
    """An EMF file of `records` (emr() bytes) whose frame is `size` pixels of
    a 96-dpi reference device (logical units are its pixels until the
    records map them)."""
    width, height = size
    device, millimeters = (1920, 1080), (508, 286)  # 3.7795 pixels a millimetre: 96 dpi
    frame = (0, 0, round(width * 2540 / 96), round(height * 2540 / 96))
    eof = emr(14, 0, 16, 20)
    body = b"".join(records) + eof
    header = struct.pack("<2I4i4i4s3I2H3I2i2i", 1, 88, 0, 0, width - 1, height - 1, *frame, b" EMF", 0x10000,
                         88 + len(body), len(records) + 2, handles, 0, 0, 0, 0, *device, *millimeters)
    return header + body


def emf_plus(*records):
    """An EMF comment carrying EMF+ records (each: type, flags, data)."""
    data = b"".join(struct.pack("<2H2I", 0x4000 | kind, flags, 12 + len(body) + -len(body) % 4, len(body)) + body +
                    b"\0" * (-len(body) % 4) for kind, flags, body in records)
    return emr(70, 4 + len(data), b"EMF+", payload=data)


def wmr(function, *words, payload=b""):
    """One WMF record: its function and its 16-bit parameters."""
    body = struct.pack("<%dh" % len(words), *words) + payload
    body += b"\0" * (len(body) % 2)
    return struct.pack("<IH", 3 + len(body) // 2, function) + body


def wmf_file(records, bbox=(0, 0, 1000, 500), inch=1000, objects=8):
    """A placeable WMF file of `records` (wmr() bytes)."""
    words = list(struct.unpack("<10H", struct.pack("<IH4hHI", 0x9AC6CDD7, 0, *bbox, inch, 0)))
    checksum = 0
    for w in words:
        checksum ^= w
    placeable = struct.pack("<IH4hHIH", 0x9AC6CDD7, 0, *bbox, inch, 0, checksum)
    body = b"".join(records) + struct.pack("<IH", 3, 0)
    header = struct.pack("<HHHIHIH", 1, 9, 0x300, (18 + len(body)) // 2, objects, 64, 0)
    return placeable + header + body


def png_bytes(width, height, pixels):
    """An RGBA PNG file written here (pixels: rows of (r, g, b, a))."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">2I5B", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_filtered(rows, bpp):
    """Rows of bytes, each led by its filter type: none, sub, up, average
    and Paeth in turn."""
    out, previous = bytearray(), bytes(len(rows[0]) if rows else 0)
    for y, row in enumerate(rows):
        kind = y % 5
        out.append(kind)
        for i, value in enumerate(row):
            a = row[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                guess = a if pa <= pb and pa <= pc else b if pb <= pc else c
            else:
                guess = (0, a, b, (a + b) // 2)[kind]
            out.append((value - guess) & 0xFF)
        previous = row
    return bytes(out)


ADAM7 = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2))


def png_file(width, height, depth, colour, samples, chunks=(), interlaced=False, pieces=1):
    """A PNG file written here: `samples` rows of sample values (depth bits
    each: packed below 8, two bytes at 16), every filter used in turn,
    `chunks` ((kind, data)) before the image data, split into `pieces` IDAT
    chunks; Adam7-interlaced when asked."""
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    bpp = max(1, channels * depth // 8)

    def packed(row):
        if depth == 16:
            return b"".join(struct.pack(">H", v) for v in row)
        if depth == 8:
            return bytes(row)
        out, per = bytearray(), 8 // depth
        for i in range(0, len(row), per):
            byte = 0
            for k in range(per):
                byte |= (row[i + k] if i + k < len(row) else 0) << (8 - depth * (k + 1))
            out.append(byte)
        return bytes(out)

    if interlaced:
        raw = b""
        for x0, y0, dx, dy in ADAM7:
            if x0 < width and y0 < height:
                raw += png_filtered([packed([v for x in range(x0, width, dx) for v in samples[y][x * channels:(x + 1) * channels]])
                                     for y in range(y0, height, dy)], bpp)
    else:
        raw = png_filtered([packed(row) for row in samples], bpp)
    data = zlib.compress(raw, 9)
    step = -(-len(data) // pieces)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">2I5B", width, height, depth, colour, 0, 0,
                                                                     1 if interlaced else 0))
            + b"".join(png_chunk(kind, body) for kind, body in chunks)
            + b"".join(png_chunk(b"IDAT", data[i:i + step]) for i in range(0, len(data), step))
            + png_chunk(b"IEND", b""))


def png_idat(data):
    """The IDAT chunks' data of a PNG file, concatenated."""
    pos, idat = 8, b""
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    return idat


def read_png(data):
    """(width, height, rows of (r, g, b, a)) of an 8-bit RGB or RGBA PNG,
    every filter undone; AssertionError for anything else."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG signature"
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert zlib.crc32(kind + body) & 0xFFFFFFFF == crc, "bad CRC in %r" % kind
        if kind == b"IHDR":
            header = struct.unpack(">2I5B", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x * channels:(x + 1) * channels]) + ((255,) if channels == 3 else ())
                     for x in range(width)])
        previous = line
    return width, height, rows


def rgb_rows(png):
    """Rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    return [[tuple(px[:3]) for px in row] for row in read_png(png)[2]]


def gif_bytes(width, height, palette, frames, transparent=None):
    """A GIF file of frames (rows of indices into a palette of four (r, g, b)
    colours), each frame covering the screen. Its LZW data sends a clear code
    before every pixel, so that every code is three bits wide."""
    out = b"GIF89a" + struct.pack("<2H3B", width, height, 0xF1, 0, 0)
    out += b"".join(bytes(c) for c in palette)
    for frame in frames:
        flags = 1 if transparent is not None else 0
        out += b"\x21\xf9\x04" + struct.pack("<BHB", flags, 0, transparent or 0) + b"\0"
        out += b"\x2c" + struct.pack("<4HB", 0, 0, width, height, 0)
        codes = [c for row in frame for index in row for c in (4, index)] + [5]
        bits = value = 0
        data = bytearray()
        for code in codes:
            value |= code << bits
            bits += 3
            while bits >= 8:
                data.append(value & 0xFF)
                value >>= 8
                bits -= 8
        if bits:
            data.append(value)
        out += b"\x02" + b"".join(bytes([len(data[i:i + 255])]) + bytes(data[i:i + 255])
                                  for i in range(0, len(data), 255)) + b"\0"
    return out + b"\x3b"


def bmp_dib(width, height, pixels):
    """A 32-bit icon DIB (BITMAPINFOHEADER, doubled height, rows bottom-up, AND mask)."""
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = b"".join(bytes(c for r, g, b, a in row for c in (b, g, r, a)) for row in reversed(pixels))
    mask = b"\0" * (((width + 31) // 32 * 4) * height)
    return header + rows + mask


def ico_bytes(entries):
    """An ICO file of (width, height, data) entries (data: a PNG or a DIB)."""
    out = struct.pack("<3H", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for width, height, data in entries:
        out += struct.pack("<4B2H2I", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in entries)


class TempFiles(object):
    """A folder of files for one suite: `path(name, data)` writes one."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="velmora-images-")

    def path(self, name, data=None):
        full = os.path.join(self.folder, name)
        if data is not None:
            with open(full, "wb") as f:
                f.write(data)
        return full

    def close(self):
        shutil.rmtree(self.folder, ignore_errors=True)
