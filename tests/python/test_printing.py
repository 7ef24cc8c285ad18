"""velmora.mirotal.printing against the stand-in's printer: printer and page
settings keep what is set and compute their geometry, the printer's paper
sizes, sources and resolutions, PrinterUnitConvert against a Python
reference, and print jobs whose events, pages and preview images follow
.NET's print loop."""
import ctypes
import decimal
import itertools
import unittest

import velmora_support as support
from paint_support import handle_of
from velmora.mirotal import Point, Rectangle, Size, printing as P

PRINTER = "Velmora Stand-in Printer"
BLUE = 0xFF0000FF
# Units per hundredth of an inch (PrinterUnit.DISPLAY).
PER_DISPLAY = {P.PrinterUnit.DISPLAY: 1.0, P.PrinterUnit.THOUSANDTHS_OF_AN_INCH: 10.0,
               P.PrinterUnit.HUNDREDTHS_OF_A_MILLIMETER: 25.4, P.PrinterUnit.TENTHS_OF_A_MILLIMETER: 2.54}


def controls():
    lib = support.standin().lib
    set_handlers = lib.velmora_standin_printing_set_handlers
    set_handlers.restype, set_handlers.argtypes = (ctypes.c_int, [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                                ctypes.c_uint])
    printed = lib.velmora_standin_printing_printed_pages
    printed.restype, printed.argtypes = ctypes.c_longlong, []
    return set_handlers, printed


def rect(r):
    return (r.x, r.y, r.width, r.height)


class PrintingTestCase(support.LiveHandlesTestCase, support.DotNetAssertions):
    """Leaves the stand-in's live handles as it found them."""


class PrinterSettingsTest(PrintingTestCase):

    def test_defaults_of_the_installed_printer(self):
        settings = P.PrinterSettings()
        expected = [("printer_name", PRINTER), ("is_valid", True), ("is_default_printer", True),
                    ("copies", 1), ("collate", False), ("duplex", P.Duplex.DEFAULT), ("from_page", 0),
                    ("to_page", 0), ("minimum_page", 0), ("maximum_page", 9999),
                    ("print_range", P.PrintRange.ALL_PAGES), ("print_to_file", False), ("print_file_name", ""),
                    ("can_duplex", True), ("supports_color", True), ("is_plotter", False),
                    ("landscape_angle", 90), ("maximum_copies", 999)]
        for name, value in expected:
            with self.subTest(name=name):
                self.assertEqual(getattr(settings, name), value)
                kind = bool if isinstance(value, bool) else str if isinstance(value, str) else int
                self.assertIs(type(getattr(settings, name)), kind)  # enumerations read as plain ints

    def test_round_trips(self):
        settings = P.PrinterSettings()
        cases = [("copies", 7), ("copies", 0), ("collate", True), ("duplex", P.Duplex.VERTICAL),
                 ("from_page", 2), ("to_page", 5), ("minimum_page", 1), ("maximum_page", 20),
                 ("print_range", P.PrintRange.SOME_PAGES), ("print_range", P.PrintRange.CURRENT_PAGE),
                 ("print_to_file", True), ("print_file_name", "out.prn"), ("printer_name", PRINTER)]
        for name, value in cases:
            with self.subTest(name=name, value=value):
                setattr(settings, name, value)
                self.assertEqual(getattr(settings, name), value)
        clone = settings.clone()
        self.assertIsInstance(clone, P.PrinterSettings)
        self.assertEqual((clone.copies, clone.print_file_name), (0, "out.prn"))

    def test_refusals(self):
        settings = P.PrinterSettings()
        for name in ("copies", "from_page", "to_page", "minimum_page", "maximum_page"):
            with self.subTest(name=name):
                self.assertDotNetError("System.ArgumentException", setattr, settings, name, -1)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", setattr, settings, "duplex", 5)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException",
                               setattr, settings, "print_range", 3)
        with self.assertRaises(OverflowError):
            settings.copies = 70000
        with self.assertRaises(TypeError):
            settings.collate = 1
        self.assertEqual((settings.copies, settings.duplex, settings.collate), (1, -1, False))

    def test_a_printer_that_is_not_installed(self):
        settings = P.PrinterSettings()
        settings.printer_name = "Nowhere"
        self.assertEqual((settings.printer_name, settings.is_valid, settings.is_default_printer),
                         ("Nowhere", False, False))
        self.assertEqual(settings.copies, 1)  # what is only kept still reads
        for name in ("can_duplex", "supports_color", "paper_sizes", "paper_sources", "printer_resolutions"):
            with self.subTest(name=name):
                self.assertDotNetError("System.Drawing.Printing.InvalidPrinterException", getattr, settings, name)
        settings.printer_name = None  # the default printer again
        self.assertEqual((settings.printer_name, settings.is_valid), (PRINTER, True))

    def test_measurement_graphics_and_direct_printing(self):
        settings = P.PrinterSettings()
        from velmora.mirotal import Graphics
        for args in ((), (True,), (P.PageSettings(),), (P.PageSettings(), False)):
            with self.subTest(args=args):
                self.assertIsInstance(settings.create_measurement_graphics(*args), Graphics)
        self.assertIs(settings.is_direct_printing_supported(None), False)

    def test_default_page_settings_belong_to_the_printer(self):
        settings = P.PrinterSettings()
        settings.copies = 4
        page = settings.default_page_settings
        self.assertEqual(page.printer_settings, settings)
        self.assertEqual(page.printer_settings.copies, 4)


class PaperTest(PrintingTestCase):
    """What the stand-in printer takes: names, kinds and sizes in hundredths
    of an inch."""

    SIZES = [("Letter", P.PaperKind.LETTER, 850, 1100), ("Legal", P.PaperKind.LEGAL, 850, 1400),
             ("Executive", P.PaperKind.EXECUTIVE, 725, 1050), ("A4", P.PaperKind.A4, 827, 1169),
             ("A3", P.PaperKind.A3, 1169, 1654), ("A5", P.PaperKind.A5, 583, 827)]
    SOURCES = [("Automatically Select", P.PaperSourceKind.AUTOMATIC_FEED), ("Tray 1", P.PaperSourceKind.UPPER),
               ("Manual Feed", P.PaperSourceKind.MANUAL_FEED)]
    RESOLUTIONS = [(P.PrinterResolutionKind.HIGH, 600), (P.PrinterResolutionKind.MEDIUM, 300),
                   (P.PrinterResolutionKind.LOW, 150), (P.PrinterResolutionKind.DRAFT, 75)]

    def test_paper_sizes(self):
        sizes = P.PrinterSettings().paper_sizes
        self.assertIsInstance(sizes, P.PrinterSettings.PaperSizeCollection)
        self.assertEqual(len(sizes), len(self.SIZES))
        self.assertEqual([(s.paper_name, s.kind, s.width, s.height) for s in sizes], self.SIZES)
        self.assertEqual([s.raw_kind for s in sizes[::2]], [k for _, k, _, _ in self.SIZES[::2]])
        self.assertEqual(sizes[-1].paper_name, "A5")

    def test_paper_sources_and_resolutions(self):
        settings = P.PrinterSettings()
        self.assertEqual([(s.source_name, s.kind) for s in settings.paper_sources], self.SOURCES)
        self.assertEqual([(r.kind, r.x, r.y) for r in settings.printer_resolutions],
                         [(k, x, x) for k, x in self.RESOLUTIONS])

    def test_a_paper_size_changes_while_custom(self):
        card = P.PaperSize("Card", 400, 300)
        self.assertEqual((card.kind, card.raw_kind, card.paper_name), (P.PaperKind.CUSTOM, 0, "Card"))
        card.width = 500
        card.raw_kind = P.PaperKind.A4
        self.assertEqual((card.kind, card.width), (P.PaperKind.A4, 500))
        self.assertDotNetError("System.ArgumentException", setattr, card, "width", 1)
        card.raw_kind = 500  # no PaperKind: custom again
        self.assertEqual(card.kind, P.PaperKind.CUSTOM)
        letter = P.PrinterSettings().paper_sizes[0]
        for name, value in (("width", 1), ("height", 1), ("paper_name", "x")):
            with self.subTest(name=name):
                self.assertDotNetError("System.ArgumentException", setattr, letter, name, value)
        made = P.PaperSize()  # made by the default constructor: changes whatever its kind
        made.raw_kind = P.PaperKind.A3
        made.height = 7
        self.assertEqual((made.kind, made.height, made.paper_name), (P.PaperKind.A3, 7, ""))
        self.assertIsNone(P.PaperSize(None, 1, 2).paper_name)

    def test_paper_source_and_resolution_kinds(self):
        source = P.PaperSource()
        self.assertEqual((source.kind, source.raw_kind, source.source_name), (P.PaperSourceKind.CUSTOM, 257, ""))
        source.raw_kind = P.PaperSourceKind.CASSETTE
        self.assertEqual(source.kind, P.PaperSourceKind.CASSETTE)
        source.raw_kind = 300  # a printer's own bin
        self.assertEqual((source.kind, source.raw_kind), (P.PaperSourceKind.CUSTOM, 300))
        resolution = P.PrinterResolution()
        self.assertEqual((resolution.kind, resolution.x, resolution.y), (P.PrinterResolutionKind.CUSTOM, 0, 0))
        resolution.kind, resolution.x, resolution.y = P.PrinterResolutionKind.DRAFT, 1200, 600
        self.assertEqual((resolution.kind, resolution.x, resolution.y), (P.PrinterResolutionKind.DRAFT, 1200, 600))
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", setattr, resolution, "kind", 1)

    def test_installed_printers(self):
        for owner in (P.PrinterSettings, P.PrinterSettings()):
            printers = owner.installed_printers
            self.assertIsInstance(printers, P.PrinterSettings.StringCollection)
            self.assertEqual(list(printers), [PRINTER])


class CollectionTest(PrintingTestCase):
    """The collections of PrinterSettings made from Python: their items are
    those of the array, Add appends, CopyTo writes into a .NET array."""

    def sizes(self):
        return [P.PaperSize("S%d" % i, 100 * i, 200 * i) for i in (1, 2, 3)]

    def test_made_from_a_list_and_added_to(self):
        collection = P.PrinterSettings.PaperSizeCollection(self.sizes())
        self.assertEqual([s.paper_name for s in collection], ["S1", "S2", "S3"])
        self.assertEqual((len(collection), collection.length), (3, 3))
        self.assertEqual(collection[-1].width, 300)
        self.assertEqual([s.height for s in collection[::2]], [200, 600])
        self.assertEqual(collection[5:1], [])
        with self.assertRaises(IndexError):
            collection[3]
        with self.assertRaises(TypeError):
            collection["0"]
        self.assertEqual(collection.add(P.PaperSize("S4", 1, 2)), 3)
        self.assertEqual(collection.add(None), 4)
        self.assertEqual([s and s.paper_name for s in collection], ["S1", "S2", "S3", "S4", None])
        self.assertEqual(len(P.PrinterSettings.PaperSizeCollection([])), 0)
        self.assertDotNetError("System.ArgumentNullException", P.PrinterSettings.PaperSizeCollection, None)

    def test_strings(self):
        strings = P.PrinterSettings.StringCollection(["a", "b"])
        self.assertEqual(strings.add(None), 2)
        self.assertEqual(strings.add("c"), 3)
        self.assertEqual(list(strings), ["a", "b", None, "c"])
        self.assertEqual(strings[1:], ["b", None, "c"])
        self.assertIn("c", strings)
        self.assertEqual(strings + ["d"], ["a", "b", None, "c", "d"])

    def test_copy_to(self):
        import generic_support
        generic = generic_support.Generic()
        collection = P.PrinterSettings.PaperSourceCollection(list(P.PrinterSettings().paper_sources))
        # A .NET PaperSource[] (no Python type of its own: held by the wrapper of another array type).
        handle = generic._new_array(b"AC7C9D35", 5)
        target = generic_support.probe.wrap_object(generic_support.array_type("B0C6ACAA"), handle)
        collection.copy_to(target, 1)
        held = generic.describe(target).split(";")
        self.assertEqual([e.startswith("System.Drawing.Printing.PaperSource") for e in held],
                         [False, True, True, True, False], held)
        self.assertEqual((held[0], held[4]), ("null", "null"))
        self.assertDotNetError("System.ArgumentException", collection.copy_to, target, 3)
        self.assertDotNetError("System.ArgumentOutOfRangeException", collection.copy_to, target, -1)
        collection.copy_to([None] * 3, 0)  # read into a temporary array
        self.assertDotNetError("System.ArgumentException", collection.copy_to, [None] * 2, 0)


class PageSettingsTest(PrintingTestCase):

    def test_defaults(self):
        page = P.PageSettings()
        self.assertEqual(rect(page.bounds), (0, 0, 850, 1100))
        self.assertEqual(rect(page.printable_area), (25, 25, 800, 1050))
        self.assertEqual((page.hard_margin_x, page.hard_margin_y), (25.0, 25.0))
        self.assertEqual((page.color, page.landscape), (True, False))
        margins = page.margins
        self.assertEqual((margins.left, margins.right, margins.top, margins.bottom), (100, 100, 100, 100))
        self.assertEqual((page.paper_size.paper_name, page.paper_size.kind), ("Letter", P.PaperKind.LETTER))
        self.assertEqual(page.paper_source.kind, P.PaperSourceKind.AUTOMATIC_FEED)
        self.assertEqual(page.printer_resolution.kind, P.PrinterResolutionKind.HIGH)
        self.assertEqual(page.printer_settings.printer_name, PRINTER)

    def test_geometry_follows_what_is_set(self):
        page = P.PageSettings(P.PrinterSettings())
        page.paper_size = P.PaperSize("Card", 400, 300)
        self.assertEqual(rect(page.bounds), (0, 0, 400, 300))
        page.landscape = True
        self.assertEqual(rect(page.bounds), (0, 0, 300, 400))
        self.assertEqual(rect(page.printable_area), (25, 25, 250, 350))
        self.assertIsNot(page.bounds, page.bounds)

    def test_round_trips(self):
        page = P.PageSettings()
        page.color = False
        page.margins = P.Margins(10, 20, 30, 40)
        source = P.PaperSource()
        source.source_name = "Envelope feeder"
        page.paper_source = source
        printer = P.PrinterSettings()
        printer.copies = 9
        page.printer_settings = printer
        m = page.margins
        self.assertEqual((page.color, m.left, m.right, m.top, m.bottom), (False, 10, 20, 30, 40))
        self.assertEqual(page.paper_source.source_name, "Envelope feeder")
        self.assertEqual(page.printer_settings.copies, 9)
        page.margins = None
        self.assertIsNone(page.margins)
        with self.assertRaises(TypeError):
            page.landscape = 1

    def test_clone_copies_the_margins(self):
        page = P.PageSettings()
        copy = page.clone()
        self.assertIsInstance(copy, P.PageSettings)
        copy.margins.left = 5
        copy.landscape = True
        self.assertEqual((page.margins.left, page.landscape), (100, False))
        self.assertEqual((copy.margins.left, copy.landscape), (5, True))


class PrinterUnitConvertTest(PrintingTestCase):
    """Each overload against the arithmetic of the Python reference: the
    value times the target's units over the source's, whole numbers rounded
    half to even."""

    VALUES = [0, 1, -1, 99, 100, 127, 12345, -250]

    @staticmethod
    def reference(value, from_unit, to_unit):
        return value * PER_DISPLAY[to_unit] / PER_DISPLAY[from_unit]

    def pairs(self):
        return itertools.product(PER_DISPLAY, PER_DISPLAY)

    def test_numbers(self):
        convert = P.PrinterUnitConvert.convert
        for (from_unit, to_unit), value in itertools.product(self.pairs(), self.VALUES):
            with self.subTest(value=value, from_unit=from_unit, to_unit=to_unit):
                expected = self.reference(value, from_unit, to_unit)
                self.assertEqual(convert(value, from_unit, to_unit), expected)
                self.assertEqual(convert(value + 0.5, from_unit, to_unit),
                                 self.reference(value + 0.5, from_unit, to_unit))
                whole = convert(decimal.Decimal(value), from_unit, to_unit)
                self.assertIs(type(whole), int)
                self.assertEqual(whole, round(expected))

    def test_halves_round_to_even(self):
        convert = P.PrinterUnitConvert.convert
        tenths, display = P.PrinterUnit.THOUSANDTHS_OF_AN_INCH, P.PrinterUnit.DISPLAY
        self.assertEqual([convert(decimal.Decimal(v), tenths, display) for v in (5, 15, 25, -5)], [0, 2, 2, 0])

    def test_points_sizes_rectangles_and_margins(self):
        convert = P.PrinterUnitConvert.convert
        for from_unit, to_unit in self.pairs():
            whole = lambda v: round(self.reference(v, from_unit, to_unit))
            with self.subTest(from_unit=from_unit, to_unit=to_unit):
                point = Point(127, -250)
                result = convert(point, from_unit, to_unit)
                self.assertEqual((result.x, result.y), (whole(127), whole(-250)))
                self.assertEqual((point.x, point.y), (127, -250))
                size = convert(Size(850, 1100), from_unit, to_unit)
                self.assertEqual((size.width, size.height), (whole(850), whole(1100)))
                r = convert(Rectangle(1, 99, 100, 12345), from_unit, to_unit)
                self.assertEqual(rect(r), tuple(whole(v) for v in (1, 99, 100, 12345)))
                m = convert(P.Margins(100, 25, 1, 0), from_unit, to_unit)
                self.assertIsInstance(m, P.Margins)
                self.assertEqual((m.left, m.right, m.top, m.bottom), tuple(whole(v) for v in (100, 25, 1, 0)))

    def test_refusals(self):
        convert = P.PrinterUnitConvert.convert
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", convert, 1.0, 4, 0)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", convert, 1.0, 0, -1)
        self.assertDotNetError("System.OverflowException", convert, decimal.Decimal(2 ** 31 - 1),
                               P.PrinterUnit.DISPLAY, P.PrinterUnit.THOUSANDTHS_OF_AN_INCH)
        self.assertDotNetError("System.NullReferenceException", convert, None, 0, 1)


class PrintJobTest(PrintingTestCase):
    """PrintDocument.print runs the print loop over its controller; the
    stand-in's handlers of the document's events print `pages` pages."""

    def setUp(self):
        self.set_handlers, self.printed = controls()
        self.standin = support.standin()
        self.standin.journal_clear()

    def events(self):
        return ["|".join(e[2:]) for e in self.standin.journal() if e[0] == "event"]

    def test_preview_keeps_every_page(self):
        document = P.PrintDocument()
        controller = P.PreviewPrintController()
        document.print_controller = controller
        self.assertEqual(self.set_handlers(handle_of(document), 3, 2, BLUE), 0)
        document.print()
        self.assertEqual(self.events(), [
            "BeginPrint|1",
            "QueryPageSettings|1", "PrintPage|1|0,0,850,1100|100,100,650,900",
            "QueryPageSettings|2", "PrintPage|2|0,0,1100,850|100,100,900,650",
            "QueryPageSettings|3", "PrintPage|3|0,0,850,1100|100,100,650,900",
            "EndPrint|done"])
        pages = controller.get_preview_page_info()
        self.assertEqual(len(pages), 3)
        sizes = [(p.physical_size.width, p.physical_size.height) for p in pages]
        self.assertEqual(sizes, [(850, 1100), (1100, 850), (850, 1100)])
        from velmora.mirotal import Bitmap, Image
        self.assertTrue(all(isinstance(p.image, Image) for p in pages))
        # PrintPage filled each page's margin bounds; the margins stay blank.
        for page, (width, height) in zip(pages, sizes):
            bitmap = Bitmap(page.image)
            with self.subTest(size=(width, height)):
                inside = [(100, 100), (width - 101, height - 101), (width // 2, height // 2)]
                outside = [(99, 99), (width - 100, height - 100), (0, height - 1)]
                self.assertEqual([bitmap.get_pixel(x, y).to_argb() & 0xFFFFFFFF for x, y in inside], [BLUE] * 3)
                self.assertEqual([bitmap.get_pixel(x, y).a for x, y in outside], [0] * 3)
        self.assertEqual(document.default_page_settings.landscape, False)  # the job changed a copy

        self.set_handlers(handle_of(document), 1, 0, 0)
        document.print()
        self.assertEqual(len(controller.get_preview_page_info()), 1)  # a new job starts a new preview

    def test_standard_controller_sends_pages_to_the_printer(self):
        document = P.PrintDocument()
        self.assertIsInstance(document.print_controller, P.PrintController)
        self.assertIs(document.print_controller.is_preview, False)
        before = self.printed()
        self.set_handlers(handle_of(document), 2, 0, BLUE)
        document.print()
        self.assertEqual(self.printed() - before, 2)
        self.assertEqual(self.events()[0], "BeginPrint|2")  # PrintAction.PRINT_TO_PRINTER

        settings = document.printer_settings
        settings.print_to_file = True
        self.standin.journal_clear()
        document.print()
        self.assertEqual(self.events()[0], "BeginPrint|0")  # PrintAction.PRINT_TO_FILE
        self.assertEqual(P.PrintAction(int(self.events()[0].split("|")[1])), P.PrintAction.PRINT_TO_FILE)

    def test_a_printer_that_is_not_installed_fails_the_job(self):
        document = P.PrintDocument()
        document.printer_settings.printer_name = "Nowhere"
        before = self.printed()
        self.assertDotNetError("System.Drawing.Printing.InvalidPrinterException", document.print)
        self.assertEqual(self.events(), ["BeginPrint|2"])
        self.assertEqual(self.printed(), before)

    def test_page_settings_of_the_document(self):
        document = P.PrintDocument()
        page = P.PageSettings()
        page.paper_size = P.PaperSize("Card", 400, 300)
        page.margins = P.Margins(10, 10, 20, 20)
        document.default_page_settings = page
        controller = P.PreviewPrintController()
        document.print_controller = controller
        document.print()
        self.assertEqual(self.events()[1:3], ["QueryPageSettings|1", "PrintPage|1|0,0,400,300|10,20,380,260"])
        size = controller.get_preview_page_info()[0].physical_size
        self.assertEqual((size.width, size.height), (400, 300))

    def test_controller_driven_from_python(self):
        document = P.PrintDocument()
        controller = P.PreviewPrintController()
        self.assertIs(controller.is_preview, True)
        self.assertIs(P.StandardPrintController().is_preview, False)
        controller.on_start_print(document, P.PrintEventArgs())
        e = P.PrintPageEventArgs(None, Rectangle(10, 10, 180, 80), Rectangle(0, 0, 200, 100), P.PageSettings())
        from velmora.mirotal import Bitmap, Color, Graphics
        graphics = controller.on_start_page(document, e)
        self.assertIsInstance(graphics, Graphics)
        graphics.clear(Color.red)  # draws on the page the preview keeps
        controller.on_end_page(document, e)
        controller.on_end_print(document, P.PrintEventArgs())
        pages = controller.get_preview_page_info()
        self.assertEqual([(p.physical_size.width, p.physical_size.height) for p in pages], [(200, 100)])
        page = Bitmap(pages[0].image)
        self.assertEqual(page.get_pixel(199, 99).to_argb(), Color.red.to_argb())
        with self.assertRaises(RuntimeError):  # the page is 200 pixels wide
            page.get_pixel(200, 0)
        self.assertDotNetError("System.NullReferenceException", controller.on_start_page, document, None)
        self.assertEqual(self.events(), [])  # the document's events belong to print()

    def test_document_settings_round_trip(self):
        with P.PrintDocument() as document:
            self.assertEqual((document.document_name, document.origin_at_margins), ("document", False))
            document.document_name = "Report"
            document.origin_at_margins = True
            settings = P.PrinterSettings()
            settings.copies = 3
            document.printer_settings = settings
            self.assertEqual((document.document_name, document.origin_at_margins), ("Report", True))
            self.assertEqual(document.printer_settings.copies, 3)
            controller = P.StandardPrintController()
            document.print_controller = controller
            back = document.print_controller
            self.assertIs(type(back), P.PrintController)  # the declared type
            self.assertTrue(back == controller and controller == back)
            with self.assertRaises(TypeError):
                del document.document_name
        self.assertEqual(self.set_handlers(handle_of(P.PrinterSettings()), 1, 0, 0), -1)
        self.assertEqual(self.set_handlers(handle_of(document), 0, 0, 0), -1)


if __name__ == "__main__":
    unittest.main()
