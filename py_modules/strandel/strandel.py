"""velmora.strandel: in-memory byte streams that velmora hands to .NET
wherever a .NET Stream is expected."""

import operator

__all__ = ["BufferStream"]


class BufferStream(object):
    """A seekable, readable and writable binary stream over a byte buffer
    that it owns (a copy of `data`).

    It offers what .NET uses of a Python file object (readinto, write, seek,
    tell, flush, close, readable, writable, seekable and closed) and the
    usual read, readline, truncate and getvalue."""

    def __init__(self, data=b""):
        self._buffer = bytearray(data)
        self._position = 0
        self._closed = False

    # -- state

    @property
    def closed(self):
        return self._closed

    def _check_open(self):
        if self._closed:
            raise ValueError("I/O operation on closed stream")

    def readable(self):
        self._check_open()
        return True

    def writable(self):
        self._check_open()
        return True

    def seekable(self):
        self._check_open()
        return True

    def flush(self):
        self._check_open()

    def close(self):
        self._closed = True

    def __enter__(self):
        self._check_open()
        return self

    def __exit__(self, *exc_info):
        self.close()

    def getvalue(self):
        """The whole buffer as bytes, wherever the position is."""
        self._check_open()
        return bytes(self._buffer)

    # -- position

    def tell(self):
        self._check_open()
        return self._position

    def seek(self, offset, whence=0):
        self._check_open()
        offset = _index(offset)
        if whence == 0:
            if offset < 0:
                raise ValueError("negative seek value %d" % offset)
            position = offset
        elif whence == 1:
            position = max(0, self._position + offset)
        elif whence == 2:
            position = max(0, len(self._buffer) + offset)
        else:
            raise ValueError("invalid whence (%r, should be 0, 1 or 2)" % (whence,))
        self._position = position
        return position

    def truncate(self, size=None):
        self._check_open()
        size = self._position if size is None else _index(size)
        if size < 0:
            raise ValueError("negative size value %d" % size)
        del self._buffer[size:]
        return size

    # -- reading

    def readinto(self, target):
        self._check_open()
        with memoryview(target) as view, view.cast("B") as flat:
            data = self._buffer[self._position:self._position + len(flat)]
            flat[:len(data)] = data
        self._position += len(data)
        return len(data)

    def read(self, size=-1):
        self._check_open()
        size = -1 if size is None else _index(size)
        end = len(self._buffer) if size < 0 else self._position + size
        data = bytes(self._buffer[self._position:end])
        self._position += len(data)
        return data

    def readline(self, size=-1):
        self._check_open()
        size = -1 if size is None else _index(size)
        end = self._buffer.find(b"\n", self._position)
        end = len(self._buffer) if end < 0 else end + 1
        if size >= 0:
            end = min(end, self._position + size)
        data = bytes(self._buffer[self._position:end])
        self._position += len(data)
        return data

    def __iter__(self):
        self._check_open()
        return self

    def __next__(self):
        line = self.readline()
        if not line:
            raise StopIteration
        return line

    # -- writing

    def write(self, data):
        self._check_open()
        with memoryview(data) as view:
            data = view.tobytes()
        if self._position > len(self._buffer):
            self._buffer.extend(bytes(self._position - len(self._buffer)))
        self._buffer[self._position:self._position + len(data)] = data
        self._position += len(data)
        return len(data)


_index = operator.index
