"""The stand-in's hand-written code keeps its model's rules (tools/model):
properties named by their generated keys, model code free of services,
package content and relationship types spelt once, the folders that read
the model free of slides/, shims, delegates and runtime services, no two
presentation folders including each other both ways; and the checker finds what breaks
them."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "model"))

import check_model  # noqa: E402
import move_helpers  # noqa: E402
import rewrite_keys  # noqa: E402
import typed_fields  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "gen"))
import velmora_keys  # noqa: E402


class TreeTest(unittest.TestCase):
    def test_rules_hold(self):
        for check in check_model.CHECKS:
            with self.subTest(check=check.__name__):
                found = check()
                self.assertEqual(found, [], "\n".join(found[:20]))


class CheckerTest(unittest.TestCase):
    KEYS = {"FillType", "Name"}
    CASES = [
        # (source, keys the checker reports)
        ('x.get("FillType");', ["FillType"]),
        ('x.set("Name", 1); y.get("Other");', ["Name"]),
        ('// x.get("FillType")\n/* "Name" */', []),
        ('u"FillType"; R"(Name)"; "Name"sv;', []),
        ('"Fill" "Type"; "FillType" "x";', []),
        ('#include "FillType"\n', []),
        ('VELMORA_ROW("FillType", 1);', []),
        ("c = '\"'; x.get(\"Name\");", ["Name"]),
        ('int n = 1\'000; x.get("Name");', ["Name"]),
    ]

    def test_string_keys_found(self):
        for source, expected in self.CASES:
            with self.subTest(source=source):
                found = [name for _, name in rewrite_keys.literal_keys(source, self.KEYS)]
                self.assertEqual(found, expected)

    def test_rewrite_names_the_constants(self):
        text, count = rewrite_keys.rewrite('#include "a.h"\nconstexpr char kF[] = "FillType";\nf(x, "Name");\n',
                                           self.KEYS, header=False)
        self.assertEqual(count, 2)
        self.assertIn("constexpr const char* kF = prop::FillType;", text)
        self.assertIn("f(x, prop::Name);", text)
        self.assertIn('#include "gen_model_keys.h"', text)
        again, count = rewrite_keys.rewrite(text, self.KEYS, header=False)
        self.assertEqual((again, count), (text, 0))


class TypedFieldsTest(unittest.TestCase):
    """typed_fields.py: reads and writes of a key with a field of its own
    name go through the field, with the same fallback."""
    FIELDS = {"FillType": ("IntField", "-120", "FillType::NotDefined"), "Width": ("FloatField", "0.0", None),
              "Fill": ("ObjectField", None, None), "Text": ("TextField", None, None),
              "Hidden": ("BoolField", "false", None)}
    HEAD = '#include "a.h"\n'
    CASES = [
        # (source, what it becomes)
        ("a = int_of(*f, prop::FillType, en::FillType::NotDefined);", "a = model::get(*f, field::FillType);"),
        ("a = int_of(*f, prop::FillType);", "a = model::get_or(*f, field::FillType, 0);"),
        ("a = model::int_of(g(x, y), prop::FillType, -120);", "a = model::get(g(x, y), field::FillType);"),
        ("a = velmora::standin::model::int_of(f, prop::FillType, -120);", "a = model::get(f, field::FillType);"),
        ("w = float_of(s, prop::Width, 0) + float_of(s, prop::Width, 2.5);",
         "w = model::get(s, field::Width) + model::get_or(s, field::Width, 2.5);"),
        ("if (auto w = number_of(s, prop::Width)) f(*w);", "if (auto w = model::find(s, field::Width)) f(*w);"),
        ("Gen fill = property(*property(s, prop::Fill), prop::Fill);",
         "Gen fill = model::get(*model::get(s, field::Fill), field::Fill);"),
        ("shape.set(prop::Width, 2.0);\nlist[i]->set(prop::Text, u\"a, b\");",
         "model::set(shape, field::Width, 2.0);\nmodel::set(*list[i], field::Text, u\"a, b\");"),
        ("f(x).y->set(prop::Fill, ObjectPtr(g));", "model::set(*f(x).y, field::Fill, ObjectPtr(g));"),
        # private helpers of the same meaning
        ("h = flag(s, prop::Hidden) || flag_of(s, prop::Hidden, true); g = dml::held(s, prop::Fill);",
         "h = model::get(s, field::Hidden) || model::get_or(s, field::Hidden, true); g = model::get(s, field::Fill);"),
        ("auto w = number_value(s, prop::Width); auto t = held(s, prop::Text);",
         "auto w = model::find(s, field::Width); auto t = held(s, prop::Text);"),
        # a key of another kind, a key with no field, a call of another function, a comment: as they are
        ("int_of(s, prop::Width); float_of(s, prop::FillType); int_of(s, prop::Other);", None),
        ("x.property(s, prop::Fill); other::property(s, prop::Fill); // property(s, prop::Fill)", None),
        ("s.set(prop::Other, 1); s.set(prop::Width, 1, 2);", None),
    ]

    def test_rewritten(self):
        for source, expected in self.CASES:
            with self.subTest(source=source):
                text, count = typed_fields.rewrite(self.HEAD + source, self.FIELDS, header=True)
                expected = expected or source
                include = typed_fields.FIELDS_INCLUDE + "\n" if expected != source else ""
                self.assertEqual(text, self.HEAD + include + expected)
                self.assertEqual(typed_fields.rewrite(text, self.FIELDS, header=True), (text, 0))

    def test_kept_places_stay(self):
        source = "s.set(prop::Width, v);\nt.set(prop::Width, v);\n"
        text, count = typed_fields.rewrite(self.HEAD + source, self.FIELDS, header=True,
                                           kept={"t.set(prop::Width, v)"})
        self.assertEqual(count, 1)
        self.assertIn("model::set(s, field::Width, v);\nt.set(prop::Width, v);", text)


class ReferencesTest(unittest.TestCase):
    """The properties whose objects are only referred to: declared keys, once each."""
    CASES = [
        # (lines, the keys listed or the refusal)
        (["# a comment", "LayoutSlide  a slide's layout", "", "Image  the images"], ["LayoutSlide", "Image"]),
        (["Nowhere  no such key"], "refs:1: Nowhere is no declared property"),
        (["Image  once", "Image  twice"], "refs:2: Image listed twice"),
        (["Image"], "refs:1: a property and what holds its objects expected"),
    ]

    def test_listed(self):
        keys = {"LayoutSlide": "", "Image": ""}
        for lines, expected in self.CASES:
            with self.subTest(lines=lines), tempfile.TemporaryDirectory() as tmp:
                path = os.path.join(tmp, "refs")
                with open(path, "w", encoding="utf-8") as f:
                    f.write("\n".join(lines) + "\n")
                if isinstance(expected, list):
                    self.assertEqual(velmora_keys.reference_keys(path, keys), expected)
                else:
                    with self.assertRaises(SystemExit) as caught:
                        velmora_keys.reference_keys(path, keys)
                    self.assertIn(expected, str(caught.exception))

    def test_the_tree_lists_declared_keys(self):
        refs = os.path.join(HERE, "..", "..", "idl", "presentation", "model.refs")
        self.assertIn("LayoutSlide", velmora_keys.reference_keys(refs, check_model.declared()))


class UsingDeclarationsTest(unittest.TestCase):
    """move_helpers.py leaves one sorted block of model's using-declarations
    per namespace scope."""
    CASES = [
        # (source, what it becomes)
        ("namespace {\nusing model::property;\nusing Gen = int;\n\nint f();\n\nusing model::int_of;\n\nint g();\n}\n",
         "namespace {\nusing model::int_of;\nusing model::property;\nusing Gen = int;\n\nint f();\n\nint g();\n}\n"),
        ("namespace a {\nusing model::objects;\nusing model::objects;\nusing model::Gen;\n}\n",
         "namespace a {\nusing model::Gen;\nusing model::objects;\n}\n"),
        ("using velmora::standin::model::drop;\nusing model::copy_of;\n",
         "using velmora::standin::model::copy_of;\nusing velmora::standin::model::drop;\n"),
        # other scopes, a function's body, a class and a conditional keep theirs
        ("namespace a {\nusing model::objects;\n}\nnamespace b {\nusing model::drop;\n}\n", None),
        ("namespace a {\nusing model::objects;\nvoid f() {\n    using model::drop;\n}\n}\n", None),
        ("struct S {\n    using model::drop;\n    using model::copy_of;\n};\n", None),
        ("using model::objects;\n#if X\nusing model::drop;\n#endif\n", None),
    ]

    def test_merged(self):
        for source, expected in self.CASES:
            with self.subTest(source=source):
                self.assertEqual(move_helpers.merge_using_declarations(source), expected or source)

    def test_rewrite_merges_with_what_the_file_has(self):
        source = ('#include "presentation/calls/calls.h"\n\nnamespace {\n'
                  "using namespace velmora::standin::slides;\nusing velmora::standin::model::property;\n\n"
                  "void f(Gen x) { objects(*property(*x, prop::Shapes)); drop(x); }\n}\n")
        text = move_helpers.rewrite(source)
        self.assertIn("namespace {\nusing velmora::standin::model::drop;\nusing velmora::standin::model::Gen;\n"
                      "using velmora::standin::model::objects;\nusing velmora::standin::model::property;\n\n", text)
        self.assertEqual(move_helpers.rewrite(text), text)

    def test_former_headers_give_way(self):
        source = ('#include "presentation/slides/slides_model.h"\n#include "presentation/slides/slides_rows.h"\n'
                  "namespace {\nusing namespace velmora::standin::slides;\nvoid f(Call& c) { guarded(c, [] {}); }\n}\n")
        text = move_helpers.rewrite(source)
        self.assertTrue(text.startswith('#include "presentation/calls/calls.h"\n'
                                        '#include "presentation/calls/call_rows.h"\n'), text)
        self.assertIn("using namespace velmora::standin::slides;", text)


class PackageTypeCheckTest(unittest.TestCase):
    CASES = [
        # (source, literals the checker reports)
        ('add(n, "application/vnd.openxmlformats-officedocument.theme+xml");',
         ["application/vnd.openxmlformats-officedocument.theme+xml"]),
        ('t = "application/vnd.ms-powerpoint.comments+xml"; u = "application/vnd.oasis.opendocument.presentation";',
         ["application/vnd.ms-powerpoint.comments+xml", "application/vnd.oasis.opendocument.presentation"]),
        ('d["xml"] = "application/xml"; m = "text/xml";', ["application/xml", "text/xml"]),
        ('r = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";',
         ["http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide"]),
        ('b = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";',
         ["http://schemas.openxmlformats.org/officeDocument/2006/relationships/"]),
        ('m = "http://schemas.microsoft.com/office/2007/relationships/media";',
         ["http://schemas.microsoft.com/office/2007/relationships/media"]),
        ('s = "http://purl.oclc.org/ooxml/officeDocument/relationships/customProperties";',
         ["http://purl.oclc.org/ooxml/officeDocument/relationships/customProperties"]),
        ('x = "http://schemas.openxps.org/oxps/v1.0/required-resource";',
         ["http://schemas.openxps.org/oxps/v1.0/required-resource"]),
        # namespaces, media types and comments are no package types
        ('ns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";', []),
        ('x = "http://schemas.openxps.org/oxps/v1.0"; i = "image/png"; f = "application/vnd.ms-fontobject";', []),
        ('// "application/vnd.openxmlformats-officedocument.theme+xml"\n/* "application/xml" */', []),
        ('"<a>text/xml</a>";', []),
    ]

    def test_literals_found(self):
        for source, expected in self.CASES:
            with self.subTest(source=source):
                found = [content for _, content in check_model.package_type_literals(source)]
                self.assertEqual(found, expected)

    def test_the_table_spells_each_once(self):
        path = os.path.join(check_model.ROOT, check_model.PACKAGE_TYPES)
        with open(path, encoding="utf-8") as f:
            spelt = [content for _, content in check_model.package_type_literals(f.read())]
        self.assertGreater(len(spelt), 50)
        self.assertEqual(sorted(set(spelt)), sorted(spelt))


class RoomIncludeCheckTest(unittest.TestCase):
    CASES = [
        # (files, files left, (file, include) reported, files reported as left for nothing)
        ({"render/a.cpp": '#include "presentation/slides/slides_model.h"\n'}, {}, [("render/a.cpp", "presentation/slides/slides_model.h")],
         []),
        ({"ooxml/a.h": ' # include "presentation/media/media_shims.h"\n'}, {}, [("ooxml/a.h", "presentation/media/media_shims.h")], []),
        ({"import/a.cpp": '#include "presentation/calls/calls.h"\n'}, {}, [("import/a.cpp", "presentation/calls/calls.h")],
         []),
        ({"web/a.cpp": '#include "gen_ns_export_web_delegates.h"\n#include "runtime/interop.h"\n'}, {},
         [("web/a.cpp", "gen_ns_export_web_delegates.h"), ("web/a.cpp", "runtime/interop.h")], []),
        # the enumerations' members, the runtime's plain utilities, model and other folders' model headers pass
        ({"export/a.cpp": '#include "gen_ns_export_members.h"\n#include "gen_shapes_enums_delegates.h"\n'
                          '#include "runtime/byte_sink.h"\n#include "presentation/shapes/shapes_model.h"\n'}, {}, [],
         []),
        # shim files, other folders and commented-out includes are not held to it
        ({"import/a_shims.cpp": '#include "runtime/interop_streams.h"\n',
          "slides/a.cpp": '#include "gen_slides_base_delegates.h"\n',
          "render/b.cpp": '// #include "runtime/interop.h"\n'}, {}, [], []),
        ({"render/a.cpp": '#include "runtime/interop.h"\n'}, {"render/a.cpp": "why"}, [], []),
        ({"render/a.cpp": ""}, {"render/a.cpp": "why"}, [], ["render/a.cpp"]),
    ]

    def test_includes_found(self):
        for files, left, faults, stale in self.CASES:
            with self.subTest(files=files, left=left):
                found = check_model.room_include_faults(files, left)
                self.assertEqual(len(found), len(faults) + len(stale), found)
                for line, (path, include) in zip(found, faults):
                    self.assertIn("presentation/%s:" % path, line)
                    self.assertIn("includes %s" % include, line)
                for line, path in zip(found[len(faults):], stale):
                    self.assertIn("%s keeps the rooms' rule" % path, line)


class FolderPairCheckTest(unittest.TestCase):
    A_TO_B = '#include "presentation/b/y.h"\n'
    B_TO_A = '#include "presentation/a/x.h"\n'
    CASES = [
        # (files, pairs left, pairs reported as including each other, pairs reported as left for nothing)
        ({"a/x.cpp": A_TO_B, "b/y.cpp": B_TO_A}, set(), [("a", "b")], []),
        ({"a/x.cpp": A_TO_B, "b/y.h": "  #  include \"presentation/a/x.h\"\n"}, set(), [("a", "b")], []),
        ({"a/x.cpp": A_TO_B, "b/y.cpp": B_TO_A}, {("a", "b")}, [], []),
        ({"a/x.cpp": A_TO_B, "b/y.cpp": ""}, {("a", "b")}, [], [("a", "b")]),
        # one way, a folder's own headers, top-level files and commented-out includes make no pair
        ({"a/x.cpp": A_TO_B + '#include "presentation/a/z.h"\n', "b/y.cpp": "// " + B_TO_A}, set(), [], []),
        ({"a/x.cpp": A_TO_B, "top.cpp": B_TO_A}, set(), [], []),
    ]

    def test_pairs_found(self):
        for files, left, cycles, stale in self.CASES:
            with self.subTest(files=files, left=left):
                found = check_model.folder_pair_faults(check_model.folder_edges(files), left)
                expected = ["%s/ and %s/ include each other" % pair for pair in cycles]
                expected += ["%s/ and %s/ no longer include" % pair for pair in stale]
                self.assertEqual(len(found), len(expected), found)
                for line, start in zip(found, expected):
                    self.assertTrue(line.startswith(start), line)

    def test_the_report_names_a_file_each_way(self):
        found = check_model.folder_pair_faults(
            check_model.folder_edges({"a/x.cpp": self.A_TO_B, "b/y.cpp": self.B_TO_A}), set())
        self.assertIn("a/x.cpp includes b/", found[0])
        self.assertIn("b/y.cpp includes a/", found[0])


if __name__ == "__main__":
    unittest.main()
