"""What the PPTX shape and text suites share: a deck saved as PPTX bytes and
loaded back, a slide's picture as PNG bytes, and numbers never set (NaN)
made comparable."""
import io

from pptx_graphics_support import picture, saved as saved_stream
from velmora import dudeze

__all__ = ["loaded", "picture", "plain", "saved"]


def saved(deck):
    return saved_stream(deck).getvalue()


def loaded(data):
    return dudeze.Presentation(io.BytesIO(data))


def plain(value):
    """NaN (a number never set) as a comparable value, in tuples and lists too."""
    if isinstance(value, float) and value != value:
        return "unset"
    if isinstance(value, (tuple, list)):
        return type(value)(plain(v) for v in value)
    return value
