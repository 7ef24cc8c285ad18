"""Embedded data: the tables, binding orders and constructors of the OLE
embedded data, the ActiveX controls, the digital signatures, custom data,
custom XML parts and tags; what each keeps, through save and load (ActiveX
controls through a PPTX package as ECMA-376 gives them); the
overloads each argument reaches; digital signatures that sign and verify
what a presentation holds, fail on a changed presentation or a wrong
password, and write no secret anywhere."""
import base64
import datetime
import io
import os
import shutil
import subprocess
import tempfile
import unittest
import uuid
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from dudeze_embedded_tables import ADD_PART_INT_TEXTS, CONSTRUCTIBLE, ENUMS, TYPES
from dudeze_generic_support import same_object_as
from test_dudeze_media_images import PNG, calls, marker_types
from pptx_graphics_support import repackaged
from test_dudeze_pptx_held import saved_warned
from test_dudeze_warnings import received, recorder
from velmora import dudeze

standin = velmora_support.standin()
XML = '<?xml version="1.0"?><data xmlns="urn:velmora">caf\u00e9 \u2603</data>'


def resolve(name):
    target = dudeze
    for part in name.split("."):
        target = getattr(target, part)
    return target


# Signatures sign the stand-in's own document, which a PPTX package does not hold.
OWN_FORMAT = 0


def saved_and_loaded(deck, save_format=dudeze.export.SaveFormat.PPTX):
    out = io.BytesIO()
    deck.save(out, save_format)
    return dudeze.Presentation(io.BytesIO(out.getvalue())), out.getvalue()


class StructureTest(unittest.TestCase):
    def test_types(self):
        for name, (_, markers, methods, properties, _) in TYPES.items():
            with self.subTest(name):
                t = resolve(name)
                velmora_support.assert_wrapped_type(self, t, "velmora.dudeze." + name, object, marker_types(markers),
                                                    refuses_construction=name not in CONSTRUCTIBLE)
                velmora_support.assert_members_in_order(self, t, methods, properties, only=True)

    def test_enumerations(self):
        for name, members in ENUMS.items():
            with self.subTest(name):
                velmora_support.assert_enum_members(self, getattr(dudeze, name), members)

    def test_binding_order(self):
        code = ["from velmora import dudeze"]
        code += ["dudeze.{0}.__new__(dudeze.{0})".format(n) for n in TYPES]
        shims = [shim for shim, *_ in TYPES.values()]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), "WrpInterop.Velmora.Dudeze", shims)
        for name, (shim, _, _, _, delegates) in TYPES.items():
            with self.subTest(name):
                self.assertEqual(bound[shim], delegates)

    def test_namespaces(self):
        self.assertEqual([n for n in vars(dudeze.dom) if not n.startswith("__")], ["ole"])
        self.assertIn("OleEmbeddedDataInfo", vars(dudeze.dom.ole))
        self.assertNotIn("IOleEmbeddedDataInfo", vars(dudeze.dom.ole))
        self.assertEqual((dudeze.dom.__name__, dudeze.dom.ole.__name__), ("velmora.dudeze.dom", "velmora.dudeze.dom.ole"))


class OleTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def test_constructors(self):
        data = bytes(range(256)) * 3
        cases = [((), {}, b"", ""), ((data, "xlsx"), {}, data, "xlsx"),
                 ((), {"embedded_file_extension": "bin", "embedded_file_data": bytearray(data)}, data, "bin"),
                 ((memoryview(data), "docx"), {}, data, "docx"), ((None, None), {}, b"", "")]
        for args, kwargs, kept, extension in cases:
            with self.subTest(args=len(args), kwargs=sorted(kwargs)):
                info = dudeze.dom.ole.OleEmbeddedDataInfo(*args, **kwargs)
                self.assertEqual(type(info.embedded_file_data), bytearray)
                self.assertEqual((bytes(info.embedded_file_data), info.embedded_file_extension), (kept, extension))
                with self.assertRaises(AttributeError):
                    info.embedded_file_data = b""
        texts = self.assertNoFormMatched(2, dudeze.dom.ole.OleEmbeddedDataInfo, data)
        self.assertIn("embedded_file_extension", texts[1])
        self.assertEqual(self.assertNoFormMatched(2, dudeze.dom.ole.OleEmbeddedDataInfo, 3, "x")[1],
                         "can't build byte[] from 'int'")

    def test_copied_in(self):
        data = bytearray(b"embedded")
        info = dudeze.dom.ole.OleEmbeddedDataInfo(data, "bin")
        data[:] = b"changed!"
        self.assertEqual(bytes(info.embedded_file_data), b"embedded")
        view = same_object_as(dudeze.IOleEmbeddedDataInfo, info)
        self.assertEqual((bytes(view.embedded_file_data), view.embedded_file_extension), (b"embedded", "bin"))


class ControlTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def setUp(self):
        self.deck = dudeze.Presentation()
        self.controls = self.deck.dudeze[0].controls

    def test_add_and_keep(self):
        self.assertIs(type(self.controls), dudeze.ControlCollection)
        first = self.controls.add_control(dudeze.ControlType.WINDOWS_MEDIA_PLAYER, 10, 20, 300, 200)
        second = self.controls.add_control(height=5, width=6, y=7, x=8, control_type=dudeze.ControlType.WINDOWS_MEDIA_PLAYER)
        self.assertIs(type(first), dudeze.Control)
        self.assertEqual((first.frame.x, first.frame.y, first.frame.width, first.frame.height), (10, 20, 300, 200))
        self.assertIn(first.persistence, list(dudeze.PersistenceType))
        self.assertEqual(type(first.active_x_control_binary), bytearray)
        clsid = uuid.UUID("0be35203-8f91-11ce-9de3-00aa004bb851")
        first.class_id = clsid
        self.assertEqual(first.class_id, clsid)
        first.name = "Player"
        with self.assertRaises(TypeError) as caught:
            first.class_id = "x"
        self.assertEqual(str(caught.exception), "can't build Guid from 'str'")
        with self.assertRaises(AttributeError):
            same_object_as(dudeze.IControl, first).class_id = clsid
        with self.assertRaises(AttributeError):
            first.persistence = 0
        self.assertEqual((self.controls[-1], self.controls[:], self.controls.copy()), (second, [first, second], [first, second]))
        with self.assertRaises(IndexError) as caught:
            self.controls[2]
        self.assertEqual(str(caught.exception), "list index out of range")
        with self.assertRaises(TypeError):
            self.controls.add_control(dudeze.ControlType.WINDOWS_MEDIA_PLAYER, 1, 2, 3)
        self.assertDotNetError("System.ComponentModel.InvalidEnumArgumentException", self.controls.add_control,
                               12345, 1, 2, 3, 4)
        back, _ = saved_and_loaded(self.deck, OWN_FORMAT)
        kept = back.dudeze[0].controls
        self.assertEqual([(c.name, c.class_id) for c in kept], [("Player", clsid), (second.name, second.class_id)])
        self.controls.remove(first)
        self.controls.remove_at(0)
        self.assertEqual(len(self.controls), 0)
        with self.assertRaises(TypeError) as caught:
            self.controls.remove(5)
        self.assertEqual(str(caught.exception), "can't build IControl value from 'int'")

    def test_properties(self):
        control = self.controls.add_control(dudeze.ControlType.WINDOWS_MEDIA_PLAYER, 0, 0, 10, 10)
        properties = control.properties
        self.assertIs(type(properties), dudeze.ControlPropertiesCollection)
        properties.add("URL", "movie.wmv")
        properties.add(name="AutoStart", value="true")
        self.assertEqual(properties.count, 2)
        self.assertEqual(list(properties.names_of_properties), ["URL", "AutoStart"])
        # iterating gives the values, in the order of the names
        self.assertEqual(list(properties), ["movie.wmv", "true"])
        properties.add("Caption", None)
        self.assertEqual(list(zip(properties.names_of_properties, properties)),
                         [("URL", "movie.wmv"), ("AutoStart", "true"), ("Caption", None)])
        properties.remove("Caption")
        self.assertDotNetError("System.ArgumentException", properties.add, "URL", "again")
        for attempt in (lambda: properties[0], lambda: len(properties)):
            with self.assertRaises(TypeError):
                attempt()
        properties.remove("URL")
        self.assertEqual(list(properties.names_of_properties), ["AutoStart"])
        back, _ = saved_and_loaded(self.deck, OWN_FORMAT)
        self.assertEqual(list(back.dudeze[0].controls[0].properties.names_of_properties), ["AutoStart"])
        self.assertEqual(list(back.dudeze[0].controls[0].properties), ["true"])
        properties.clear()
        self.assertEqual(properties.count, 0)


AX_NS = {"p": "http://schemas.openxmlformats.org/presentationml/2006/main",
         "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
         "ax": "http://schemas.microsoft.com/office/2006/activeX",
         "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}
CONTROL_REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/control"
BINARY_REL = "http://schemas.microsoft.com/office/2006/relationships/activeXControlBinary"


def package_parts(data):
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        return {name: package.read(name) for name in package.namelist()}


def control_rows(controls):
    """What a package must keep of each control: name, class id, properties
    (name, value), frame, persistence and binary."""
    return [(c.name, c.class_id, list(zip(c.properties.names_of_properties, c.properties)),
             (c.frame.x, c.frame.y, c.frame.width, c.frame.height), c.persistence, bytes(c.active_x_control_binary))
            for c in controls]


class ControlPackageTest(velmora_support.LiveHandlesTestCase):
    # name, class id, properties, frame
    CASES = [("Player", uuid.UUID("6bf52a52-394a-11d3-b153-00c04f79faa6"),
              [("URL", "movie.wmv"), ("AutoStart", "true")], (10, 20, 300, 200)),
             ("Caf\u00e9 \u2603", uuid.UUID("8bd21d10-ec42-11ce-9e0d-00aa006002f3"),
              [("Caption", 'a<b & "c"'), ("Empty", ""), ("Unset", None)], (0.5, 7.25, 64, 48)),
             ("", uuid.UUID(int=0), [], (100, 100, 1, 1))]
    BINARY = bytes(range(256)) + b"\x00tail"

    def deck_with_controls(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze[0]
        slide.custom_data.tags.add("owner", "me")
        for name, class_id, properties, frame in self.CASES:
            control = slide.controls.add_control(dudeze.ControlType.WINDOWS_MEDIA_PLAYER, *frame)
            control.name, control.class_id = name, class_id
            for key, value in properties:
                control.properties.add(key, value)
        slide.controls[0].substitute_picture_format.picture.image = deck.images.add_image(PNG)
        return deck

    def expected(self, persistence=dudeze.PersistenceType.PERSIST_PROPERTY_BAG, binary=b""):
        return [(name, class_id, properties, tuple(float(v) for v in frame),
                 persistence if i == 0 else dudeze.PersistenceType.PERSIST_PROPERTY_BAG, binary if i == 0 else b"")
                for i, (name, class_id, properties, frame) in enumerate(self.CASES)]

    def test_round_trip(self):
        data, warnings = saved_warned(self.deck_with_controls())
        self.assertEqual(warnings, [])
        back = dudeze.Presentation(io.BytesIO(data))
        self.assertEqual(control_rows(back.dudeze[0].controls), self.expected())
        self.assertEqual(bytes(back.dudeze[0].controls[0].substitute_picture_format.picture.image.binary_data), PNG)
        self.assertIsNone(back.dudeze[0].controls[1].substitute_picture_format.picture.image)
        again, warnings = saved_warned(back)
        self.assertEqual((warnings, control_rows(dudeze.Presentation(io.BytesIO(again)).dudeze[0].controls)),
                         ([], self.expected()))

    def test_strict_and_unread(self):
        options = dudeze.export.PptxOptions()
        options.conformance = dudeze.export.Conformance.ISO_29500_2008_STRICT
        out = io.BytesIO()
        self.deck_with_controls().save(out, dudeze.export.SaveFormat.PPTX, options)
        del options
        self.assertEqual(control_rows(dudeze.Presentation(io.BytesIO(out.getvalue())).dudeze[0].controls),
                         self.expected())

        def with_font(parts):
            parts["ppt/activeX/activeX3.xml"] = parts["ppt/activeX/activeX3.xml"].replace(
                b"/>", b'><ax:ocxPr ax:name="Font" ax:value="Tahoma"><ax:font ax:persistence="persistPropertyBag"/>'
                b"</ax:ocxPr></ax:ocx>", 1)

        options = dudeze.LoadOptions()
        callback = recorder()
        options.warning_callback = callback
        back = dudeze.Presentation(repackaged(self.deck_with_controls(), with_font), options)
        self.assertEqual([text for _, text in received(callback)],
                         ["fonts and pictures of ActiveX control properties are not read"])
        self.assertEqual(control_rows(back.dudeze[0].controls)[2][2], [("Font", "Tahoma")])
        del options, callback

    def test_package_form(self):
        parts = package_parts(saved_warned(self.deck_with_controls())[0])
        slide = ET.fromstring(parts["ppt/slides/slide1.xml"])
        common = slide.find("p:cSld", AX_NS)
        # the schema's sequence: bg?, spTree, custDataLst?, controls?, extLst?
        self.assertEqual([child.tag.split("}")[1] for child in common], ["spTree", "custDataLst", "controls"])
        controls = common.findall("p:controls/p:control", AX_NS)
        self.assertEqual([c.get("name") for c in controls], ["Player", "Caf\u00e9 \u2603", None])
        self.assertEqual([(c.get("imgW"), c.get("imgH")) for c in controls],
                         [("3810000", "2540000"), ("812800", "609600"), ("12700", "12700")])
        picture = controls[0].find("p:pic", AX_NS)
        self.assertEqual([child.tag.split("}")[1] for child in picture], ["nvPicPr", "blipFill", "spPr"])
        self.assertEqual(picture.find("p:spPr/a:xfrm/a:off", AX_NS).attrib, {"x": "127000", "y": "254000"})
        relations = {r.get("Id"): r for r in ET.fromstring(parts["ppt/slides/_rels/slide1.xml.rels"])}
        types = {o.get("PartName"): o.get("ContentType") for o in ET.fromstring(parts["[Content_Types].xml"])
                 if o.get("PartName")}
        for control, (name, class_id, properties, _) in zip(controls, self.CASES):
            with self.subTest(name):
                relation = relations[control.get("{%s}id" % AX_NS["r"])]
                self.assertEqual(relation.get("Type"), CONTROL_REL)
                part = "ppt/" + relation.get("Target").replace("../", "")
                self.assertEqual(types["/" + part], "application/vnd.ms-office.activeX+xml")
                ocx = ET.fromstring(parts[part])
                self.assertEqual(ocx.tag, "{%s}ocx" % AX_NS["ax"])
                attributes = {k.split("}")[1]: v for k, v in ocx.attrib.items()}
                self.assertEqual(attributes, {"classid": "{%s}" % str(class_id).upper(),
                                              "persistence": "persistPropertyBag"})
                self.assertEqual([(p.get("{%s}name" % AX_NS["ax"]), p.get("{%s}value" % AX_NS["ax"]))
                                  for p in ocx.findall("ax:ocxPr", AX_NS)], properties)

    def test_binary(self):
        def with_binary(parts):
            """The first control's persistence a stream, its binary a part of its own."""
            parts["ppt/activeX/activeX1.xml"] = parts["ppt/activeX/activeX1.xml"].replace(
                b'ax:persistence="persistPropertyBag"', b'ax:persistence="persistStreamInit" r:id="rIdB"')
            parts["ppt/activeX/_rels/activeX1.xml.rels"] = (
                b'<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
                b'relationships"><Relationship Id="rIdB" Type="' + BINARY_REL.encode() +
                b'" Target="stream1.bin"/></Relationships>')
            parts["ppt/activeX/stream1.bin"] = self.BINARY
            parts["[Content_Types].xml"] = parts["[Content_Types].xml"].replace(
                b"</Types>", b'<Override PartName="/ppt/activeX/stream1.bin" '
                b'ContentType="application/vnd.ms-office.activeX"/></Types>')

        back = dudeze.Presentation(repackaged(self.deck_with_controls(), with_binary))
        expected = self.expected(dudeze.PersistenceType.PERSIST_STREAM_INIT, self.BINARY)
        self.assertEqual(control_rows(back.dudeze[0].controls), expected)
        again, warnings = saved_warned(back)
        self.assertEqual(warnings, [])
        self.assertEqual(control_rows(dudeze.Presentation(io.BytesIO(again)).dudeze[0].controls), expected)
        written = package_parts(again)
        relations = ET.fromstring(written["ppt/activeX/_rels/activeX1.xml.rels"])
        self.assertEqual([r.get("Type") for r in relations], [BINARY_REL])
        binary = "ppt/activeX/" + relations[0].get("Target")
        self.assertEqual(written[binary], self.BINARY)
        self.assertIn(b'ax:persistence="persistStreamInit"', written["ppt/activeX/activeX1.xml"])


class CustomDataTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def holders(self, deck):
        slide = deck.dudeze[0]
        return {"presentation": deck, "slide": slide, "shape": slide.shapes[0]}

    def test_tags_round_trip(self):
        deck = dudeze.Presentation()
        for where, holder in self.holders(deck).items():
            tags = holder.custom_data.tags
            self.assertIs(type(tags), dudeze.TagCollection)
            self.assertEqual(tags.add("owner", where), 0)
            self.assertEqual(tags.add("note", "caf\u00e9 \U0001F600"), 1)
            self.assertEqual(tags.add("owner", where + "!"), 0)  # a name added again takes the new value
        back, _ = saved_and_loaded(deck)
        for where, holder in self.holders(back).items():
            with self.subTest(where):
                tags = holder.custom_data.tags
                self.assertEqual(len(tags), 2)
                self.assertEqual(list(tags.get_names_of_tags()), ["owner", "note"])
                self.assertEqual([tags.get_value_by_index(i) for i in range(2)], [where + "!", "caf\u00e9 \U0001F600"])
                self.assertEqual((tags.get_name_by_index(1), tags.index_of_name("note"), tags.index_of_name("x")),
                                 ("note", 1, -1))
                self.assertIn("note", tags)
                self.assertEqual(list(tags), ["owner", "note"])

    def test_tag_edits_and_errors(self):
        tags = dudeze.Presentation().custom_data.tags
        for name in "abc":
            tags.add(name, name.upper())
        tags.remove("b")
        tags.remove("missing")
        tags.remove_at(0)
        self.assertEqual((list(tags.get_names_of_tags()), tags.get_value_by_index(0)), (["c"], "C"))
        with self.assertRaises(TypeError):
            tags[0]
        for call in (lambda: tags.get_value_by_index(-1), lambda: tags.get_name_by_index(5), lambda: tags.remove_at(1)):
            self.assertDotNetError("System.ArgumentOutOfRangeException", call)
        self.assertDotNetError("System.ArgumentNullException", tags.add, None, "v")
        with self.assertRaises(TypeError) as caught:
            tags.add("n", 5)
        self.assertEqual(str(caught.exception), "can't build String from 'int'")
        tags.clear()
        self.assertEqual(len(tags), 0)

    def test_xml_parts(self):
        deck = dudeze.Presentation()
        parts = deck.custom_data.custom_xml_parts
        self.assertIs(type(parts), dudeze.CustomXmlPartCollection)
        encoded = XML.encode("utf-8")
        sources = [XML, encoded, bytearray(encoded), io.BytesIO(encoded)]
        added = [parts.add(s) for s in sources]
        for part in added:
            self.assertIs(type(part), dudeze.CustomXmlPart)
            self.assertEqual((part.xml_as_string, bytes(part.xml_data)), (XML, encoded))
            self.assertEqual(type(part.xml_data), bytearray)
        self.assertEqual(len({p.item_id for p in added}), 4)
        first, second = added[0].item_id, added[0].item_id
        self.assertEqual(first, second)
        self.assertIsNot(first, second)
        added[1].xml_data = b"<other/>"
        self.assertEqual(added[1].xml_as_string, "<other/>")
        added[2].xml_as_string = "<text>\u00e9</text>"
        self.assertEqual(bytes(added[2].xml_data), "<text>\u00e9</text>".encode())
        new_id = uuid.uuid4()
        added[3].item_id = new_id
        with self.assertRaises(TypeError) as caught:
            added[3].item_id = None
        self.assertEqual(str(caught.exception), "can't build Guid from 'NoneType'")
        self.assertEqual(list(added[0].namespace_schemas), [])
        back, _ = saved_and_loaded(deck)
        kept = back.custom_data.custom_xml_parts
        self.assertEqual([bytes(p.xml_data) for p in kept], [encoded, b"<other/>", "<text>\u00e9</text>".encode(), encoded])
        self.assertEqual(kept[3].item_id, new_id)
        self.assertTrue(parts.remove(added[0]))
        self.assertFalse(parts.remove(None))
        added[1].remove()
        parts.remove_at(0)
        self.assertEqual(parts[:], [added[3]])
        parts.clear()
        self.assertEqual(len(parts), 0)

    def test_all_parts_of_a_presentation(self):
        deck = dudeze.Presentation()
        slide = deck.dudeze.add_empty_slide(deck.layout_dudeze[0])
        parts = [slide.custom_data.custom_xml_parts.add("<slide/>"), deck.custom_data.custom_xml_parts.add("<deck/>"),
                 deck.dudeze[0].custom_data.custom_xml_parts.add("<first/>")]
        self.assertEqual([p.xml_as_string for p in deck.all_custom_xml_parts], ["<deck/>", "<first/>", "<slide/>"])
        self.assertEqual(set(deck.all_custom_xml_parts), set(parts))
        self.assertEqual(len(dudeze.Presentation().all_custom_xml_parts), 0)

    def test_xml_overloads_and_bad_data(self):
        parts = dudeze.Presentation().custom_data.custom_xml_parts
        twins = {"CustomXmlPartCollection": parts,
                 "ICustomXmlPartCollection": same_object_as(dudeze.ICustomXmlPartCollection, parts)}
        reached = {"CustomXmlPartCollection": {str: "call_000_Add", bytes: "call_001_Add", None: "call_000_Add"},
                   "ICustomXmlPartCollection": {str: "call_001_Add", bytes: "call_000_Add", None: "call_000_Add"}}
        for twin, collection in twins.items():
            with self.subTest(twin):
                self.assertEqual(self.assertNoFormMatched(3, collection.add, 42), ADD_PART_INT_TEXTS[twin])
                for kind, argument in ((str, "<a/>"), (bytes, b"<a/>")):
                    got = [m for _, m in calls(lambda: collection.add(argument)) if m.endswith("_Add")]
                    self.assertEqual(got, [reached[twin][kind]])
                got = [m for _, m in calls(lambda: self.assertRaises(RuntimeError, collection.add, None))
                       if m.endswith("_Add")]
                self.assertEqual(got, [reached[twin][None]])
                got = [m for _, m in calls(lambda: collection.add(input_stream=io.BytesIO(b"<s/>"))) if m.endswith("_Add")]
                self.assertEqual(got, ["call_002_Add"])
                for bad in ("not xml", b"", io.BytesIO(b"plain")):
                    self.assertDotNetError("System.ArgumentException", collection.add, bad)


def make_signing_file(folder, password):
    """A PKCS #12 file (key and self-signed certificate) made by the openssl program; the key's DER."""
    key, cert, pfx = (os.path.join(folder, n) for n in ("key.pem", "cert.pem", "sign.pfx"))
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-keyout", key, "-out", cert, "-days", "2",
                    "-nodes", "-subj", "/CN=velmora test"], check=True, capture_output=True)
    subprocess.run(["openssl", "pkcs12", "-export", "-inkey", key, "-in", cert, "-out", pfx,
                    "-passout", "pass:" + password], check=True, capture_output=True)
    with open(key) as f:
        body = "".join(line for line in f.read().splitlines() if not line.startswith("-----"))
    return pfx, base64.b64decode(body)


@unittest.skipUnless(shutil.which("openssl"), "the openssl program makes the signing file")
class SignatureTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    PASSWORD = "s3cret-Pass\u00e9"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = tempfile.mkdtemp()
        cls.pfx, cls.key_der = make_signing_file(cls.folder, cls.PASSWORD)

    def signed(self):
        deck = dudeze.Presentation()
        deck.dudeze[0].shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 1, 2, 3, 4).name = "Box"
        signature = dudeze.DigitalSignature(self.pfx, self.PASSWORD)
        signature.comments = "approved"
        deck.digital_signatures.add(signature)
        return deck, signature

    def test_sign_and_verify(self):
        before = datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(seconds=5)
        deck, signature = self.signed()
        self.assertFalse(dudeze.DigitalSignature(self.pfx, self.PASSWORD).is_valid)  # signs nothing yet
        self.assertTrue(signature.is_valid)
        stamp = signature.sign_time
        self.assertIsInstance(stamp, datetime.datetime)
        self.assertGreater(stamp.replace(tzinfo=datetime.timezone.utc) if stamp.tzinfo is None else stamp, before)
        # reading the document changes nothing it holds
        deck.images, deck.custom_data.tags, deck.dudeze[0].controls, deck.audios
        self.assertTrue(deck.digital_signatures[0].is_valid)
        back, saved = saved_and_loaded(deck, OWN_FORMAT)
        self.assertTrue(back.digital_signatures[0].is_valid)
        self.assertEqual(back.digital_signatures[0].comments, "approved")
        for secret in (self.PASSWORD.encode("utf-8"), self.PASSWORD.encode("utf-16-le"), self.key_der[-64:]):
            self.assertNotIn(secret, saved)

    def test_changes_break_it(self):
        changes = {"shape renamed": lambda d: setattr(d.dudeze[0].shapes[0], "name", "Other"),
                   "tag added": lambda d: d.custom_data.tags.add("k", "v"),
                   "slide added": lambda d: d.dudeze.add_empty_slide(d.layout_dudeze[0]),
                   "picture added": lambda d: d.images.add_image(PNG)}
        for name, change in changes.items():
            with self.subTest(name):
                deck, signature = self.signed()
                change(deck)
                self.assertFalse(signature.is_valid)
                back, _ = saved_and_loaded(deck, OWN_FORMAT)
                self.assertFalse(back.digital_signatures[0].is_valid)
        deck, _ = self.signed()
        back, _ = saved_and_loaded(deck, OWN_FORMAT)
        back.dudeze[0].shapes[0].name = "Changed after loading"
        self.assertFalse(back.digital_signatures[0].is_valid)

    def test_refusals_name_no_secret(self):
        standin.journal_clear()
        text = self.assertDotNetError("System.Security.Cryptography.CryptographicException",
                                      dudeze.DigitalSignature, self.pfx, "wrong-password")
        self.assertNotIn("wrong-password", text)
        junk = os.path.join(self.folder, "junk.pfx")
        with open(junk, "wb") as f:
            f.write(os.urandom(300))
        self.assertDotNetError("System.ArgumentException", dudeze.DigitalSignature, junk, self.PASSWORD)
        self.assertDotNetError("System.IO.FileNotFoundException", dudeze.DigitalSignature,
                               os.path.join(self.folder, "missing.pfx"), self.PASSWORD)
        dudeze.DigitalSignature(password=self.PASSWORD, file_path=self.pfx)
        journal = "\n".join("|".join(e) for e in standin.journal())
        self.assertNotIn(self.PASSWORD, journal)
        self.assertNotIn("wrong-password", journal)
        for args in ((self.pfx,), (self.pfx, self.PASSWORD, 1)):
            with self.assertRaises(TypeError):
                dudeze.DigitalSignature(*args)

    def test_collections(self):
        deck, signature = self.signed()
        signatures = deck.digital_signatures
        self.assertIs(type(signatures), dudeze.DigitalSignatureCollection)
        second = dudeze.DigitalSignature(self.pfx, self.PASSWORD)
        signatures.add(signature=second)
        with self.assertRaises(TypeError):
            signatures.add(digital_signature=second)
        view = same_object_as(dudeze.IDigitalSignatureCollection, signatures)
        view.add(digital_signature=dudeze.DigitalSignature(self.pfx, self.PASSWORD))
        with self.assertRaises(TypeError):
            view.add(signature=second)
        self.assertEqual(len(signatures), 3)
        self.assertEqual((signatures[-1] == signatures[2], signatures.copy()[:2]), (True, [signature, second]))
        with self.assertRaises(IndexError):
            signatures[3]
        self.assertTrue(all(s.is_valid for s in signatures))
        with self.assertRaises(TypeError) as caught:
            signatures.add(7)
        self.assertEqual(str(caught.exception), "can't build IDigitalSignature value from 'int'")
        with self.assertRaises(AttributeError):
            signature.is_valid = True
        signatures.remove_at(0)
        signatures.clear()
        self.assertEqual(len(signatures), 0)


if __name__ == "__main__":
    unittest.main()
