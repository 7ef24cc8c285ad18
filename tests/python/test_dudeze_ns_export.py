"""The conversion namespaces of velmora.dudeze: export with its nested web and
xaml, import (a Python keyword: reached with getattr), lowcode and warnings.
Each namespace's attributes in the order its init adds them, every type's
name, base, registry entry and marker attributes, the enumerations read
from .NET, the static fields of SVGOptions, and every failure code of the
six inits in a fresh interpreter, with a second import in the same process
after the failure."""
import enum
import json
import sys
import types
import unittest

import velmora_support
import velmora.dudeze as dudeze
from dudeze_ns_export_tables import (EXPORT_ENUMS, EXPORT_ROWS, IMPORT_ROWS, LOWCODE_ROWS, WARNINGS_ENUMS,
                                     WARNINGS_ROWS, WEB_ROWS, XAML_ROWS)
import test_dudeze_import as root_suite
import test_dudeze_import_failures as failures

ROOT = "velmora.dudeze"


def rows(table):
    return [tuple(line.split(" ")) for line in table.strip().splitlines()]


# Python path under the root, .NET namespace (registry keys), rows,
# enumerations, nested namespaces: the order of each init.
NAMESPACES = [
    ("export", "Velmora.Dudeze.Export", rows(EXPORT_ROWS), EXPORT_ENUMS, ["web", "xaml"]),
    ("export.web", "Velmora.Dudeze.Export.Web", rows(WEB_ROWS), {}, []),
    ("export.xaml", "Velmora.Dudeze.Export.Xaml", rows(XAML_ROWS), {}, []),
    ("import", "Velmora.Dudeze.Import", rows(IMPORT_ROWS), {}, []),
    ("lowcode", "Velmora.Dudeze.LowCode", rows(LOWCODE_ROWS), {}, []),
    ("warnings", "Velmora.Dudeze.Warnings", rows(WARNINGS_ROWS), WARNINGS_ENUMS, []),
]
ENUMS = [(path, name, shim, members) for path, _, _, enums, _ in NAMESPACES
         for name, (shim, members) in enums.items()]
# Types no Part lets Python construct, whatever members they get.
NOT_CONSTRUCTIBLE = [("export", "SaveOptions"), ("export", "ISaveOptions"), ("export", "IHtmlFormattingController"),
                     ("export.web", "Input"), ("export.web", "Output"), ("export.web", "IOutputFile"),
                     ("export.xaml", "IXamlOutputSaver"), ("import", "IExternalResourceResolver"),
                     ("lowcode", "Convert"), ("lowcode", "ForEach"), ("warnings", "IWarningInfo"),
                     ("warnings", "IWarningCallback")]
SVG_STATICS = ["default", "simple", "wysiwyg"]


def namespace(path):
    module = dudeze
    for part in path.split("."):
        module = getattr(module, part)
    return module


def marker_type(path, name):
    """A marker set names the namespace's own types, or the export
    namespace's ISaveOptions (the xaml sets)."""
    own = namespace(path)
    return getattr(own, name) if name in vars(own) else getattr(dudeze.export, name)


def own_names(module):
    return [k for k in vars(module) if not k.startswith("__")]


class NamespaceTreeTest(root_suite.DudezeTestCase):

    def test_attributes_in_the_order_they_are_added(self):
        for path, _, table, enums, nested in NAMESPACES:
            with self.subTest(path):
                self.assertEqual(own_names(namespace(path)), nested + list(enums) + [r[0] for r in table])
        self.assertEqual((len(own_names(dudeze.export)), len(EXPORT_ENUMS), len(rows(EXPORT_ROWS))), (73, 16, 55))

    def test_namespaces_are_attributes_only(self):
        for path, *_ in NAMESPACES:
            with self.subTest(path):
                module = namespace(path)
                self.assertIsInstance(module, types.ModuleType)
                self.assertEqual(module.__name__, "%s.%s" % (ROOT, path))
                self.assertNotIn(module.__name__, sys.modules)
        self.assertIs(getattr(dudeze, "import"), vars(dudeze)["import"])
        from velmora.dudeze import export, lowcode, warnings
        self.assertEqual((export, lowcode, warnings), (dudeze.export, dudeze.lowcode, dudeze.warnings))
        for dotted in ("velmora.dudeze.export", "velmora.dudeze.export.web", "velmora.dudeze.import"):
            with self.subTest(dotted):
                with self.assertRaises(ImportError):
                    __import__(dotted)


class TypesTest(root_suite.DudezeTestCase):

    def each_type(self):
        for path, dotnet, table, _, _ in NAMESPACES:
            for name, kind, base, markers in table:
                with self.subTest(name, namespace=path):
                    yield path, dotnet, getattr(namespace(path), name), name, base, markers

    def test_names_and_bases(self):
        for path, _, t, name, base, _ in self.each_type():
            self.assertIsInstance(t, type)
            self.assertEqual((t.__module__, t.__name__, t.__qualname__), ("%s.%s" % (ROOT, path), name, name))
            self.assertIs(t.__base__, object if base == "-" else dudeze.export.SaveOptions)
        self.assertEqual([t.__name__ for t in dudeze.export.xaml.XamlOptions.__mro__],
                         ["XamlOptions", "SaveOptions", "object"])

    def test_registered_under_their_dotnet_names(self):
        for _, dotnet, t, name, _, _ in self.each_type():
            self.assertIs(type(root_suite.write_object("%s.%s" % (dotnet, name))), t)
        for key in ("Velmora.Dudeze.Export.SaveFormat", "Velmora.Dudeze.Warnings.ReturnAction",
                    "Velmora.Dudeze.Lowcode.Convert", "Velmora.Dudeze.Export.web.Storage"):
            with self.subTest(key):
                with self.assertRaises(TypeError):  # enumerations and misspelt keys are not registered
                    root_suite.write_object(key)

    def test_marker_attributes(self):
        for path, _, t, _, _, markers in self.each_type():
            own = vars(t)
            self.assertIs(own["_velmora_clr_host"], None)
            if markers == "-":
                self.assertNotIn("_additional_interfaces", own)
                self.assertNotIn("_implicit_interfaces", own)
            else:
                expected = {marker_type(path, m) for m in markers.split(",")}
                self.assertEqual(len(expected), len(markers.split(",")))
                self.assertEqual((own["_additional_interfaces"], own["_implicit_interfaces"]), (expected, expected))
        # Never read from a base: SaveOptions' set is its own only.
        self.assertEqual(vars(dudeze.export.PdfOptions)["_additional_interfaces"],
                         {dudeze.export.ISaveOptions, dudeze.export.IPdfOptions})
        self.assertEqual(len(vars(dudeze.export.VideoPlayerHtmlController)["_implicit_interfaces"]), 4)

    def test_no_constructor(self):
        for path, name in NOT_CONSTRUCTIBLE:
            with self.subTest(name):
                with self.assertRaises(TypeError) as caught:
                    getattr(namespace(path), name)()
                self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_svg_options_static_fields(self):
        svg = dudeze.export.SVGOptions
        self.assertEqual([k for k, v in vars(svg).items() if type(v) is dudeze._FieldDescrType], SVG_STATICS)
        for name in SVG_STATICS:
            with self.subTest(name):
                first, second = getattr(svg, name), getattr(svg, name)
                self.assertIs(type(first), svg)
                self.assertIsNot(first, second)
                with self.assertRaises((AttributeError, TypeError)):
                    setattr(svg, name, None)
                self.assertIs(type(vars(svg)[name]), dudeze._FieldDescrType)
        # No other type of these namespaces has static fields.
        for _, _, t, name, _, _ in self.each_type():
            if name != "SVGOptions":
                self.assertFalse([k for k, v in vars(t).items() if type(v) is dudeze._FieldDescrType])


INT32 = (-2 ** 31, 2 ** 31 - 1)


class EnumerationsTest(root_suite.DudezeTestCase):

    def test_members_in_dotnet_order(self):
        for path, name, _, members in ENUMS:
            with self.subTest(name):
                e = getattr(namespace(path), name)
                self.assertTrue(issubclass(e, enum.IntEnum))
                self.assertEqual((e.__name__, e.__module__), (name, "%s.%s" % (ROOT, path)))
                self.assertEqual(list(e.__members__), [python for python, _ in members])
                values = [int(m) for m in e]
                self.assertTrue(all(INT32[0] <= v <= INT32[1] for v in values))
                self.assertEqual(len(set(values)), len(values), "values are distinct")
                self.assertNotEqual(values, list(range(len(values))))
                self.assertNotIn("_velmora_clr_host", vars(e))

    def test_values_are_read_through_each_members_delegate(self):
        journal = self.standin.journal()
        for _, name, shim, members in ENUMS:
            with self.subTest(name):
                bound = [entry[3] for entry in journal
                         if entry[:3] == ["coreclr_create_delegate", "WrpInterop.Velmora.Dudeze", shim]]
                self.assertEqual(bound, ["getsa_" + net for _, net in members])

    def test_plain_int_enumerations(self):
        export = dudeze.export
        combined = export.PdfAccessPermissions.PRINT_DOCUMENT | export.PdfAccessPermissions.MODIFY_CONTENT
        self.assertIs(type(combined), int)
        self.assertIs(export.SaveFormat(int(export.SaveFormat.PDF)), export.SaveFormat.PDF)
        self.assertEqual(next(iter(export.SaveFormat)).name, "PPT")
        for name in ("CommentsPositions", "NotesPositions", "PdfAccessPermissions", "PdfTextCompression",
                     "TiffCompressionTypes"):
            self.assertIn("NONE", getattr(export, name).__members__)


def missing_enum_method(path, name, shim, method):
    return [["ImportError", failures.type_error(-1013, "%s.%s.%s" % (ROOT, path, name))],
            ["ImportError", "enum type '%s.%s.%s' is not initialized" % (ROOT, path, name)],
            ["TypeError", failures.missing_method(shim, method)]]


class InitFailureTest(failures.FailureTestCase):
    """Each init's failure codes beneath the root's -1006; a second import in
    the same process then builds the whole tree."""

    AFTER = ("t = m.export\n"
             "    result['tree'] = [[k for k in vars(x) if not k.startswith('__')]\n"
             "                      for x in (t, t.web, t.xaml, getattr(m, 'import'), m.lowcode, m.warnings)]\n"
             "    result['svg'] = type(t.SVGOptions.wysiwyg).__name__")

    def assert_tree_complete(self, result):
        self.assertEqual(result["tree"], [nested + list(enums) + [r[0] for r in table]
                                          for _, _, table, enums, nested in NAMESPACES])
        self.assertEqual(result["svg"], "SVGOptions")

    def test_init_steps_fail(self):
        ex, web, xaml = ROOT + ".export", ROOT + ".export.web", ROOT + ".export.xaml"
        imp, low, warn = ROOT + ".import", ROOT + ".lowcode", ROOT + ".warnings"
        te, me = failures.type_error, failures.module_error
        cases = [
            # export
            ("create:" + ex, [me(-1003, ex)]),
            ("add:web", [me(-1002, ex, web)]),
            ("add:xaml", [me(-1002, ex, xaml)]),
            ("ready:%s.EmbedAllFontsHtmlController" % ex, [te(-1015, ex + ".EmbedAllFontsHtmlController")]),
            ("unicode:SaveFormat", [te(-1013, ex + ".SaveFormat")]),
            ("add:TiffCompressionTypes", [te(-1014, ex, ex + ".TiffCompressionTypes")]),
            (failures.nth_marked("_additional_interfaces", ex + ".PdfOptions"), [te(-1017, ex + ".PdfOptions")]),
            (failures.nth_marked("_implicit_interfaces", ex + ".PdfOptions"), [te(-1018, ex + ".PdfOptions")]),
            (failures.nth_marked("_velmora_clr_host", ex + ".ISaveOptions"), [te(-1016, ex + ".ISaveOptions")]),
            ("add:XpsOptions", [te(-1014, ex, ex + ".XpsOptions")]),
            ("setitemstring:wysiwyg", [te(-1020, ex + ".SVGOptions", "wysiwyg")]),
            # web: its own error stands, with no code of the export init's
            ("create:" + web, [me(-1003, web)]),
            ("ready:%s.IOutputFile" % web, [te(-1015, web + ".IOutputFile")]),
            (failures.nth_marked("_additional_interfaces", web + ".OutputFile"), [te(-1017, web + ".OutputFile")]),
            (failures.nth_marked("_implicit_interfaces", web + ".OutputFile"), [te(-1018, web + ".OutputFile")]),
            (failures.nth_marked("_velmora_clr_host", web + ".Input"), [te(-1016, web + ".Input")]),
            ("add:WebDocumentOptions", [te(-1014, web, web + ".WebDocumentOptions")]),
            # xaml readies the export namespace's ISaveOptions first
            ("create:" + xaml, [me(-1003, xaml)]),
            ("ready:%s.ISaveOptions" % ex, [te(-1015, ex + ".ISaveOptions")]),
            ("ready:%s.XamlOptions" % xaml, [te(-1015, xaml + ".XamlOptions")]),
            (failures.nth_marked("_additional_interfaces", xaml + ".IXamlOptions"),
             [te(-1017, xaml + ".IXamlOptions")]),
            (failures.nth_marked("_implicit_interfaces", xaml + ".XamlOptions"), [te(-1018, xaml + ".XamlOptions")]),
            (failures.nth_marked("_velmora_clr_host", xaml + ".IXamlOutputSaver"),
             [te(-1016, xaml + ".IXamlOutputSaver")]),
            ("add:XamlOptions", [te(-1014, xaml, xaml + ".XamlOptions")]),
            # import
            ("create:" + imp, [me(-1003, imp)]),
            ("ready:%s.IHtmlExternalResolver" % imp, [te(-1015, imp + ".IHtmlExternalResolver")]),
            (failures.nth_marked("_additional_interfaces", imp + ".HtmlExternalResolver"),
             [te(-1017, imp + ".HtmlExternalResolver")]),
            (failures.nth_marked("_implicit_interfaces", imp + ".IHtmlExternalResolver"),
             [te(-1018, imp + ".IHtmlExternalResolver")]),
            (failures.nth_marked("_velmora_clr_host", imp + ".IExternalResourceResolver"),
             [te(-1016, imp + ".IExternalResourceResolver")]),
            ("add:ExternalResourceResolver", [te(-1014, imp, imp + ".ExternalResourceResolver")]),
            # lowcode
            ("create:" + low, [me(-1003, low)]),
            ("ready:%s.Compress" % low, [te(-1015, low + ".Compress")]),
            (failures.nth_marked("_velmora_clr_host", low + ".ForEach"), [te(-1016, low + ".ForEach")]),
            ("add:Collect", [te(-1014, low, low + ".Collect")]),
            # warnings
            ("create:" + warn, [me(-1003, warn)]),
            ("ready:%s.IWarningInfo" % warn, [te(-1015, warn + ".IWarningInfo")]),
            ("unicode:ReturnAction", [te(-1013, warn + ".ReturnAction")]),
            ("add:WarningType", [te(-1014, warn, warn + ".WarningType")]),
            (failures.nth_marked("_additional_interfaces", warn + ".IKnownIssueWarningInfo"),
             [te(-1017, warn + ".IKnownIssueWarningInfo")]),
            (failures.nth_marked("_implicit_interfaces", warn + ".IPresentationSignedWarningInfo"),
             [te(-1018, warn + ".IPresentationSignedWarningInfo")]),
            (failures.nth_marked("_velmora_clr_host", warn + ".IWarningCallback"),
             [te(-1016, warn + ".IWarningCallback")]),
            ("add:IWarningInfo", [te(-1014, warn, warn + ".IWarningInfo")]),
        ]
        for spec, chain in cases:
            with self.subTest(spec):
                env, prepare = failures.strike(self, spec)
                result = failures.run_child(self, env, prepare=prepare, after=self.AFTER)
                failures.assert_chain(self, result, [["ImportError", failures.import_error(-1006)]] +
                                      [["ImportError", text] for text in chain] + [failures.injected(spec)])
                self.assertIsNone(result["again"])
                self.assert_tree_complete(result)

    def test_a_member_read_that_raises(self):
        # .NET throws while one value is read: the enumeration is not built
        # from what came before, and the next import reads every value again.
        shim = EXPORT_ENUMS["SaveFormat"][0]
        prepare = ("import velmora.mirotal, velmora_support\n"
                   "standin = velmora_support.control_library()\n"
                   "standin.velmora_standin_throw_next(b'%s', b'getsa_Gif', b'System.InvalidOperationException', "
                   "b'refused')" % shim)
        result = failures.run_child(self, prepare=prepare, after=self.AFTER)
        failures.assert_chain(self, result, [
            ["ImportError", failures.import_error(-1006)],
            ["ImportError", failures.type_error(-1013, ROOT + ".export.SaveFormat")],
            ["RuntimeError", "Proxy error(System.InvalidOperationException): refused"]])
        self.assertIsNone(result["again"])
        self.assert_tree_complete(result)

    def test_an_enumeration_whose_host_cannot_bind(self):
        for path, name, method in [("export", "SaveFormat", "getsa_Html5"), ("export", "CommentsPositions",
                                                                              "getsa_None"),
                                   ("warnings", "WarningType", "getsa_DataLoss")]:
            with self.subTest(name):
                shim = dict((n, s) for _, n, s, _ in ENUMS)[name]
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s::%s" % (shim, method)}
                result = failures.run_child(self, env)
                failures.assert_chain(self, result, [["ImportError", failures.import_error(-1006)]] +
                                      missing_enum_method(path, name, shim, method))
                # The host stays unbound for the process: the second import fails the same way.
                self.assertEqual(result["again"], failures.import_error(-1006))


SVG_SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_SVGOptio_02C2E064"
ISVG_SHIM = "WrpNs_Velmora.WrpNs_Dudeze.WrpNs_Export.WrpCs_ISVGOpti_A3F35B0A"
READ_STATICS = """
import json
import velmora.dudeze as m
chains = []
for name in %r:
    try:
        getattr(m.export.SVGOptions, name)
        chains.append(None)
    except TypeError as e:
        chain = []
        while e is not None:
            chain.append(str(e))
            e = e.__cause__
        chains.append(chain)
print(json.dumps(chains))
"""


class StaticFieldBindingTest(failures.FailureTestCase):
    """SVGOptions' static fields check the type's validity before they call
    .NET: its own host first, then the hosts it refers to. The import does
    not depend on either."""

    def test_a_field_read_when_a_host_cannot_bind(self):
        referred = "one or more refereced type is not initialized"
        cases = [(SVG_SHIM, "getsa_WYSIWYG", [failures.missing_method(SVG_SHIM, "getsa_WYSIWYG")]),
                 (ISVG_SHIM, "btp_IsAssignableTo", [referred, failures.missing_method(ISVG_SHIM,
                                                                                       "btp_IsAssignableTo")])]
        for shim, method, chain in cases:
            with self.subTest(method):
                env = {"VELMORA_STANDIN_MISSING_METHODS": "%s::%s" % (shim, method)}
                process = velmora_support.run_python(READ_STATICS % SVG_STATICS, env)
                self.assertEqual(process.returncode, 0, process.stderr)
                # The outcome is computed once: every field fails alike.
                self.assertEqual(json.loads(process.stdout.splitlines()[-1]), [chain] * len(SVG_STATICS))


if __name__ == "__main__":
    unittest.main()
