"""A small reader of GIF89a files for the tests: the blocks of the file
(screen size, loop count, each frame's delay and size) and the pixels of a
frame through its own LZW decoder."""
import struct


def _sub_blocks(data, at):
    """The bytes of the sub-blocks starting at `at`, and the offset after them."""
    chunks = []
    while True:
        size = data[at]
        at += 1
        if size == 0:
            return b"".join(chunks), at
        chunks.append(data[at:at + size])
        at += size


def _lzw(data, minimum, count):
    clear, end = 1 << minimum, (1 << minimum) + 1
    table = [bytes([i]) for i in range(clear)] + [b"", b""]
    width, bits, held, out, previous = minimum + 1, 0, 0, bytearray(), None
    for byte in data:
        held |= byte << bits
        bits += 8
        while bits >= width:
            code, held, bits = held & ((1 << width) - 1), held >> width, bits - width
            if code == clear:
                table, width, previous = table[:end + 1], minimum + 1, None
                continue
            if code == end:
                return bytes(out[:count])
            if code < len(table):
                entry = table[code]
                if previous is not None:
                    table.append(previous + entry[:1])
            else:
                entry = previous + previous[:1]
                table.append(entry)
            out += entry
            previous = entry
            if len(table) == 1 << width and width < 12:
                width += 1
    return bytes(out[:count])


def read_gif(data):
    """{"size": (w, h), "loop": repeat count or None, "frames": [{"delay": cs, "size": (w, h),
    "pixels": function giving the frame's rows of (r, g, b)}]}."""
    assert data[:6] == b"GIF89a", data[:6]
    width, height, flags = struct.unpack("<HHB", data[6:11])
    at = 13
    global_table = None
    if flags & 0x80:
        length = 3 << ((flags & 7) + 1)
        global_table, at = data[at:at + length], at + length
    result = {"size": (width, height), "loop": None, "frames": []}
    delay = None
    while True:
        kind = data[at]
        at += 1
        if kind == 0x3B:
            return result
        if kind == 0x21:
            label = data[at]
            body, at = _sub_blocks(data, at + 1)
            if label == 0xF9:
                delay = struct.unpack("<H", body[1:3])[0]
            elif label == 0xFF and body.startswith(b"NETSCAPE2.0"):
                result["loop"] = struct.unpack("<H", body[12:14])[0]
            continue
        assert kind == 0x2C, hex(kind)
        _, _, w, h, image_flags = struct.unpack("<HHHHB", data[at:at + 9])
        at += 9
        table = global_table
        if image_flags & 0x80:
            length = 3 << ((image_flags & 7) + 1)
            table, at = data[at:at + length], at + length
        minimum = data[at]
        body, at = _sub_blocks(data, at + 1)

        def pixels(body=body, minimum=minimum, table=table, w=w, h=h):
            indices = _lzw(body, minimum, w * h)
            return [[tuple(table[3 * i:3 * i + 3]) for i in indices[y * w:(y + 1) * w]] for y in range(h)]

        result["frames"].append({"delay": delay, "size": (w, h), "pixels": pixels})
        delay = None
