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
