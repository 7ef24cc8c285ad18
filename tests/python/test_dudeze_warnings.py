"""Warnings reaching the warning callback of load and save options: a font
the renderer substitutes, 3-D formatting and chart types it does not draw,
each sent once per save with its kind and text; a callback answering ABORT
stops the save, which writes nothing. The callback is a .NET-made object
(the test library's recorder): Python objects are refused."""
import ctypes
import io
import os
import shutil
import tempfile
import unittest

import velmora_support
import _velmora_generic as probe
from velmora import dudeze

W = dudeze.warnings
export = dudeze.export
T = dudeze.ShapeType
_lib = velmora_support.standin().lib
_new_recorder = _lib.velmora_standin_warning_recorder
_new_recorder.restype = ctypes.c_void_p
_new_recorder.argtypes = [ctypes.c_int]
_records = _lib.velmora_standin_warning_records
_records.restype = ctypes.c_int
_records.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

PLAIN = "Velmora.Dudeze.Warnings.IWarningInfo"
NOT_IMPLEMENTED = "Velmora.Dudeze.Warnings.INotImplementedWarningInfo"
MISSING_FONT = "Velmora Missing Face"
FONT_TEXT = ("Font '%s' is not installed; it was substituted by '" % MISSING_FONT)
CHART_TEXT = "A chart of a type the renderer does not draw is shown as a labelled frame."
REPORTED = ("Font '", "3-D", "A chart", "Justified", "Vertical", "Text columns")


def recorder(abort_at=0):
    """A .NET warning callback that records what it receives and answers
    ABORT from its `abort_at`-th warning on (0: never)."""
    return probe.wrap_object(W.IWarningCallback, _new_recorder(abort_at))


def received(callback, with_records=False):
    """(WarningType, description) of each warning the recorder received, or
    (WarningType, record type, description)."""
    handle = probe.handle_of(callback)
    size = _records(handle, None, 0)
    assert size >= 0, "not a recorder"
    buffer = ctypes.create_string_buffer(size + 1)
    _records(handle, buffer, size + 1)
    lines = buffer.value.decode("utf-8").splitlines()
    fields = [line.split("\t", 2) for line in lines]
    if with_records:
        return [(int(kind), record, text) for kind, record, text in fields]
    return [(int(kind), text) for kind, _, text in fields]


class WarningsTest(velmora_support.DotNetAssertions, velmora_support.LiveHandlesTestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.deck = dudeze.Presentation()
        self.slide = self.deck.dudeze[0]

    def tearDown(self):
        del self.slide, self.deck
        shutil.rmtree(self.folder, ignore_errors=True)

    def text_in(self, font):
        shape = self.slide.shapes.add_auto_shape(T.RECTANGLE, 10, 10, 300, 100)
        shape.add_text_frame("Some words")
        shape.text_frame.paragraphs[0].portions[0].portion_format.latin_font = dudeze.FontData(font)

    def three_d(self):
        shape = self.slide.shapes.add_auto_shape(T.RECTANGLE, 10, 150, 100, 100)
        shape.three_d_format.contour_width = 2  # drawn: nothing to report

    def aligned(self, alignment):
        self.text_in("DejaVu Sans")
        self.slide.shapes[0].text_frame.paragraphs[0].paragraph_format.alignment = alignment

    def frame_format(self, name, value):
        self.text_in("DejaVu Sans")
        setattr(self.slide.shapes[0].text_frame.text_frame_format, name, value)

    def chart(self, chart_type):
        self.slide.shapes.add_chart(chart_type, 300, 200, 300, 250)

    def map_chart(self):
        self.chart(dudeze.charts.ChartType.MAP)  # drawn as a labelled frame, reported

    def saved_with(self, options, format_=export.SaveFormat.PDF):
        stream = io.BytesIO()
        self.deck.save(stream, format_, options)
        return stream.getvalue()

    def test_what_the_renderer_does_not_draw_is_reported(self):
        minor, major = int(W.WarningType.MINOR_FORMATTING_LOSS), int(W.WarningType.MAJOR_FORMATTING_LOSS)
        cases = [
            ("substituted font", lambda: self.text_in(MISSING_FONT), [(minor, PLAIN, FONT_TEXT)]),
            ("installed font", lambda: self.text_in("DejaVu Sans"), []),
            ("3-D contour", self.three_d, []),
            ("map chart", lambda: self.chart(dudeze.charts.ChartType.MAP), [(major, NOT_IMPLEMENTED, CHART_TEXT)]),
            ("radar chart", lambda: self.chart(dudeze.charts.ChartType.RADAR), []),
            ("justified text", lambda: self.aligned(dudeze.TextAlignment.JUSTIFY), []),
            ("distributed text", lambda: self.aligned(dudeze.TextAlignment.DISTRIBUTED), []),
            ("centred text", lambda: self.aligned(dudeze.TextAlignment.CENTER), []),
            ("vertical text", lambda: self.frame_format("text_vertical_type", dudeze.TextVerticalType.VERTICAL270),
             []),
            ("horizontal text", lambda: self.frame_format("text_vertical_type", dudeze.TextVerticalType.HORIZONTAL),
             []),
            ("text columns", lambda: self.frame_format("column_count", 2), []),
            ("one column", lambda: self.frame_format("column_count", 1), []),
            ("column chart", lambda: self.slide.shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN,
                                                                 0, 0, 200, 200), []),
        ]
        for name, build, expected in cases:
            with self.subTest(name):
                self.slide.shapes.clear()
                build()
                callback = recorder()
                options = export.PdfOptions()
                options.warning_callback = callback
                self.assertTrue(self.saved_with(options).startswith(b"%PDF-"))
                got = [w for w in received(callback, with_records=True) if w[2].startswith(REPORTED)]
                self.assertEqual(len(got), len(expected), got)
                for (kind, record, text), (want_kind, want_record, want_text) in zip(got, expected):
                    self.assertEqual((kind, record), (want_kind, want_record))
                    self.assertTrue(text.startswith(want_text), text)
                del callback, options

    def test_each_warning_once_a_save_and_again_the_next(self):
        self.text_in(MISSING_FONT)
        self.deck.dudeze.add_clone(self.slide)
        self.map_chart()
        callback = recorder()
        options = export.PdfOptions()
        options.warning_callback = callback
        self.saved_with(options)
        first = received(callback)
        texts = [text for _, text in first]
        self.assertEqual(len(texts), len(set(texts)))
        self.assertEqual(sum(t.startswith(FONT_TEXT) for t in texts), 1)
        self.assertIn(CHART_TEXT, texts)
        self.saved_with(options)
        self.assertEqual(received(callback), first + first)
        del callback, options

    def test_every_export_and_save_options_kind(self):
        self.map_chart()
        cases = [("PDF", export.PdfOptions(), export.SaveFormat.PDF),
                 ("TIFF", export.TiffOptions(), export.SaveFormat.TIFF),
                 ("HTML", export.HtmlOptions(), export.SaveFormat.HTML)]
        for name, options, format_ in cases:
            with self.subTest(name):
                callback = recorder()
                options.warning_callback = callback
                self.saved_with(options, format_)
                self.assertIn(CHART_TEXT, [text for _, text in received(callback)])
                del callback
        del options

    def test_no_callback_no_harm(self):
        self.map_chart()
        self.text_in(MISSING_FONT)
        for options in (None, export.PdfOptions()):
            with self.subTest(options=options):
                self.assertTrue(self.saved_with(options).startswith(b"%PDF-"))

    def test_abort_stops_the_save(self):
        self.map_chart()
        self.text_in(MISSING_FONT)
        path = os.path.join(self.folder, "aborted.pdf")
        callback = recorder(abort_at=1)
        options = export.PdfOptions()
        options.warning_callback = callback
        text = self.assertDotNetError("System.OperationCanceledException", self.deck.save, path,
                                      export.SaveFormat.PDF, options)
        self.assertIn("aborted by the warning callback", text)
        self.assertFalse(os.path.exists(path))
        self.assertEqual(len(received(callback)), 1)  # nothing is sent after the abort
        stream = io.BytesIO()
        self.assertDotNetError("System.OperationCanceledException", self.deck.save, stream,
                               export.SaveFormat.PDF, options)
        self.assertEqual(stream.getvalue(), b"")
        options.warning_callback = recorder(abort_at=0)
        self.assertTrue(self.saved_with(options).startswith(b"%PDF-"))
        del callback, options

    def test_loading_with_a_recorder(self):
        stream = io.BytesIO()
        self.deck.save(stream, export.SaveFormat.PPTX)
        options = dudeze.LoadOptions()
        callback = recorder(abort_at=1)
        options.warning_callback = callback
        loaded = dudeze.Presentation(io.BytesIO(stream.getvalue()), options)
        self.assertEqual(len(loaded.dudeze), 1)
        self.assertEqual(received(callback), [])  # the library's own documents read whole
        del loaded, callback, options

    def test_callback_and_record_from_python(self):
        info = velmora_support.standin().gen_new_object(b"Velmora.Dudeze.Warnings.IWarningInfo")
        info = probe.wrap_object(W.IWarningInfo, info)
        self.assertIsInstance(info.warning_type, int)
        for abort_at, answer in ((0, W.ReturnAction.CONTINUE), (1, W.ReturnAction.ABORT)):
            with self.subTest(abort_at=abort_at):
                callback = recorder(abort_at)
                self.assertEqual(callback.warning(info), int(answer))
                self.assertIs(type(callback.warning(info)), int)
                info.send_warning(callback)
                self.assertEqual(len(received(callback)), 3)
                self.assertDotNetError("System.ArgumentNullException", callback.warning, None)
                self.assertDotNetError("System.ArgumentNullException", info.send_warning, None)
                del callback
        plain = velmora_support.standin().gen_new_object(b"Velmora.Dudeze.Warnings.IWarningCallback")
        plain = probe.wrap_object(W.IWarningCallback, plain)
        self.assertEqual(plain.warning(info), int(W.ReturnAction.CONTINUE))
        del plain, info

    def test_options_hold_no_callback_until_one_is_set(self):
        kinds = [export.PdfOptions, export.TiffOptions, export.HtmlOptions, export.SVGOptions, export.PptxOptions,
                 dudeze.LoadOptions]
        for kind in kinds:
            with self.subTest(kind.__name__):
                options = kind()
                self.assertIsNone(options.warning_callback)
                other = "resource_loading_callback" if kind is dudeze.LoadOptions else "progress_callback"
                self.assertIsNone(getattr(options, other))  # none is made by reading either
                callback = recorder()
                options.warning_callback = callback
                self.assertIsInstance(options.warning_callback, W.IWarningCallback)
                self.assertEqual(options.warning_callback, callback)
                options.warning_callback = None
                self.assertIsNone(options.warning_callback)
                del options, callback

    def test_python_objects_are_refused(self):
        class Callback(object):
            def warning(self, info):
                return 1

        options = export.PdfOptions()
        with self.assertRaises(TypeError) as caught:
            options.warning_callback = Callback()
        self.assertEqual(str(caught.exception), "can't build IWarningCallback value from 'Callback'")
        self.assertIsNone(options.warning_callback)
        del options


if __name__ == "__main__":
    unittest.main()
