"""Small readers of exported images for the tests: GIF89a blocks (screen
size, loop count, each frame's delay and size) with a frame's pixels through
its own LZW decoder, and how far an image strays from a slide's thumbnail;
the sample presentation the export tests write."""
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


def sample_deck():
    """A presentation of three slides: a rectangle with text, an ellipse, and a hidden empty slide."""
    from velmora import dudeze
    deck = dudeze.Presentation()
    first = deck.dudeze[0]
    first.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 60, 60, 300, 200).add_text_frame("First")
    deck.dudeze.add_empty_slide(first.layout_slide).shapes.add_auto_shape(dudeze.ShapeType.ELLIPSE, 100, 100, 400, 300)
    deck.dudeze.add_empty_slide(first.layout_slide).hidden = True
    return deck


def stray_share(thumbnail, pixel, width, height, step, tolerance=40):
    """The share of pixels sampled every `step` whose (r, g, b) from `pixel(x, y)`
    differs from the `thumbnail` bitmap's by more than `tolerance` in a channel."""
    differing = samples = 0
    for y in range(step // 3, height, step):
        for x in range(step // 3, width, step):
            argb = thumbnail.get_pixel(x, y).to_argb() & 0xFFFFFFFF
            want = (argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF)
            samples += 1
            differing += max(abs(a - b) for a, b in zip(want, pixel(x, y))) > tolerance
    return differing / samples
