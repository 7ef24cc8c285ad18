"""Small PDF documents written by hand, for the suites that read PDF."""


def pdf_document(*sizes):
    """A PDF document of empty pages of the given (width, height) in points."""
    kids = " ".join("%d 0 R" % (3 + i) for i in range(len(sizes)))
    bodies = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [%s] /Count %d >>" % (kids, len(sizes))]
    bodies += ["<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %g %g] >>" % size for size in sizes]
    out, offsets = b"%PDF-1.4\n", []
    for number, body in enumerate(bodies, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n%s\nendobj\n" % (number, body.encode())
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(bodies) + 1)
    out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    return out + b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(bodies) + 1, xref)


def pdf_objects(bodies):
    """A PDF document of the given objects (object 1 the catalog); a body is
    a dictionary's text, or (dictionary text, stream bytes) for a stream."""
    out, offsets = b"%PDF-1.4\n", []
    for number, body in enumerate(bodies, 1):
        offsets.append(len(out))
        if isinstance(body, tuple):
            head, data = body
            text = b"<< %s /Length %d >>\nstream\n" % (head.encode(), len(data)) + data + b"\nendstream"
        else:
            text = body.encode()
        out += b"%d 0 obj\n%s\nendobj\n" % (number, text)
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(bodies) + 1)
    out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    return out + b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(bodies) + 1, xref)


def pdf_page(content, xobjects=(), extra=()):
    """A one-page document drawing `content` (bytes, deflated), whose
    resources name the XObjects given as (name, dictionary text, stream
    bytes) objects 5 onwards, followed by the `extra` objects."""
    import zlib
    names = " ".join("/%s %d 0 R" % (name, 5 + i) for i, (name, _, _) in enumerate(xobjects))
    bodies = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 4 0 R"
              " /Resources << /XObject << %s >> >> >>" % names,
              ("/Filter /FlateDecode", zlib.compress(content, 9))]
    bodies += [(head, data) for _, head, data in xobjects]
    return pdf_objects(bodies + list(extra))


def pdf_forms(wide, deep):
    """Form XObjects `deep` levels deep, each drawing the next `wide` times."""
    forms = []
    for level in range(deep):
        last = level == deep - 1
        resources = "" if last else " /Resources << /XObject << /F %d 0 R >> >>" % (6 + level)
        forms.append(("F", "/Type /XObject /Subtype /Form /BBox [0 0 10 10]" + resources,
                      b"0 0 1 1 re f" if last else b"/F Do " * wide))
    content = b"/F Do " * wide
    # only the first form is named by the page; the others follow it
    page = pdf_page(content, forms[:1], [(head, data) for _, head, data in forms[1:]])
    return page


def pdf_image(width, height, times=1):
    """A page drawing an image XObject of width x height `times` times."""
    image = ("I", "/Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceGray"
             " /BitsPerComponent 8 /Filter /FlateDecode" % (width, height), __import__("zlib").compress(b"\0" * 64))
    return pdf_page(b"q 10 0 0 10 0 0 cm /I Do Q " * times, [image])


def pdf_patterns(content, patterns):
    """A one-page document (100 x 100 points) drawing `content`, whose
    resources name the tiling patterns given as (name, step, cell content,
    names of the patterns the cell draws with) objects 5 onwards."""
    import zlib
    number = {name: 5 + i for i, (name, _, _, _) in enumerate(patterns)}
    def named(names):
        return "/Pattern << %s >>" % " ".join("/%s %d 0 R" % (n, number[n]) for n in names)
    bodies = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] /Contents 4 0 R /Resources << %s >> >>"
              % named(number), ("/Filter /FlateDecode", zlib.compress(content, 9))]
    bodies += [("/Type /Pattern /PatternType 1 /PaintType 1 /TilingType 1 /BBox [0 0 %g %g] /XStep %g /YStep %g"
                " /Resources << %s >>" % (step, step, step, step, named(uses)), cell)
               for _, step, cell, uses in patterns]
    return pdf_objects(bodies)
