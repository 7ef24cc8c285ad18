"""Saving as PPTX writes a PresentationML package and loading one reads it
back: the package's parts, content types and relationships and the values
its parts hold (pptx_package_tables.py), the round trip of the pages and the
document's properties, a package of another producer, the other package
formats, and damaged or hostile packages, which raise the corrupt-file
exception."""
import datetime
import io
import itertools
import json
import os
import posixpath
import random
import tempfile
import unittest
import struct
import subprocess
import xml.etree.ElementTree as ET
import zipfile
import zlib

import image_support
import pptx_producer_support as producer
import sweep
import velmora_support
from pptx_package_tables import (CONTENT_TYPES, FOREIGN_PACKAGE, INK_PACKAGE, INK_SHAPE, MAIN_TYPE, NS,
                                 RELATIONSHIPS, XML_VALUES)
from test_dudeze_render import argb, image_of, png_of
from test_dudeze_warnings import received, recorder
from velmora import dudeze, mirotal

export = dudeze.export
UTC = datetime.timezone.utc
CORRUPT = "Velmora.Dudeze.PptxCorruptFileException"
_REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"


def saved(deck, save_format=None, options=None):
    stream = io.BytesIO()
    if options is None:
        deck.save(stream, export.SaveFormat.PPTX if save_format is None else save_format)
    else:
        deck.save(stream, export.SaveFormat.PPTX if save_format is None else save_format, options)
    return stream.getvalue()


def loaded(data):
    return dudeze.Presentation(io.BytesIO(data))


def deck():
    """Three slides (the first named, the second on the blank layout with
    notes, the third hidden), a widescreen size, a theme colour and font,
    and document properties of every kind the package holds."""
    p = dudeze.Presentation()
    p.first_slide_number = 5
    layouts = p.masters[0].layout_dudeze
    p.dudeze[0].name = "Intro"
    p.dudeze.add_empty_slide(layouts[6])
    p.dudeze.add_empty_slide(layouts[1]).hidden = True
    p.dudeze[1].notes_slide_manager.add_notes_slide()
    p.slide_size.set_size(dudeze.DudezEizeType.ON_SCREEN_16X9, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
    p.master_theme.color_scheme.accent2.color = mirotal.Color.from_argb(255, 0x12, 0x34, 0x56)
    p.master_theme.font_scheme.major.latin_font = dudeze.FontData("Georgia")
    props = p.document_properties
    props.title, props.subject, props.author = "Quarterly", "Sales", "Ada"
    props.keywords, props.comments, props.category = "q3 sales", "Draft & notes <1>", "Reports"
    props.last_saved_by, props.revision_number = "Grace", 3
    props.company, props.manager = "Velmora Ltd", "Linus"
    props.created_time = datetime.datetime(2024, 5, 6, 7, 8, 9, tzinfo=UTC)
    props.last_saved_time = datetime.datetime(2024, 6, 1, tzinfo=UTC)
    props.total_editing_time = datetime.timedelta(minutes=90)
    props.set_custom_property_value("approved", True)
    props.set_custom_property_value("pages", 12)
    props.set_custom_property_value("owner", "ops")
    props.set_custom_property_value("ratio", 2.5)
    props.set_custom_property_value("due", datetime.datetime(2023, 1, 2, 3, 4, 5, tzinfo=UTC))
    p.slide_show_settings.loop = True
    p.view_properties.last_view = dudeze.ViewType.SLIDE_SORTER_VIEW
    p.view_properties.normal_view_properties.restored_left.dimension_size = 0.2
    return p


def parse(package, part):
    return ET.fromstring(package.read(part))


def custom_values(props):
    out = []
    for i in range(props.count_of_custom_properties):
        name = props.get_custom_property_name(i)
        for empty in (False, 0, "", 0.0, datetime.datetime(1, 1, 1)):
            value = [empty]
            try:
                props.get_custom_property_value(name, value)
            except RuntimeError:
                continue
            if type(value[0]) is type(empty):
                out.append((name, value[0]))
                break
    return out


class PackageTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.data = saved(deck())
        cls.package = zipfile.ZipFile(io.BytesIO(cls.data))

    @classmethod
    def tearDownClass(cls):
        cls.package.close()
        super().tearDownClass()

    def test_every_part_is_well_formed_xml(self):
        self.assertIsNone(self.package.testzip())
        names = self.package.namelist()
        self.assertEqual(names[0], "[Content_Types].xml")
        for name in names:
            with self.subTest(name):
                parse(self.package, name)

    def test_content_types(self):
        types = parse(self.package, "[Content_Types].xml")
        defaults = {d.get("Extension"): d.get("ContentType") for d in types.findall("ct:Default", NS)}
        overrides = {o.get("PartName"): o.get("ContentType") for o in types.findall("ct:Override", NS)}
        names = set("/" + n for n in self.package.namelist())
        for part, content_type in CONTENT_TYPES:
            with self.subTest(part):
                self.assertIn(part, names)
                self.assertEqual(overrides.get(part, defaults.get(part.rsplit(".", 1)[1])), content_type)
        # Every part has a content type; no override names a part that is not there.
        for name in names - {"/[Content_Types].xml"}:
            self.assertTrue(name in overrides or name.rsplit(".", 1)[1] in defaults, name)
        self.assertEqual(set(overrides) - names, set())

    def test_relationships(self):
        for source, rel_type, target in RELATIONSHIPS:
            with self.subTest(source=source, target=target):
                rels = parse(self.package, source).findall("rel:Relationship", NS)
                found = [r for r in rels if r.get("Type") == rel_type and r.get("Target") == target]
                self.assertEqual(len(found), 1, [(r.get("Type"), r.get("Target")) for r in rels])

    def test_relationships_resolve_inside_the_package(self):
        names = set(self.package.namelist())
        for name in names:
            if not name.endswith(".rels"):
                continue
            folder = name.split("_rels/")[0]
            for r in parse(self.package, name).findall("rel:Relationship", NS):
                target = r.get("Target")
                resolved = target[1:] if target.startswith("/") else _normalised(folder + target)
                self.assertIn(resolved, names, (name, target))
            ids = [r.get("Id") for r in parse(self.package, name).findall("rel:Relationship", NS)]
            self.assertEqual(len(ids), len(set(ids)), name)

    def test_values_of_the_parts(self):
        for part, path, attribute, value in XML_VALUES:
            with self.subTest(part=part, path=path, attribute=attribute):
                node = parse(self.package, part).find(path, NS)
                self.assertIsNotNone(node)
                if attribute is None:
                    if value is not None:
                        self.assertEqual(node.text, value)
                else:
                    self.assertEqual(node.get(attribute), value)

    def test_the_same_deck_writes_the_same_bytes(self):
        self.assertEqual(saved(deck()), saved(deck()))


def _picture_file(fmt):
    """A 24 x 16 picture file of the drawing module's, in `fmt`, of a gradient deflate cannot squeeze away."""
    bitmap = mirotal.Bitmap(24, 16)
    for y in range(16):
        for x in range(24):
            bitmap.set_pixel(x, y, mirotal.Color.from_argb(0xFF000000 | (x * 10) << 16 | (y * 15) << 8 | (x * y) % 256))
    stream = io.BytesIO()
    bitmap.save(stream, fmt)
    return stream.getvalue()


class StoredPicturesTest(velmora_support.LiveHandlesTestCase):
    def test_pictures_their_format_compresses_are_stored(self):
        formats = mirotal.imaging.ImageFormat
        # extension -> (the file, how its media part is zipped)
        cases = {"png": (_picture_file(formats.png), zipfile.ZIP_STORED),
                 "jpeg": (_picture_file(formats.jpeg), zipfile.ZIP_STORED),
                 "gif": (_picture_file(formats.gif), zipfile.ZIP_STORED),
                 "bmp": (_picture_file(formats.bmp), zipfile.ZIP_DEFLATED)}
        p = dudeze.Presentation()
        shapes = p.dudeze[0].shapes
        for i, (data, _) in enumerate(cases.values()):
            shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10 + 60 * i, 10, 50, 40, p.images.add_image(data))
        data = saved(p)
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            self.assertIsNone(package.testzip())
            media = {info.filename.rsplit(".", 1)[1]: info for info in package.infolist()
                     if info.filename.startswith("ppt/media/")}
            self.assertEqual(set(media), set(cases))
            for extension, (picture, compression) in cases.items():
                with self.subTest(extension):
                    self.assertEqual(media[extension].compress_type, compression)
                    self.assertEqual(package.read(media[extension]), picture)
            for info in package.infolist():
                if info.filename.endswith((".xml", ".rels")):
                    self.assertEqual(info.compress_type, zipfile.ZIP_DEFLATED, info.filename)
        again = loaded(data)
        self.assertEqual(sorted(bytes(image.binary_data) for image in again.images),
                         sorted(picture for picture, _ in cases.values()))
        self.assertEqual(saved(again), data)
        del p, shapes, again

    def test_pictures_read_keep_their_parts_until_they_change(self):
        formats = mirotal.imaging.ImageFormat
        bmp, png = _picture_file(formats.bmp), _picture_file(formats.png)  # read packed, and stored
        other = bytearray(bmp)
        other[-1] ^= 0xFF  # the same size, another picture
        p = dudeze.Presentation()
        for data in (bmp, png, bmp):
            p.dudeze[0].shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10, 10, 50, 40, p.images.add_image(data))
        data = saved(p)

        def media(package_bytes):
            with zipfile.ZipFile(io.BytesIO(package_bytes)) as package:
                rels = ET.fromstring(package.read("ppt/slides/_rels/slide1.xml.rels"))
                targets = {r.get("Id"): posixpath.normpath("ppt/slides/" + r.get("Target"))
                           for r in rels.findall("rel:Relationship", NS) if r.get("Type").endswith("/image")}
                slide = package.read("ppt/slides/slide1.xml").decode()
                ids = [piece.split('"', 1)[0] for piece in slide.split('r:embed="')[1:]]
                return [(targets[i], package.read(targets[i])) for i in ids]

        read = media(data)
        self.assertEqual([picture for _, picture in read], [bmp, png, bmp])
        self.assertEqual(read[0][0], read[2][0])
        # frame -> the picture it takes after the load, and the frames whose parts it shares then (None: its own)
        cases = {"unchanged": ({}, [[0, 2], [1], [0, 2]]),
                 "the same size, other bytes": ({2: bytes(other)}, [[0], [1], None]),
                 "the bytes of another": ({0: png}, [[0, 1], [0, 1], [2]]),
                 "the bytes it had": ({0: bytes(bmp), 1: bytes(png)}, [[0, 2], [1], [0, 2]])}
        for case, (changes, shared) in cases.items():
            with self.subTest(case):
                again = loaded(data)
                frames = [s for s in again.dudeze[0].shapes if isinstance(s, dudeze.PictureFrame)]
                for at, picture in changes.items():
                    frames[at].picture_format.picture.image = again.images.add_image(picture)
                written = media(saved(again))
                expected = [changes.get(at, picture) for at, picture in enumerate((bmp, png, bmp))]
                self.assertEqual([picture for _, picture in written], expected)
                for at, sharing in enumerate(shared):
                    names = [name for name, _ in written]
                    if sharing is None:
                        self.assertEqual(names.count(names[at]), 1)
                        self.assertNotIn(names[at], [name for name, _ in read])  # no name another picture had
                    else:
                        self.assertEqual([i for i, name in enumerate(names) if name == names[at]], sharing)
                        if expected[at] == (bmp, png, bmp)[at]:
                            self.assertEqual(names[at], read[at][0])  # kept under the name read
                del frames, again
        del p


def _normalised(path):
    out = []
    for segment in path.split("/"):
        if segment == "..":
            out.pop()
        elif segment not in ("", "."):
            out.append(segment)
    return "/".join(out)


class RoundTripTest(velmora_support.LiveHandlesTestCase):
    def pages(self, p):
        return {
            "slide ids": [s.slide_id for s in p.dudeze],
            "numbers": [s.slide_number for s in p.dudeze],
            "names": [s.name for s in p.dudeze],
            "hidden": [s.hidden for s in p.dudeze],
            "layouts": [s.layout_slide.name for s in p.dudeze],
            "layout ids": [s.layout_slide.slide_id for s in p.dudeze],
            "layout types": [l.layout_type for l in p.layout_dudeze],
            "master ids": [m.slide_id for m in p.masters],
            "layouts of masters": [[l.slide_id for l in m.layout_dudeze] for m in p.masters],
            "master of layouts": [l.master_slide.slide_id for l in p.layout_dudeze],
            "notes": [s.notes_slide_manager.notes_slide is not None for s in p.dudeze],
            "slide size": (p.slide_size.size.width, p.slide_size.size.height, p.slide_size.type),
            "notes size": (p.notes_size.size.width, p.notes_size.size.height),
            "first number": p.first_slide_number,
        }

    def properties(self, p):
        props = p.document_properties
        return {
            "texts": (props.title, props.subject, props.author, props.keywords, props.comments, props.category,
                      props.last_saved_by, props.company, props.manager),
            "revision": props.revision_number,
            "times": (props.created_time, props.last_saved_time, props.total_editing_time),
            "custom": custom_values(props),
        }

    def test_pages_and_properties_come_back(self):
        original = deck()
        back = loaded(saved(original))
        self.assertEqual(self.pages(back), self.pages(original))
        self.assertEqual(self.properties(back), self.properties(original))
        self.assertEqual(back.source_format, dudeze.SourceFormat.PPTX)

    def test_a_second_round_writes_the_same_package(self):
        once = saved(loaded(saved(deck())))
        self.assertEqual(saved(loaded(once)), once)

    def test_theme_colours_and_fonts_come_back(self):
        back = loaded(saved(deck()))
        scheme = back.master_theme.color_scheme
        self.assertEqual((scheme.accent2.color.r, scheme.accent2.color.g, scheme.accent2.color.b), (0x12, 0x34, 0x56))
        self.assertEqual(scheme.accent1.color.to_argb() & 0xFFFFFF, 0x4472C4)
        fonts = back.master_theme.font_scheme
        self.assertEqual((fonts.major.latin_font.font_name, fonts.minor.latin_font.font_name), ("Georgia", "Calibri"))

    def test_view_and_slide_show_settings_come_back(self):
        p = dudeze.Presentation()
        view = p.view_properties
        view.last_view = dudeze.ViewType.NOTES_VIEW
        view.show_comments = dudeze.NullableBool.FALSE
        normal = view.normal_view_properties
        normal.restored_left.dimension_size = 0.25
        normal.restored_top.auto_adjust = True
        normal.vertical_bar_state = dudeze.SplitterBarStateType.MAXIMIZED
        normal.show_outline_icons = True
        view.slide_view_properties.scale = 66
        view.notes_view_properties.variable_scale = True
        show = p.slide_show_settings
        show.loop = True
        show.use_timings = False
        show.dudeze.start, show.dudeze.end = 2, 9
        browse = dudeze.BrowsedByIndividual()
        browse.show_scrollbar = True
        show.slide_show_type = browse

        def settings(p):
            view, show = p.view_properties, p.slide_show_settings
            normal = view.normal_view_properties
            return (view.last_view, view.show_comments, normal.restored_left.dimension_size,
                    normal.restored_top.auto_adjust, normal.vertical_bar_state, normal.show_outline_icons,
                    view.slide_view_properties.scale, view.notes_view_properties.variable_scale,
                    show.loop, show.use_timings, show.dudeze.start, show.dudeze.end)

        self.assertEqual(settings(loaded(saved(p))), settings(p))

        def show_type(p):
            return ET.fromstring(zipfile.ZipFile(io.BytesIO(saved(p))).read("ppt/presProps.xml"))[0][0]

        again = show_type(loaded(saved(p)))
        self.assertEqual((again.tag, again.get("showScrollbar")), ("{%s}browse" % NS["p"], "1"))
        kiosk = dudeze.Presentation()
        kiosk.slide_show_settings.slide_show_type = dudeze.BrowsedAtKiosk()
        self.assertEqual(show_type(loaded(saved(kiosk))).tag, "{%s}kiosk" % NS["p"])

    def test_sections_come_back(self):
        p = deck()
        p.sections.add_section("Opening", p.dudeze[0])
        p.sections.add_section("Body", p.dudeze[1])
        p.sections.append_empty_section("Spare")

        def sections(p):
            return [(s.name, s.section_id, [x.slide_id for x in s.get_dudeze_list_of_section()])
                    for s in p.sections]

        back = loaded(saved(p))
        self.assertEqual(sections(back), sections(p))
        self.assertEqual([len(s) for _, _, s in sections(back)], [1, 2, 0])

    def test_notes_and_handout_masters_come_back(self):
        p = dudeze.Presentation()
        self.assertIsNone(loaded(saved(p)).master_notes_slide_manager.master_notes_slide)
        p.master_notes_slide_manager.set_default_master_notes_slide()
        p.master_handout_slide_manager.set_default_master_handout_slide()
        data = saved(p)
        names = zipfile.ZipFile(io.BytesIO(data)).namelist()
        self.assertIn("ppt/notesMasters/notesMaster1.xml", names)
        self.assertIn("ppt/handoutMasters/handoutMaster1.xml", names)
        back = loaded(data)
        self.assertIsNotNone(back.master_notes_slide_manager.master_notes_slide)
        self.assertIsNotNone(back.master_handout_slide_manager.master_handout_slide)

    def test_header_and_footer_flags_of_masters_and_layouts_come_back(self):
        p = dudeze.Presentation()
        p.masters[0].header_footer_manager.set_footer_visibility(True)
        p.masters[0].header_footer_manager.set_slide_number_visibility(False)
        p.layout_dudeze[2].header_footer_manager.set_date_time_visibility(True)
        p.master_notes_slide_manager.set_default_master_notes_slide().header_footer_manager.set_header_visibility(False)

        def flags(p):
            pages = [p.masters[0], p.layout_dudeze[2], p.layout_dudeze[3],
                     p.master_notes_slide_manager.master_notes_slide]
            return [(m.is_footer_visible, m.is_slide_number_visible, m.is_date_time_visible)
                    for m in (page.header_footer_manager for page in pages)] + \
                [pages[3].header_footer_manager.is_header_visible]

        self.assertEqual(flags(loaded(saved(p))), flags(p))

    def test_each_master_keeps_its_theme(self):
        p, other = dudeze.Presentation(), dudeze.Presentation()
        other.master_theme.color_scheme.accent1.color = mirotal.Color.from_argb(255, 1, 2, 3)
        p.masters.add_clone(p.masters[0]).theme_manager.override_theme = other.master_theme
        p.master_theme.color_scheme.accent1.color = mirotal.Color.from_argb(255, 9, 8, 7)

        def accents(p):
            return [m.theme_manager.override_theme.color_scheme.accent1.color.to_argb() & 0xFFFFFF for m in p.masters]

        self.assertEqual(accents(p), [0x090807, 0x010203])
        self.assertEqual(accents(loaded(saved(p))), accents(p))

    def test_slide_sizes(self):
        T = dudeze.DudezEizeType
        for size_type in (T.ON_SCREEN, T.A4_PAPER, T.ON_SCREEN_16X10, T.WIDESCREEN, T.BANNER):
            with self.subTest(size_type):
                p = dudeze.Presentation()
                p.slide_size.set_size(size_type, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
                back = loaded(saved(p))
                self.assertEqual((back.slide_size.size, back.slide_size.type), (p.slide_size.size, p.slide_size.type))
        p = dudeze.Presentation()
        p.slide_size.orientation = dudeze.SlideOrientation.PORTRAIT
        p.slide_size.set_size(T.A4_PAPER, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
        back = loaded(saved(p))
        self.assertEqual((back.slide_size.size, back.slide_size.orientation), (p.slide_size.size, p.slide_size.orientation))
        self.assertGreater(back.slide_size.size.height, back.slide_size.size.width)
        p = dudeze.Presentation()
        p.slide_size.set_size(500.0, 300.0, dudeze.DudezEizeScaleType.DO_NOT_SCALE)
        back = loaded(saved(p))
        self.assertEqual((back.slide_size.size.width, back.slide_size.size.height), (500.0, 300.0))
        self.assertEqual(back.slide_size.type, T.CUSTOM)

    def test_chosen_slides_only(self):
        p = deck()
        stream = io.BytesIO()
        p.save(stream, [3, 1], export.SaveFormat.PPTX)
        back = loaded(stream.getvalue())
        self.assertEqual([s.slide_id for s in back.dudeze], [258, 256])
        self.assertEqual([s.hidden for s in back.dudeze], [True, False])

    def test_new_pages_after_loading_take_fresh_ids(self):
        p = deck()
        for slide in p.dudeze:
            slide.notes_slide_manager.add_notes_slide()
        back = loaded(saved(p))
        pages = list(back.dudeze) + [s.notes_slide_manager.notes_slide for s in back.dudeze]
        pages += list(back.masters) + list(back.layout_dudeze)
        ids = [page.slide_id for page in pages]
        self.assertEqual(len(ids), len(set(ids)))
        self.assertEqual([back.get_slide_by_id(i).slide_id for i in ids], ids)
        added = back.dudeze.add_empty_slide(back.layout_dudeze[0])
        self.assertNotIn(added.slide_id, [s.slide_id for s in back.dudeze][:-1])
        self.assertEqual(back.get_slide_by_id(257).layout_slide.name, "Blank")


class FormatsTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_the_package_formats_name_their_main_part(self):
        F, L = export.SaveFormat, dudeze.LoadFormat
        pml, macro = "application/vnd.openxmlformats-officedocument.presentationml.", "application/vnd.ms-powerpoint."
        rows = [(F.PPTX, MAIN_TYPE, L.PPTX), (F.PPSX, pml + "slideshow.main+xml", L.PPSX),
                (F.POTX, pml + "template.main+xml", L.POTX),
                (F.PPTM, macro + "presentation.macroEnabled.main+xml", L.PPTM),
                (F.PPSM, macro + "slideshow.macroEnabled.main+xml", L.PPSM),
                (F.POTM, macro + "template.macroEnabled.main+xml", L.POTM)]
        for save_format, content_type, load_format in rows:
            with self.subTest(save_format):
                data = saved(dudeze.Presentation(), save_format)
                types = ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read("[Content_Types].xml"))
                main = [o.get("ContentType") for o in types.findall("ct:Override", NS)
                        if o.get("PartName") == "/ppt/presentation.xml"]
                self.assertEqual(main, [content_type])
                info = dudeze.PresentationFactory.instance.get_presentation_info(io.BytesIO(data))
                self.assertEqual(info.load_format, load_format)
                self.assertFalse(info.is_encrypted)
                self.assertEqual(len(loaded(data).dudeze), 1)

    def test_own_formats_and_encryption_keep_the_own_document(self):
        self.assertFalse(zipfile.is_zipfile(io.BytesIO(saved(dudeze.Presentation(), 0))))
        self.assertFalse(zipfile.is_zipfile(io.BytesIO(saved(dudeze.Presentation(), export.SaveFormat.PPT))))
        p = dudeze.Presentation()
        p.protection_manager.encrypt("s3cret")
        data = saved(p)
        self.assertFalse(zipfile.is_zipfile(io.BytesIO(data)))
        self.assertNotIn(b"PK\x03\x04", data[:4])
        options = dudeze.LoadOptions()
        options.password = "s3cret"
        self.assertEqual(len(dudeze.Presentation(io.BytesIO(data), options).dudeze), 1)

    def test_every_loader_reads_a_package(self):
        data = saved(deck())
        factory = dudeze.PresentationFactory.instance
        for name, read in (("bytes", lambda: factory.read_presentation(data)),
                           ("stream", lambda: factory.read_presentation(io.BytesIO(data))),
                           ("constructor", lambda: loaded(data))):
            with self.subTest(name):
                self.assertEqual([s.slide_id for s in read().dudeze], [256, 257, 258])
        info = factory.get_presentation_info(io.BytesIO(data))
        self.assertEqual(info.load_format, dudeze.LoadFormat.PPTX)
        self.assertEqual(info.read_document_properties().title, "Quarterly")
        self.assertTrue(info.check_password("any"))

    def test_files_and_the_low_code_conversions_read_a_package(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "deck.pptx")
            deck().save(path, export.SaveFormat.PPTX)
            self.assertTrue(zipfile.is_zipfile(path))
            self.assertEqual(len(dudeze.Presentation(path).dudeze), 3)
            info = dudeze.PresentationFactory.instance.get_presentation_info(path)
            self.assertEqual((info.load_format, info.is_write_protected), (dudeze.LoadFormat.PPTX, dudeze.NullableBool.FALSE))
            dudeze.lowcode.Convert.to_pdf(path, os.path.join(folder, "deck.pdf"))
            with open(os.path.join(folder, "deck.pdf"), "rb") as pdf:
                self.assertEqual(pdf.read(5), b"%PDF-")

    def test_info_updates_the_properties_of_a_package(self):
        info = dudeze.PresentationFactory.instance.get_presentation_info(io.BytesIO(saved(deck())))
        props = info.read_document_properties()
        props.title = "Renamed"
        info.update_document_properties(props)
        out = io.BytesIO()
        info.write_binded_presentation(out)
        self.assertTrue(zipfile.is_zipfile(io.BytesIO(out.getvalue())))
        self.assertEqual(loaded(out.getvalue()).document_properties.title, "Renamed")

    def test_strict_conformance(self):
        options = export.PptxOptions()
        options.conformance = export.Conformance.ISO_29500_2008_STRICT
        strict_deck = deck()
        # Text naming a namespace is text: it is not translated.
        strict_deck.document_properties.subject = NS["p"]
        data = saved(strict_deck, options=options)
        package = zipfile.ZipFile(io.BytesIO(data))
        root = package.read("ppt/presentation.xml")
        self.assertIn(b"http://purl.oclc.org/ooxml/presentationml/main", root)
        self.assertNotIn(b"http://schemas.openxmlformats.org/presentationml/2006/main", root)
        self.assertIn(b'conformance="strict"', root)
        package_rels = package.read("_rels/.rels")
        for name in (b"officeDocument", b"extendedProperties", b"customProperties"):
            self.assertIn(b"http://purl.oclc.org/ooxml/officeDocument/relationships/" + name, package_rels)
        back = loaded(data)
        self.assertEqual([s.slide_id for s in back.dudeze], [256, 257, 258])
        self.assertEqual(back.document_properties.title, "Quarterly")
        self.assertEqual(back.document_properties.subject, NS["p"])
        self.assertEqual(custom_values(back.document_properties), custom_values(strict_deck.document_properties))
        transitional = export.PptxOptions()
        transitional.conformance = export.Conformance.ISO_29500_2008_TRANSITIONAL
        self.assertEqual(saved(deck(), options=transitional), saved(deck()))


class ContentTest(velmora_support.LiveHandlesTestCase):
    """What pages hold, through the shapes' writers and readers."""

    def test_notes_text_comes_back(self):
        p = deck()
        p.dudeze[1].notes_slide_manager.notes_slide.notes_text_frame.text = "Say hello"
        back = loaded(saved(p))
        self.assertEqual(back.dudeze[1].notes_slide_manager.notes_slide.notes_text_frame.text, "Say hello")
        self.assertIsNone(back.dudeze[0].notes_slide_manager.notes_slide)

    def test_default_text_style_comes_back(self):
        p = dudeze.Presentation()
        p.default_text_style.get_level(0).alignment = dudeze.TextAlignment.RIGHT
        data = saved(p)
        root = ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read("ppt/presentation.xml"))
        self.assertIsNotNone(root.find("p:defaultTextStyle", NS))
        self.assertEqual(loaded(data).default_text_style.get_level(0).alignment, dudeze.TextAlignment.RIGHT)

    def test_tags_and_custom_xml_come_back(self):
        p = dudeze.Presentation()
        for holder, where in ((p, "deck"), (p.dudeze[0], "slide")):
            holder.custom_data.tags.add("owner", where)
            holder.custom_data.tags.add("note", "caf\u00e9 & <x>")
        part = p.custom_data.custom_xml_parts.add('<data xmlns="urn:x"><v>1</v></data>')
        data = saved(p)
        names = zipfile.ZipFile(io.BytesIO(data)).namelist()
        self.assertIn("ppt/tags/tag1.xml", names)
        self.assertIn("customXml/item1.xml", names)
        self.assertIn("customXml/itemProps1.xml", names)
        back = loaded(data)
        for holder, where in ((back, "deck"), (back.dudeze[0], "slide")):
            tags = holder.custom_data.tags
            self.assertEqual([(n, tags.get_value_by_index(i)) for i, n in enumerate(tags.get_names_of_tags())],
                             [("owner", where), ("note", "caf\u00e9 & <x>")])
        parts = back.custom_data.custom_xml_parts
        self.assertEqual([(bytes(x.xml_data), x.item_id) for x in parts], [(bytes(part.xml_data), part.item_id)])
        self.assertEqual(saved(back), data)

    def test_comments_and_replies_come_back(self):
        p = deck()
        ada = p.comment_authors.add_author("Ada", "AL")
        grace = p.comment_authors.add_author("Grace", "GH")
        when = datetime.datetime(2024, 3, 4, 5, 6, 7, tzinfo=UTC)
        first = ada.comments.add_comment("Check the figures", p.dudeze[0], mirotal.PointF(12.5, 40), when)
        reply = grace.comments.add_comment("Done & checked", p.dudeze[0], mirotal.PointF(20, 40), when)
        reply.parent_comment = first
        ada.comments.add_comment("Second slide", p.dudeze[1], mirotal.PointF(0, 0), when)

        def comments(p):
            return [(a.name, a.initials, [(c.text, c.slide.slide_id, (c.position.x, c.position.y), c.created_time,
                                           c.parent_comment.text if c.parent_comment else None)
                                          for c in a.comments]) for a in p.comment_authors]

        data = saved(p)
        names = zipfile.ZipFile(io.BytesIO(data)).namelist()
        self.assertIn("ppt/commentAuthors.xml", names)
        self.assertEqual(sorted(n for n in names if n.startswith("ppt/comments/")),
                         ["ppt/comments/comment1.xml", "ppt/comments/comment2.xml"])
        back = loaded(data)
        self.assertEqual(comments(back), comments(p))
        self.assertEqual([c.text for c in back.dudeze[0].get_slide_comments(None)],
                         [c.text for c in p.dudeze[0].get_slide_comments(None)])

    def test_transitions_come_back(self):
        TT, show = dudeze.dudezehow.TransitionType, dudeze.dudezehow
        p = dudeze.Presentation()
        layout = p.layout_dudeze[6]
        rows = [(TT.FADE, "from_black", True), (TT.PUSH, "direction", show.TransitionSideDirectionType.UP),
                (TT.COVER, "direction", show.TransitionEightDirectionType.RIGHT_DOWN),
                (TT.STRIPS, "direction", show.TransitionCornerDirectionType.LEFT_UP),
                (TT.BLINDS, "direction", dudeze.Orientation.VERTICAL),
                (TT.ZOOM, "direction", show.TransitionInOutDirectionType.OUT), (TT.WHEEL, "spokes", 8),
                (TT.SPLIT, "orientation", dudeze.Orientation.VERTICAL), (TT.DISSOLVE, None, None)]
        for i, (kind, name, value) in enumerate(rows):
            slide = p.dudeze[0] if i == 0 else p.dudeze.add_empty_slide(layout)
            transition = slide.slide_show_transition
            transition.type = kind
            if name:
                setattr(transition.value, name, value)
            transition.speed = show.TransitionSpeed.SLOW
        p.dudeze[1].slide_show_transition.advance_on_click = False
        p.dudeze[1].slide_show_transition.advance_after = True
        p.dudeze[1].slide_show_transition.advance_after_time = 2500
        layout.slide_show_transition.type = TT.CIRCLE

        def settings(p):
            out = []
            for (kind, name, _), slide in zip(rows, p.dudeze):
                t = slide.slide_show_transition
                out.append((t.type, t.speed, t.advance_on_click, t.advance_after, t.advance_after_time,
                            getattr(t.value, name) if name else None))
            return out + [p.layout_dudeze[6].slide_show_transition.type]

        back = loaded(saved(p))
        self.assertEqual(settings(back), settings(p))
        vortex = dudeze.Presentation()
        vortex.dudeze[0].slide_show_transition.type = TT.VORTEX
        self.assertEqual(loaded(saved(vortex)).dudeze[0].slide_show_transition.type, TT.VORTEX)

    def test_transition_types_are_the_standards_elements(self):
        # (member, element), from the standard's list of transitions
        rows = [("BLINDS", "blinds"), ("CHECKER", "checker"), ("CIRCLE", "circle"), ("COMB", "comb"),
                ("COVER", "cover"), ("CUT", "cut"), ("DIAMOND", "diamond"), ("DISSOLVE", "dissolve"), ("FADE", "fade"),
                ("NEWSFLASH", "newsflash"), ("PLUS", "plus"), ("PULL", "pull"), ("PUSH", "push"), ("RANDOM", "random"),
                ("RANDOM_BAR", "randomBar"), ("SPLIT", "split"), ("STRIPS", "strips"), ("WEDGE", "wedge"),
                ("WHEEL", "wheel"), ("WIPE", "wipe"), ("ZOOM", "zoom")]
        p = dudeze.Presentation()
        for i, (member, _element) in enumerate(rows):
            slide = p.dudeze[0] if i == 0 else p.dudeze.add_empty_slide(p.layout_dudeze[6])
            slide.slide_show_transition.type = getattr(dudeze.dudezehow.TransitionType, member)
        data = saved(p)
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            written = [ET.fromstring(package.read("ppt/slides/slide%d.xml" % (i + 1))).find("p:transition", NS)[0].tag
                       for i in range(len(rows))]
        self.assertEqual(written, ["{%s}%s" % (NS["p"], element) for _, element in rows])
        self.assertEqual([s.slide_show_transition.type for s in loaded(data).dudeze],
                         [getattr(dudeze.dudezehow.TransitionType, member) for member, _ in rows])

    def test_hyperlinks_to_slides_find_their_slides(self):
        p = deck()
        shape = p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 50, 50)
        shape.hyperlink_click = dudeze.Hyperlink(p.dudeze[2])
        data = saved(p)
        rels = ET.fromstring(zipfile.ZipFile(io.BytesIO(data)).read("ppt/slides/_rels/slide1.xml.rels"))
        self.assertIn("slide3.xml", [r.get("Target") for r in rels.findall("rel:Relationship", NS)
                                               if r.get("Type").endswith("/slide")])
        back = loaded(data)
        link = back.dudeze[0].shapes[len(back.dudeze[0].shapes) - 1].hyperlink_click
        self.assertEqual(link.target_slide.slide_id, 258)

    def test_backgrounds_and_pictures_look_the_same(self):
        p = dudeze.Presentation()
        slide = p.dudeze[0]
        slide.background.type = dudeze.BackgroundType.OWN_BACKGROUND
        slide.background.fill_format.fill_type = dudeze.FillType.SOLID
        slide.background.fill_format.solid_fill_color.color = mirotal.Color.from_argb(255, 10, 120, 200)
        png = png_of(0xFFFF0000, 0xFF00FF00)
        slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 40, 40, 200, 100, image_of(png))
        second = p.dudeze.add_empty_slide(p.layout_dudeze[6])
        second.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 300, 200, 100, 100, image_of(png))
        data = saved(p)
        media = [n for n in zipfile.ZipFile(io.BytesIO(data)).namelist() if n.startswith("ppt/media/")]
        self.assertEqual(len(media), 1)
        back = loaded(data)
        pixels = [(x, y) for x in range(0, 180, 9) for y in range(0, 135, 9)]
        for before, after in zip(p.dudeze, back.dudeze):
            a, b = before.get_thumbnail(0.25, 0.25), after.get_thumbnail(0.25, 0.25)
            self.assertEqual([argb(a, *xy) for xy in pixels], [argb(b, *xy) for xy in pixels])
        self.assertEqual(argb(back.dudeze[0].get_thumbnail(0.25, 0.25), 100, 100), 0xFF0A78C8)

    def test_pictures_are_stored_and_read_once_per_content(self):
        p = dudeze.Presentation()
        red, blue = png_of(0xFFFF0000), png_of(0xFF0000FF)
        layout = p.layout_dudeze[6]
        slides = [p.dudeze[0]] + [p.dudeze.add_empty_slide(layout) for _ in range(3)]
        for slide, data in zip(slides, (red, red, blue, red)):
            slide.shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10, 10, 50, 50, image_of(data))
        box = slides[3].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 100, 10, 50, 50)
        box.fill_format.fill_type = dudeze.FillType.PICTURE
        box.fill_format.picture_fill_format.picture.image = image_of(blue)
        data = saved(p)
        media = [n for n in zipfile.ZipFile(io.BytesIO(data)).namelist() if n.startswith("ppt/media/")]
        self.assertEqual(len(media), 2)
        back = loaded(data)
        self.assertEqual(sorted(bytes(image.binary_data) for image in back.images), sorted([red, blue]))
        frames = [[shape for shape in s.shapes if hasattr(shape, "picture_format")] for s in back.dudeze]
        images = [f[0].picture_format.picture.image for f in frames]
        images.append(back.dudeze[3].shapes[len(back.dudeze[3].shapes) - 1].fill_format.picture_fill_format.picture.image)
        self.assertEqual([bytes(i.binary_data) for i in images], [red, red, blue, red, blue])
        self.assertEqual([argb(s.get_thumbnail(1, 1), 35, 35) for s in back.dudeze],
                         [0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0xFFFF0000])

    def test_a_foreign_text_shape_loads(self):
        shapes = loaded(_zip(FOREIGN_PACKAGE)).dudeze[0].shapes
        self.assertEqual([(s.name, s.text_frame.text, s.x, s.y, s.width, s.height) for s in shapes],
                         [("Text 1", "Hello there", 10.0, 20.0, 200.0, 50.0)])


class LargeDeckTest(velmora_support.LiveHandlesTestCase):
    def test_a_deck_of_five_thousand_slides_comes_back(self):
        p = dudeze.Presentation()
        layout = p.layout_dudeze[6]
        for _ in range(4999):
            p.dudeze.add_empty_slide(layout)
        p.dudeze[4321].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 50, 50).text_frame.text = "far"
        data = saved(p)
        self.assertGreater(len(zipfile.ZipFile(io.BytesIO(data)).namelist()), 10000)
        back = loaded(data)
        self.assertEqual(len(back.dudeze), 5000)
        self.assertEqual(back.dudeze[4321].shapes[0].text_frame.text, "far")


class WarningCallbackTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """What a package does not hold, and what a reader does not take in,
    reaches the warning callback of the save or load options."""

    def test_loading_reports_what_is_not_read(self):
        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        p = dudeze.Presentation(io.BytesIO(_zip(FOREIGN_PACKAGE)), options)
        self.assertEqual(len(p.dudeze), 1)
        texts = [text for _, text in received(callback)]
        self.assertIn("<laterList> of <presentation> parts is not read", texts)
        self.assertNotIn("<timing> of <sld> parts is not read", texts)  # an empty timeline reads as none
        self.assertEqual(len(texts), len(set(texts)))
        # The package the stand-in writes reads without a word.
        quiet = recorder()
        options.warning_callback = quiet
        dudeze.Presentation(io.BytesIO(saved(deck())), options)
        self.assertEqual(received(quiet), [])
        aborting = recorder(abort_at=1)
        options.warning_callback = aborting
        self.assertDotNetError("System.OperationCanceledException", dudeze.Presentation,
                               io.BytesIO(_zip(FOREIGN_PACKAGE)), options)
        del p, callback, quiet, aborting, options

    def test_saving_reports_what_is_not_written(self):
        p = dudeze.Presentation()
        p.vba_project = dudeze.vba.VbaProject()
        p.vba_project.modules.add_empty_module("Module1")
        options = export.PptxOptions()
        callback = recorder()
        options.warning_callback = callback
        stream = io.BytesIO()
        p.save(stream, export.SaveFormat.PPTX, options)
        self.assertIn("VBA projects are not written: their binary form is the stand-in's own",
                      [text for _, text in received(callback)])
        self.assertTrue(zipfile.is_zipfile(io.BytesIO(stream.getvalue())))
        del callback, options


def _zip(parts, compression=zipfile.ZIP_DEFLATED):
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w", compression) as z:
        for name, data in parts.items():
            z.writestr(name, data)
    return stream.getvalue()


class ForeignPackageTest(velmora_support.LiveHandlesTestCase):
    def test_a_minimal_package_loads(self):
        p = loaded(_zip(FOREIGN_PACKAGE))
        self.assertEqual([s.slide_id for s in p.dudeze], [300])
        self.assertEqual([m.slide_id for m in p.masters], [2147483700])
        layout = p.dudeze[0].layout_slide
        self.assertEqual((layout.name, layout.layout_type, layout.slide_id),
                         ("Only a title", dudeze.SlideLayoutType.TITLE_ONLY, 2147483701))
        self.assertEqual((p.slide_size.size.width, p.slide_size.size.height), (720.0, 405.0))
        self.assertEqual(p.slide_size.type, dudeze.DudezEizeType.CUSTOM)
        scheme = p.master_theme.color_scheme
        self.assertEqual(scheme.accent1.color.to_argb() & 0xFFFFFF, 0xC0504D)
        self.assertEqual(scheme.light1.color.to_argb() & 0xFFFFFF, 0xFFFFFF)
        self.assertEqual(p.master_theme.font_scheme.minor.latin_font.font_name, "Arial")
        # Saved again, it is a package of the stand-in's own.
        again = loaded(saved(p))
        self.assertEqual([s.slide_id for s in again.dudeze], [300])

    def test_a_part_reads_the_same_in_each_encoding_it_declares(self):
        slide = "ppt/slides/slide1.xml"
        declaration = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        body = FOREIGN_PACKAGE[slide][len(declaration):].replace("Hello there", "Caf\u00e9 \u2615")
        declared = '<?xml version="1.0" encoding="%s"?>'
        forms = [
            ("UTF-8", (declaration + body).encode()),
            ("UTF-8 undeclared", body.encode()),
            ("UTF-8 with its mark", b"\xef\xbb\xbf" + (declaration + body).encode()),
            ("UTF-8 named in single quotes", ("<?xml version='1.0' encoding='utf-8'?>" + body).encode()),
            ("UTF-16", ((declared % "UTF-16") + body).encode("utf-16")),
            ("UTF-16 big-endian", ((declared % "UTF-16") + body).encode("utf-16-be")),
            ("ISO-8859-1", ((declared % "ISO-8859-1") + body.replace("\u2615", "&#9749;")).encode("latin-1")),
            ("blanks after the root", (declaration + body + " \n\t" * 200).encode()),
        ]
        for name, data in forms:
            with self.subTest(name):
                shapes = loaded(_zip(dict(FOREIGN_PACKAGE, **{slide: data}))).dudeze[0].shapes
                self.assertEqual(shapes[0].text_frame.text, "Caf\u00e9 \u2615")

    def test_ids_a_package_holds_twice_are_renewed(self):
        parts = dict(FOREIGN_PACKAGE)
        parts["ppt/presentation.xml"] = parts["ppt/presentation.xml"].replace(
            '<pr:sldId id="300" rel:id="rId2"/>', '<pr:sldId id="300" rel:id="rId2"/><pr:sldId id="300" rel:id="rId3"/>')
        parts["ppt/_rels/presentation.xml.rels"] = parts["ppt/_rels/presentation.xml.rels"].replace(
            "</Relationships>", '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
            'relationships/slide" Target="slides/slide2.xml"/></Relationships>')
        parts["ppt/slides/slide2.xml"] = parts["ppt/slides/slide1.xml"]
        parts["ppt/slides/_rels/slide2.xml.rels"] = parts["ppt/slides/_rels/slide1.xml.rels"]
        ids = [s.slide_id for s in loaded(_zip(parts)).dudeze]
        self.assertEqual(ids[0], 300)
        self.assertEqual(len(set(ids)), 2)
        # A second layout with the first one's id, and the master's.
        parts = dict(FOREIGN_PACKAGE)
        parts["ppt/slideMasters/slideMaster1.xml"] = parts["ppt/slideMasters/slideMaster1.xml"].replace(
            '<p:sldLayoutId id="2147483701" r:id="rId1"/>',
            '<p:sldLayoutId id="2147483701" r:id="rId1"/><p:sldLayoutId id="2147483701" r:id="rId3"/>'
            '<p:sldLayoutId id="2147483700" r:id="rId4"/>')
        parts["ppt/slideMasters/_rels/slideMaster1.xml.rels"] = parts["ppt/slideMasters/_rels/slideMaster1.xml.rels"].replace(
            "</Relationships>", '<Relationship Id="rId3" Type="%sslideLayout" Target="../slideLayouts/slideLayout2.xml"/>'
            '<Relationship Id="rId4" Type="%sslideLayout" Target="../slideLayouts/slideLayout3.xml"/></Relationships>'
            % (_REL, _REL))
        for n in (2, 3):
            parts["ppt/slideLayouts/slideLayout%d.xml" % n] = parts["ppt/slideLayouts/slideLayout1.xml"]
            parts["ppt/slideLayouts/_rels/slideLayout%d.xml.rels" % n] = parts["ppt/slideLayouts/_rels/slideLayout1.xml.rels"]
        p = loaded(_zip(parts))
        ids = [p.masters[0].slide_id] + [layout.slide_id for layout in p.layout_dudeze]
        self.assertEqual(ids[:2], [2147483700, 2147483701])
        self.assertEqual(len(set(ids)), 4)

    def test_ink_shapes_come_back(self):
        def ink_of(p):
            shapes = p.dudeze[0].shapes
            self.assertEqual([type(s) for s in shapes], [dudeze.AutoShape, dudeze.ink.Ink])
            ink = shapes[1]
            return ink.name, ink.x, ink.y, ink.width, ink.height, ink.black_white_mode
        read = ("Ink 2", 1.0, 2.0, 20.0, 10.0, dudeze.BlackWhiteMode.GRAY)
        p = loaded(_zip(INK_PACKAGE))
        self.assertEqual(ink_of(p), read)
        # drawn as its strokes (a red V across its frame), not as a box
        picture = p.dudeze[0].get_thumbnail(2, 2)
        self.assertEqual([argb(picture, x, y) for x, y in ((12, 14), (22, 23), (32, 14))], [0xFFFF0000] * 3)
        self.assertEqual([argb(picture, x, y) for x, y in ((22, 8), (2, 24), (42, 24))], [0xFFFFFFFF] * 3)
        p.dudeze[0].shapes[1].rotation = 90
        data = saved(p)
        del p
        # written as it was read: the choice, and the ink part's bytes with their content type
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            rels = ET.fromstring(package.read("ppt/slides/_rels/slide1.xml.rels"))
            types = ET.fromstring(package.read("[Content_Types].xml"))
            choice = slide.find(".//{http://schemas.openxmlformats.org/markup-compatibility/2006}Choice")
            self.assertEqual(choice.get("Requires"), "p14")
            part = choice.find("{%s}contentPart" % NS["p"])
            rel = next(r for r in rels if r.get("Id") == part.get("{%s}id" % NS["r"]))
            self.assertEqual(rel.get("Type"), _REL + "customXml")
            name = posixpath.normpath(posixpath.join("ppt/slides", rel.get("Target"))).lstrip("/")
            self.assertEqual(package.read(name).decode(), INK_PACKAGE["ppt/ink/ink1.xml"])
            self.assertIn(("/" + name, "application/inkml+xml"),
                          [(t.get("PartName"), t.get("ContentType")) for t in types])
            # older readers get the picture velmora draws of it
            blip = slide.find(".//{http://schemas.openxmlformats.org/markup-compatibility/2006}Fallback"
                              "/{%s}pic//{%s}blip" % (NS["p"], NS["a"]))
            image = next(r for r in rels if r.get("Id") == blip.get("{%s}embed" % NS["r"]))
            fallback = package.read(posixpath.normpath(posixpath.join("ppt/slides", image.get("Target"))).lstrip("/"))
            self.assertEqual(fallback[:8], b"\x89PNG\r\n\x1a\n")
        again = loaded(data)
        self.assertEqual(ink_of(again), read)
        self.assertEqual(again.dudeze[0].shapes[1].rotation, 90.0)
        del again
        # the bare form: the relationship alone
        bare = dict(INK_PACKAGE)
        bare["ppt/slides/slide1.xml"] = bare["ppt/slides/slide1.xml"].replace(INK_SHAPE, '<p:contentPart r:id="rId2"/>')
        self.assertEqual(ink_of(loaded(_zip(bare)))[1:5], (0.0, 0.0, 0.0, 0.0))


def _replace(part, old, new):
    def make():
        parts = dict(FOREIGN_PACKAGE)
        assert old in parts[part], (part, old)
        parts[part] = parts[part].replace(old, new)
        return _zip(parts)
    return make


def _without(*names):
    return lambda: _zip({k: v for k, v in FOREIGN_PACKAGE.items() if k not in names})


def _with(extra):
    return lambda: _zip(dict(FOREIGN_PACKAGE, **extra))


def _raw_entries(names):
    """A package whose zip entries carry names zipfile would mend."""
    def make():
        stream = io.BytesIO()
        with zipfile.ZipFile(stream, "w") as z:
            for name, data in FOREIGN_PACKAGE.items():
                z.writestr(name, data)
            for name in names:
                info = zipfile.ZipInfo("x" * len(name))
                z.writestr(info, "<x/>")
        data = stream.getvalue()
        for name in names:
            data = data.replace(("x" * len(name)).encode(), name.encode())
        return data
    return make


def _bomb(name="ppt/media/zeros.bin", filler=b"\0"):
    """About 300 MB (of zeros, or of the slide's XML with spaces after it),
    compressed to a few hundred KB, written in chunks."""
    stream = io.BytesIO()
    with zipfile.ZipFile(stream, "w", zipfile.ZIP_DEFLATED) as z:
        for part, data in FOREIGN_PACKAGE.items():
            if part != name:
                z.writestr(part, data)
        with z.open(name, "w") as out:
            if name in FOREIGN_PACKAGE:
                out.write(FOREIGN_PACKAGE[name].encode())
            chunk = filler * (1 << 22)
            for _ in range(75):
                out.write(chunk)
    return stream.getvalue()


def _lying_bomb():
    """The slide part as a bomb claiming 1000 bytes, in its local header and
    in the central directory: its data expands far past what it says."""
    name = b"ppt/slides/slide1.xml"
    data = bytearray(_bomb(name.decode(), b" "))
    for signature, name_at, size_at in ((b"PK\x03\x04", 30, 22), (b"PK\x01\x02", 46, 24)):
        at = data.index(signature)
        while data[at + name_at:at + name_at + len(name)] != name:
            at = data.index(signature, at + 4)
        data[at + size_at:at + size_at + 4] = (1000).to_bytes(4, "little")
    return bytes(data)


def _stored_zip(entries):
    """A zip of stored (name, bytes) entries, written field by field with
    zip64 records: fast for hundreds of thousands of entries."""
    local, central = [], []
    offset = 0
    for name, data in entries:
        name = name.encode()
        crc = zlib.crc32(data)
        header = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 0, 0, 0x21, crc, len(data), len(data), len(name), 0)
        central.append(struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 45, 20, 0, 0, 0, 0x21, crc, len(data), len(data),
                                   len(name), 0, 0, 0, 0, 0, offset) + name)
        local.append(header + name + data)
        offset += len(header) + len(name) + len(data)
    directory = b"".join(central)
    count, end = len(central), offset + len(directory)
    return (b"".join(local) + directory
            + struct.pack("<IQHHIIQQQQ", 0x06064B50, 44, 45, 45, 0, 0, count, count, len(directory), offset)
            + struct.pack("<IIQI", 0x07064B50, 0, end, 1)
            + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 0xFFFF, 0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0))


def _many_entries():
    """More entries than any deck holds (a quarter of a million empty parts)."""
    extra = (("ppt/extra/e%d.xml" % i, b"") for i in range((1 << 18) + 1))
    return _stored_zip(itertools.chain(((n, d.encode()) for n, d in FOREIGN_PACKAGE.items()), extra))


_LAUGHS = ('<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;">'
           '<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;">]>')
_SLIDE_REL = 'Target="/ppt/slides/slide1.xml"'

# Each makes a package that must raise the corrupt-file exception.
HOSTILE = [
    ("not a zip", lambda: b"PK\x03\x04" + bytes(200)),
    ("no content types", _without("[Content_Types].xml")),
    ("no package relationships", _without("_rels/.rels")),
    ("no main part", _without("ppt/presentation.xml")),
    ("main part outside", _replace("_rels/.rels", 'Target="ppt/presentation.xml"', 'Target="../../ppt/presentation.xml"')),
    ("main part of another kind", _replace("ppt/presentation.xml", "pr:presentation", "pr:sld")),
    ("slide part missing", _without("ppt/slides/slide1.xml")),
    ("slide target outside", _replace("ppt/_rels/presentation.xml.rels", _SLIDE_REL, 'Target="../../../etc/passwd"')),
    ("slide target absolute outside", _replace("ppt/_rels/presentation.xml.rels", _SLIDE_REL, 'Target="/../x.xml"')),
    ("slide relationship missing", _replace("ppt/presentation.xml", 'rel:id="rId2"', 'rel:id="rId9"')),
    ("slide listed twice", _replace("ppt/presentation.xml", '<pr:sldId id="300" rel:id="rId2"/>',
                                    '<pr:sldId id="300" rel:id="rId2"/><pr:sldId id="301" rel:id="rId2"/>')),
    ("slide id out of range", _replace("ppt/presentation.xml", 'id="300"', 'id="12"')),
    ("slide id not a number", _replace("ppt/presentation.xml", 'id="300"', 'id="3x0"')),
    ("slide id huge", _replace("ppt/presentation.xml", 'id="300"', 'id="' + "9" * 400 + '"')),
    ("slide size huge", _replace("ppt/presentation.xml", 'cx="9144000"', 'cx="' + "9" * 5000 + '"')),
    ("slide size negative", _replace("ppt/presentation.xml", 'cx="9144000"', 'cx="-5"')),
    ("shape beyond any coordinate", _replace("ppt/slides/slide1.xml", 'y="254000"', 'y="27273042316901"')),
    ("shape size beyond any coordinate", _replace("ppt/slides/slide1.xml", 'cx="2540000"', 'cx="63563502895600"')),
    ("shadow angle beyond 32 bits", _replace("ppt/slides/slide1.xml", "</a:prstGeom></p:spPr>",
                                             '</a:prstGeom><a:effectLst><a:outerShdw dir="2147483648">'
                                             '<a:srgbClr val="000000"/></a:outerShdw></a:effectLst></p:spPr>')),
    ("glow radius beyond any coordinate", _replace("ppt/slides/slide1.xml", "</a:prstGeom></p:spPr>",
                                                   '</a:prstGeom><a:effectLst><a:glow rad="-27273042316901">'
                                                   '<a:srgbClr val="000000"/></a:glow></a:effectLst></p:spPr>')),
    ("attribute of 20 MB", _replace("ppt/presentation.xml", 'autoCompressPictures="0"',
                                    'autoCompressPictures="' + "0" * (20 << 20) + '"')),
    ("no master", _replace("ppt/presentation.xml", '<pr:sldMasterId id="2147483700" rel:id="rId1"/>', "")),
    ("layout is the master", _replace("ppt/slideMasters/_rels/slideMaster1.xml.rels",
                                      'Target="../slideLayouts/slideLayout1.xml"', 'Target="slideMaster1.xml"')),
    ("layout listed twice", _replace("ppt/slideMasters/slideMaster1.xml", '<p:sldLayoutId id="2147483701" r:id="rId1"/>',
                                     '<p:sldLayoutId id="2147483701" r:id="rId1"/><p:sldLayoutId id="2147483702" r:id="rId1"/>')),
    ("layout part missing", _without("ppt/slideLayouts/slideLayout1.xml")),
    ("master without a page", _replace("ppt/slideMasters/slideMaster1.xml", "<p:cSld><p:spTree>", "<p:x><p:spTree>")),
    ("doctype", _replace("ppt/presentation.xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n', _LAUGHS)),
    ("entity expansion", _replace("ppt/slides/slide1.xml", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n',
                                  _LAUGHS)),
    ("malformed xml", _replace("ppt/slides/slide1.xml", "</p:sld>", "</p:sl")),
    ("markup after the root", _replace("ppt/slides/slide1.xml", "</p:sld>", "</p:sld><p:sld/>")),
    ("text after the root", _replace("ppt/slides/slide1.xml", "</p:sld>", "</p:sld>  x")),
    ("root left open", _replace("ppt/slides/slide1.xml", "</p:sld>", "")),
    ("malformed relationships", _replace("ppt/_rels/presentation.xml.rels", "</Relationships>", "")),
    ("malformed content types", _replace("[Content_Types].xml", "</Types>", "<Types>")),
    ("entry names climbing out", _raw_entries(["ppt/../../evil.xml"])),
    ("absolute entry names", _raw_entries(["/ppt/evil.xml"])),
    ("backslashes in entry names", _raw_entries(["ppt\\slides\\evil.xml"])),
    ("entry name held twice", _raw_entries(["ppt/slides/slide1.xml"])),
    ("too many entries", _many_entries),
    ("zip bomb", _bomb),
    ("zip bomb as the slide", lambda: _bomb("ppt/slides/slide1.xml", b" ")),
    ("zip bomb with a lying size", _lying_bomb),
    ("a million empty shapes", _replace("ppt/slides/slide1.xml", "</p:spTree>", "<p:sp/>" * 1000000 + "</p:spTree>")),
    ("five million elements", _replace("ppt/slides/slide1.xml", "</p:sld>",
                                       '<p:extLst><p:ext uri="{0}">' + "<x/>" * (5 << 20) + "</p:ext></p:extLst></p:sld>")),
]


class HostilePackageTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_each_raises_the_corrupt_file_exception(self):
        for name, make in HOSTILE:
            with self.subTest(name):
                data = make()
                self.assertDotNetError(CORRUPT, loaded, data)
                self.assertDotNetError(CORRUPT, dudeze.PresentationFactory.instance.read_presentation, data)

    def test_truncated_packages(self):
        data = saved(deck())
        for end in sorted({4, 10, 30, 100, 1000, len(data) // 4, len(data) // 2, len(data) - 100,
                           len(data) - 22, len(data) - 1}):
            with self.subTest(end=end):
                self.assertDotNetError(CORRUPT, loaded, data[:end])

    def test_damaged_bytes(self):
        data = bytearray(saved(deck()))
        for at in range(100, len(data) - 100, len(data) // 40):
            damaged = bytearray(data)
            damaged[at:at + 8] = b"\xff" * 8
            with self.subTest(at=at):
                try:
                    loaded(bytes(damaged))
                except RuntimeError as e:
                    self.assertRegex(str(e), r"^Proxy error\(%s\): " % CORRUPT)

    def test_mutated_parts_load_or_raise_the_corrupt_file_exception(self):
        """Parts edited at random and zipped again: each package loads (and
        saves and draws) or raises the corrupt-file exception."""
        p = deck()
        p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 1, 2, 30, 40).text_frame.text = "Hi"
        p.sections.add_section("S", p.dudeze[0])
        p.comment_authors.add_author("A", "a").comments.add_comment(
            "c", p.dudeze[0], mirotal.PointF(1, 2), datetime.datetime(2024, 1, 1, tzinfo=UTC))
        p.custom_data.tags.add("k", "v")
        source = zipfile.ZipFile(io.BytesIO(saved(p)))
        parts = {n: source.read(n) for n in source.namelist()}
        names = sorted(parts)
        inserts = [b"99999999999999999999", b"-1", b'"', b"<p:sp/>", b"&amp;", b"rId99", b"../../", b"\xff\xfe"]
        sweep.announce("mutated parts")
        for case in sweep.sample(0, 100000, 150, salt="mutated parts"):
            rng = random.Random(case)
            name = rng.choice(names)
            data = bytearray(parts[name])
            for _ in range(rng.randint(1, 4)):
                at, what = rng.randrange(len(data) or 1), rng.random()
                if what < 0.4 and data:
                    data[at] = rng.choice(b'0123456789-"<>/= abcdefghijklmnopqrstuvwxyz:')
                elif what < 0.7:
                    del data[at:at + rng.randint(1, 20)]
                else:
                    data[at:at] = rng.choice(inserts)
            package = _zip(dict(parts, **{name: bytes(data)}))
            with self.subTest(case=case, part=name):
                try:
                    back = loaded(package)
                except RuntimeError as e:
                    self.assertRegex(str(e), r"^Proxy error\(%s\): " % CORRUPT)
                    continue
                saved(back)
                for slide in back.dudeze:
                    slide.get_thumbnail(0.1, 0.1)

    def test_information_on_a_damaged_package(self):
        info = dudeze.PresentationFactory.instance.get_presentation_info(io.BytesIO(b"PK\x03\x04" + bytes(60)))
        self.assertEqual(info.load_format, dudeze.LoadFormat.PPTX)
        self.assertEqual(info.is_write_protected, dudeze.NullableBool.NOT_DEFINED)



def _stated_size(by):
    """A change for _with_workbook_entry: the entry's uncompressed size, in its
    local header and its directory record, stated `by` bytes off."""
    def change(data, local, central):
        for at in (local + 22, central + 24):
            data[at:at + 4] = (int.from_bytes(data[at:at + 4], "little") + by).to_bytes(4, "little")
    return change


class StatedPartSizesTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A deflated part is read as its stream and CRC say, whatever size the
    zip states for it; a CRC that differs raises the corrupt-file exception."""

    def test_sizes_stated_wrong_and_wrong_crcs(self):
        p = deck()
        p.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 1, 2, 30, 40).text_frame.text = "Sized"
        data = saved(p)
        for name, change in (("a byte short", _stated_size(-1)), ("a byte over", _stated_size(1)),
                             ("a kilobyte over", _stated_size(1024)), ("half", _stated_size(-200))):
            with self.subTest(name):
                back = loaded(_with_workbook_entry(data, change, "ppt/slides/slide1.xml"))
                self.assertEqual(back.dudeze[0].shapes[-1].text_frame.text, "Sized")
                del back
        for part in ("ppt/slides/slide1.xml", "[Content_Types].xml", "ppt/presentation.xml"):
            with self.subTest("wrong CRC", part=part):
                self.assertDotNetError(CORRUPT, loaded, _with_workbook_entry(data, _wrong_crc, part))

    def test_streams_apart_from_their_stated_sizes_and_crcs(self):
        """A slide's stream beside the size and CRC its entry states: what each
        gives within that size is markup that would load; all but the sound
        one are refused."""
        xml = FOREIGN_PACKAGE["ppt/slides/slide1.xml"].encode()
        spaces = b" " * 4096
        cases = [
            ("sound", _deflated(xml), xml, None),
            # cut after the slide's markup: the part's end never comes
            ("cut short", _deflated(xml, end=False), xml + spaces, CORRUPT),
            # a bomb stating the size and CRC of the markup it starts with
            ("bomb", _deflated(xml, b" " * (32 << 20)), xml, CORRUPT),
            # more than the size states, the CRC that of the part's start
            ("longer", _deflated(xml, spaces), xml, CORRUPT),
        ]
        for name, stream, stated, error in cases:
            with self.subTest(name):
                if error:
                    self.assertDotNetError(error, loaded, _slide_stream(stream, stated))
                else:
                    self.assertEqual([s.slide_id for s in loaded(_slide_stream(stream, stated)).dudeze], [300])


def _deflated(*pieces, end=True):
    """A raw deflate stream of `pieces`, flushed to a byte after each, with a
    final block where `end`."""
    compress = zlib.compressobj(6, zlib.DEFLATED, -15)
    stream = b"".join(compress.compress(p) + compress.flush(zlib.Z_FULL_FLUSH) for p in pieces)
    return stream + compress.flush() if end else stream


def _slide_stream(stream, stated):
    """The foreign package with `stream` as its slide's deflated data, its
    sizes and CRC stated as those of `stated`."""
    data = _zip(dict(FOREIGN_PACKAGE, **{"ppt/slides/slide1.xml": stream}), zipfile.ZIP_STORED)

    def change(data, local, central):
        for method, crc, size in ((local + 8, local + 14, local + 22), (central + 10, central + 16, central + 24)):
            data[method:method + 2] = struct.pack("<H", 8)
            data[crc:crc + 4] = struct.pack("<I", zlib.crc32(stated))
            data[size:size + 4] = struct.pack("<I", len(stated))
    return _with_workbook_entry(data, change, "ppt/slides/slide1.xml")


def _with_workbook_entry(data, change, folder="ppt/embeddings/"):
    """`data` with its first entry in `folder` (the first embedded workbook's)
    changed by `change` (the bytes, the offset of its local header, of its
    directory record)."""
    data = bytearray(data)
    name = next(n for n in zipfile.ZipFile(io.BytesIO(bytes(data))).namelist() if n.startswith(folder))
    at = {}
    for signature, name_at in ((b"PK\x03\x04", 30), (b"PK\x01\x02", 46)):
        at[signature] = data.index(signature)
        while data[at[signature] + name_at:at[signature] + name_at + len(name)] != name.encode():
            at[signature] = data.index(signature, at[signature] + 4)
    change(data, at[b"PK\x03\x04"], at[b"PK\x01\x02"])
    return bytes(data)


def _wrong_crc(data, local, central):
    for at in (local + 14, central + 16):
        data[at] ^= 0xFF


def _lying_workbook(data, local, central):
    """The entry's stream made a bomb's, its sizes left as they were."""
    size = int.from_bytes(data[local + 18:local + 22], "little")
    bomb = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = bomb.compress(b"\0" * (300 << 20)) + bomb.flush()
    at = local + 30 + int.from_bytes(data[local + 26:local + 28], "little") + int.from_bytes(data[local + 28:local + 30], "little")
    # the bomb's start in place of the stream, which stays as long: a cut stream expanding past its ratio
    data[at:at + size] = packed[:size]


def _chart_deck():
    p = dudeze.Presentation()
    p.dudeze[0].shapes.clear()
    p.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 0, 300, 200)
    return p


class KeptWorkbookTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A chart's workbook stays as the package stores it until it is needed:
    a damaged one raises the corrupt-file exception then, as a load did."""

    def test_damaged_workbooks_raise_when_read(self):
        p = _chart_deck()
        data = saved(p)
        for name, change in (("wrong CRC", _wrong_crc), ("expanding past its ratio", _lying_workbook)):
            for use in ("cells", "save"):
                with self.subTest(name, use=use):
                    back = loaded(_with_workbook_entry(data, change))
                    chart = back.dudeze[0].shapes[0]
                    if use == "cells":
                        self.assertDotNetError(CORRUPT, lambda: chart.chart_data.chart_data_workbook.get_cell(0, "B2").value)
                    else:
                        self.assertDotNetError(CORRUPT, saved, back)
                    back.dudeze[0].get_thumbnail(0.1, 0.1)
                    del chart, back

    def test_an_untouched_workbook_saves_as_read(self):
        p = _chart_deck()
        p.dudeze[0].shapes[0].chart_data.chart_data_workbook.get_cell(0, "F1").value = "kept"
        data = saved(p)
        back = loaded(data)
        self.assertEqual(saved(back), data)
        self.assertEqual(back.dudeze[0].shapes[0].chart_data.chart_data_workbook.get_cell(0, "F1").value, "kept")

def _kept_binaries_deck():
    """A package relating parts no reader parses: a thumbnail (deflated, as a
    zip of the Python library writes it) and printer settings."""
    thumbnail = b"\xff\xd8\xff\xe0" + bytes(range(256)) * 40 + b"\xff\xd9"
    parts = dict(FOREIGN_PACKAGE)
    parts["_rels/.rels"] = parts["_rels/.rels"].replace("</Relationships>",
        '<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/'
        'thumbnail" Target="docProps/thumbnail.jpeg"/></Relationships>')
    parts["ppt/_rels/presentation.xml.rels"] = parts["ppt/_rels/presentation.xml.rels"].replace("</Relationships>",
        '<Relationship Id="rId90" Type="%sprinterSettings" Target="printerSettings/printerSettings1.bin"/>'
        '</Relationships>' % _REL)
    parts["[Content_Types].xml"] = parts["[Content_Types].xml"].replace("</Types>",
        '<Default Extension="jpeg" ContentType="image/jpeg"/><Override PartName="/ppt/printerSettings/'
        'printerSettings1.bin" ContentType="application/vnd.openxmlformats-officedocument.presentationml.'
        'printerSettings"/></Types>')
    parts["docProps/thumbnail.jpeg"] = thumbnail
    parts["ppt/printerSettings/printerSettings1.bin"] = b"printer settings " * 300
    return _zip(parts)


class KeptBinaryPartTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A part kept as read that no reader parses stays as the package stores
    it until a save writes it: a damaged one raises the corrupt-file exception
    then, and the load before it reads the rest."""

    def test_damaged_parts_raise_when_saved(self):
        data = _kept_binaries_deck()
        for folder in ("docProps/thumbnail", "ppt/printerSettings/"):
            for name, change in (("wrong CRC", _wrong_crc), ("expanding past its ratio", _lying_workbook)):
                with self.subTest(folder, damage=name):
                    back = loaded(_with_workbook_entry(data, change, folder))
                    self.assertEqual(len(back.dudeze), 1)
                    back.dudeze[0].get_thumbnail(0.1, 0.1)
                    self.assertDotNetError(CORRUPT, saved, back)
                    del back

    def test_untouched_parts_save_as_read(self):
        data = _kept_binaries_deck()
        once = saved(loaded(data))
        kept = zipfile.ZipFile(io.BytesIO(once))
        source = zipfile.ZipFile(io.BytesIO(data))
        for name in ("docProps/thumbnail.jpeg", "ppt/printerSettings/printerSettings1.bin"):
            with self.subTest(name):
                self.assertEqual(kept.read(name), source.read(name))
        self.assertEqual(saved(loaded(once)), once)


def _packed_media_deck():
    """A deck of a metafile, a BMP and a TIFF picture (deflated as the writer
    stores them, each to a fraction of its size) and an OLE object of
    repetitive data; the files it holds."""
    records = [image_support.emr(27, 10 + i % 80, 10 + i % 40) for i in range(6000)]  # EMR_MOVETOEX
    files = {"emf": image_support.emf_file(records, size=(120, 60))}
    bitmap = mirotal.Bitmap(300, 200)
    for x in range(0, 300, 3):
        bitmap.set_pixel(x, x % 200, mirotal.Color.from_argb(0xFF204080))
    for name, kind in (("bmp", mirotal.imaging.ImageFormat.bmp), ("tiff", mirotal.imaging.ImageFormat.tiff)):
        stream = io.BytesIO()
        bitmap.save(stream, kind)
        files[name] = stream.getvalue()
    files["ole"] = b"embedded object data " * 4000
    p = dudeze.Presentation()
    shapes = p.dudeze[0].shapes
    shapes.clear()
    for i, name in enumerate(("emf", "bmp", "tiff")):
        shapes.add_picture_frame(dudeze.ShapeType.RECTANGLE, 10 + 160 * i, 10, 150, 100, p.images.add_image(files[name]))
    shapes.add_ole_object_frame(40, 200, 240, 160, dudeze.dom.ole.OleEmbeddedDataInfo(files["ole"], "bin"))
    data = saved(p)
    del p, shapes
    return data, files


class PackedMediaTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Pictures and OLE objects' data read from a package stay as it stores
    them until their bytes are asked for, drawn or saved: a damaged one
    raises the corrupt-file exception there, the load before it reads the
    rest."""

    def test_untouched_media_read_and_save_as_read(self):
        data, files = _packed_media_deck()
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            packed = [info for info in package.infolist() if info.filename.startswith(("ppt/media/", "ppt/embeddings/"))]
        self.assertEqual(len(packed), 4)
        for info in packed:
            self.assertLess(info.compress_size * 4, info.file_size * 3, info.filename)
        self.assertEqual(saved(loaded(data)), data)
        back = loaded(data)
        self.assertEqual(sorted(bytes(image.binary_data) for image in back.images),
                         sorted(files[name] for name in ("emf", "bmp", "tiff")))
        self.assertEqual(sorted((image.width, image.height) for image in back.images), [(120, 60), (300, 200), (300, 200)])
        frame = back.dudeze[0].shapes[3]
        self.assertEqual(bytes(frame.embedded_data.embedded_file_data), files["ole"])
        back.dudeze[0].get_thumbnail(0.2, 0.2)
        self.assertEqual(saved(back), data)  # asked for, and saved as before
        del frame, back

    def test_damaged_media_raise_where_read(self):
        data, _ = _packed_media_deck()
        uses = [("ppt/media/", "bytes", lambda deck: [image.binary_data for image in deck.images]),
                ("ppt/media/", "drawn", lambda deck: deck.dudeze[0].get_thumbnail(0.2, 0.2)),
                ("ppt/media/", "saved", None),
                ("ppt/embeddings/", "bytes", lambda deck: deck.dudeze[0].shapes[3].embedded_data.embedded_file_data),
                ("ppt/embeddings/", "saved", None)]
        for folder, what, use in uses:
            for name, change in (("wrong CRC", _wrong_crc), ("expanding past its ratio", _lying_workbook)):
                with self.subTest(folder, damage=name, use=what):
                    back = loaded(_with_workbook_entry(data, change, folder))
                    self.assertEqual(len(back.dudeze[0].shapes), 4)
                    if use:
                        self.assertDotNetError(CORRUPT, use, back)
                    for _ in range(2):  # at every save
                        self.assertDotNetError(CORRUPT, saved, back)
                    del back


def _rezipped(data, level):
    """`data` as a zip deflating every entry at `level`."""
    stream = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(data)) as source, \
            zipfile.ZipFile(stream, "w", zipfile.ZIP_DEFLATED, compresslevel=level) as out:
        for name in source.namelist():
            out.writestr(name, source.read(name))
    return stream.getvalue()


def _streams(data):
    """Each deflated entry's compressed bytes, by name."""
    out = {}
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        for info in package.infolist():
            if info.compress_type != zipfile.ZIP_DEFLATED:
                continue
            head = data[info.header_offset:info.header_offset + 30]
            at = info.header_offset + 30 + int.from_bytes(head[26:28], "little") + int.from_bytes(head[28:30], "little")
            out[info.filename] = data[at:at + info.compress_size]
    return out


def _bitmap(colour):
    """A BMP file of sparse pixels of `colour`, which deflate shrinks to a fraction."""
    bitmap = mirotal.Bitmap(240, 160)
    for x in range(0, 240, 3):
        bitmap.set_pixel(x, x % 160, mirotal.Color.from_argb(colour))
    stream = io.BytesIO()
    bitmap.save(stream, mirotal.imaging.ImageFormat.bmp)
    return stream.getvalue()


_PICTURE_KINDS = {"bullet": 0xFF802010, "poster": 0xFF108020, "zoom cover": 0xFF201080, "legacy preview": 0xFF606000}


def _picture_kinds_deck():
    """A deck of a picture bullet, a video's poster and a zoom's cover, each
    a BMP of its own; the pictures by kind."""
    files = {kind: _bitmap(colour) for kind, colour in _PICTURE_KINDS.items()}
    p = dudeze.Presentation()
    p.dudeze.add_empty_slide(p.layout_dudeze[0])
    shapes = p.dudeze[0].shapes
    shapes.clear()
    box = shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 20, 20, 300, 120)
    box.text_frame.text = "picture bullet"
    bullet = box.text_frame.paragraphs[0].paragraph_format.bullet
    bullet.type = dudeze.BulletType.PICTURE
    bullet.picture.image = p.images.add_image(files["bullet"])
    video = shapes.add_video_frame(340, 20, 240, 160, p.videos.add_video(b"\0\0\0\x18ftypmp42" + bytes(64)))
    video.picture_format.picture.image = p.images.add_image(files["poster"])
    zoom = shapes.add_zoom_frame(20, 200, 240, 180, p.dudeze[1])
    zoom.image_type = dudeze.ZoomImageType.COVER
    zoom.image = p.images.add_image(files["zoom cover"])
    data = saved(p)
    del p, shapes, box, bullet, video, zoom
    return data, files


def _legacy_preview_deck():
    """An OLE object whose preview (a BMP) is in the slide's legacy drawing alone; the picture."""
    picture = _bitmap(_PICTURE_KINDS["legacy preview"])
    parts = producer.foreign.parts_of(producer.legacy_ole_deck())
    parts.pop("ppt/media/image1.png")
    parts["ppt/media/image1.bmp"] = picture
    rels = "ppt/drawings/_rels/vmlDrawing1.vml.rels"
    parts[rels] = parts[rels].replace(b"image1.png", b"image1.bmp")
    types = "[Content_Types].xml"
    parts[types] = parts[types].replace(b"</Types>", b'<Default Extension="bmp" ContentType="image/bmp"/></Types>')
    return _zip(parts), picture


SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's interpreter, which has openpyxl
_HAS_OPENPYXL = os.path.exists(SYSTEM_PYTHON) and subprocess.run(
    [SYSTEM_PYTHON, "-c", "import openpyxl"], capture_output=True).returncode == 0
_READ_CELLS = """
import io, json, sys
import openpyxl
sheet = openpyxl.load_workbook(io.BytesIO(sys.stdin.buffer.read())).worksheets[0]
print(json.dumps([sheet[ref].value for ref in sys.argv[1:]]))
"""


def _workbook_cells(workbook, refs):
    """The values of the cells `refs` of a workbook's first sheet, as openpyxl reads them."""
    done = subprocess.run([SYSTEM_PYTHON, "-c", _READ_CELLS] + list(refs), input=workbook, capture_output=True,
                          check=True)
    return json.loads(done.stdout)


class PackedStreamTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """A save writes the parts a load keeps packed (kept binaries, pictures,
    OLE data, charts' workbooks) with their compressed bytes as read."""

    def test_untouched_packed_parts_keep_their_streams(self):
        decks = {"media": _packed_media_deck()[0], "kept binaries": _kept_binaries_deck(), "chart": saved(_chart_deck()),
                 "picture kinds": _picture_kinds_deck()[0], "legacy preview": _legacy_preview_deck()[0]}
        packed = ("ppt/media/", "ppt/embeddings/", "docProps/thumbnail", "ppt/printerSettings/")
        for name, deck in decks.items():
            with self.subTest(name):
                # deflated at level 1, which the writer's deflate does not give
                source = _rezipped(deck, 1)
                # JPEG, PNG and GIF pictures the writer stores
                streams = {n: s for n, s in _streams(source).items()
                           if n.startswith(packed) and not n.endswith((".jpeg", ".png", ".gif"))}
                back = loaded(source)
                back.dudeze[0].get_thumbnail(0.1, 0.1)
                again = _streams(saved(back))
                self.assertEqual({part: again.get(part) for part in streams}, streams)
                # which level 6 would not have given
                redeflated = []
                for stream in streams.values():
                    deflater = zlib.compressobj(6, zlib.DEFLATED, -15)
                    redeflated.append(deflater.compress(zlib.decompress(stream, -15)) + deflater.flush())
                self.assertNotEqual(redeflated, list(streams.values()))
                del back

    def test_changed_data_is_deflated_anew(self):
        data, files = _packed_media_deck()
        source = _rezipped(data, 1)
        back = loaded(source)
        frame = back.dudeze[0].shapes[3]
        other = b"other embedded data " * 4000
        frame.set_embedded_data(dudeze.dom.ole.OleEmbeddedDataInfo(other, "bin"))
        with zipfile.ZipFile(io.BytesIO(saved(back))) as package:
            embedded = [package.read(n) for n in package.namelist() if n.startswith("ppt/embeddings/")]
        self.assertEqual(embedded, [other])
        del frame, back

    def test_saves_before_and_after_a_change(self):
        data, _ = _packed_media_deck()
        source = _rezipped(data, 1)
        streams = {n: s for n, s in _streams(source).items() if n.startswith(("ppt/media/", "ppt/embeddings/"))}
        back = loaded(source)
        first = saved(back)
        self.assertEqual({n: _streams(first).get(n) for n in streams}, streams)
        frame = back.dudeze[0].shapes[3]
        other = b"EMBEDDED object data " * 4000  # of the size read
        frame.set_embedded_data(dudeze.dom.ole.OleEmbeddedDataInfo(other, "bin"))
        second = saved(back)
        with zipfile.ZipFile(io.BytesIO(second)) as package:
            embedded = [package.read(n) for n in package.namelist() if n.startswith("ppt/embeddings/")]
        self.assertEqual(embedded, [other])
        again = _streams(second)
        self.assertEqual({n: again.get(n) for n in streams if n.startswith("ppt/media/")},
                         {n: s for n, s in streams.items() if n.startswith("ppt/media/")})
        self.assertEqual(saved(back), second)
        del frame, back


    def test_saves_after_the_first_inflate_only_what_they_store(self):
        # JPEG, PNG and GIF parts read deflated are written stored: inflated at every save
        charts = _chart_deck()
        charts.dudeze[0].shapes.add_chart(dudeze.charts.ChartType.CLUSTERED_COLUMN, 0, 220, 300, 200)  # a workbook alike
        decks = {"charts": saved(charts), "kept binaries": _kept_binaries_deck(), "media": _packed_media_deck()[0]}
        del charts
        control = velmora_support.standin()
        for name, deck in decks.items():
            with self.subTest(name):
                source = _rezipped(deck, 1)
                with zipfile.ZipFile(io.BytesIO(source)) as package:
                    packed = [n for n in package.namelist()
                              if n.startswith(("ppt/media/", "ppt/embeddings/", "docProps/thumbnail", "ppt/printerSettings/"))]
                stored = [n for n in packed if n.endswith((".jpeg", ".png", ".gif"))]
                back = loaded(source)
                before = control.gen_packed_inflations()
                first = saved(back)
                self.assertLessEqual(control.gen_packed_inflations() - before, len(packed))
                before = control.gen_packed_inflations()
                self.assertEqual(saved(back), first)
                self.assertEqual(control.gen_packed_inflations() - before, len(stored))
                del back

    @unittest.skipUnless(_HAS_OPENPYXL, "no openpyxl for " + SYSTEM_PYTHON)
    def test_a_changed_workbook_is_written_anew(self):
        source = _rezipped(saved(_chart_deck()), 1)
        embedded = lambda data: [s for n, s in _streams(data).items() if n.startswith("ppt/embeddings/")]
        back = loaded(source)
        book = back.dudeze[0].shapes[0].chart_data.chart_data_workbook
        book.get_cell(0, "B2").value = 42.5
        book.get_cell(0, "A2").value = "changed"
        once = saved(back)
        self.assertEqual(len(embedded(once)), 1)
        self.assertNotEqual(embedded(once), embedded(source))
        cells = _workbook_cells(zlib.decompress(embedded(once)[0], -15), ["A2", "B2", "B1"])
        self.assertEqual(cells[:2], ["changed", 42.5])
        self.assertEqual(saved(back), once)
        again = loaded(once).dudeze[0].shapes[0].chart_data.chart_data_workbook
        self.assertEqual([again.get_cell(0, ref).value for ref in ("A2", "B2", "B1")], cells)
        del book, back, again


class PackedPictureKindsTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    """Picture bullets, posters, zoom covers and legacy drawings' previews
    stay as the package stores them until used, as other pictures do."""

    def _kinds(self):
        data, files = _picture_kinds_deck()
        legacy, picture = _legacy_preview_deck()
        return [("bullet", data, files["bullet"],
                 lambda deck: deck.dudeze[0].shapes[0].text_frame.paragraphs[0].paragraph_format.bullet.picture.image),
                ("poster", data, files["poster"], lambda deck: deck.dudeze[0].shapes[1].picture_format.picture.image),
                ("zoom cover", data, files["zoom cover"], lambda deck: deck.dudeze[0].shapes[2].image),
                ("legacy preview", legacy, picture,
                 lambda deck: deck.dudeze[0].shapes[0].substitute_picture_format.picture.image)]

    def test_read_drawn_and_saved(self):
        for kind, data, picture, image_of_deck in self._kinds():
            with self.subTest(kind):
                back = loaded(data)
                back.dudeze[0].get_thumbnail(0.2, 0.2)
                again = loaded(saved(back))
                for deck in (back, again):
                    image = image_of_deck(deck)
                    self.assertEqual((image.width, image.height), (240, 160))
                    self.assertEqual(bytes(image.binary_data), picture)
                    del image
                del back, again

    def test_damaged_pictures_raise_where_used(self):
        for kind, data, picture, _ in self._kinds():
            with zipfile.ZipFile(io.BytesIO(data)) as package:
                name = next(n for n in package.namelist() if package.read(n) == picture)
            for damage, change in (("wrong CRC", _wrong_crc), ("expanding past its ratio", _lying_workbook)):
                with self.subTest(kind, damage=damage):
                    back = loaded(_with_workbook_entry(data, change, name))
                    self.assertDotNetError(CORRUPT, back.dudeze[0].get_thumbnail, 0.2, 0.2)
                    self.assertDotNetError(CORRUPT, saved, back)
                    del back


if __name__ == "__main__":
    unittest.main()
