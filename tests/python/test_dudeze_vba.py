"""The vba namespace: every type's tables, markers, binding order and
constructors; projects with modules whose source is kept exactly, and
references, through the binary form and through save and load; the static
factory instances; bad binary data refused."""
import io
import unittest

import velmora_support
from dudeze_generic_support import same_object_as
from dudeze_vba_tables import TYPES
from test_dudeze_media_images import calls
from velmora import dudeze

vba = dudeze.vba
SOURCE = 'Attribute VB_Name = "Module1"\r\nSub Hello()\r\n    MsgBox "caf\u00e9 \u2603"\r\nEnd Sub\r\n'
LIBID = "*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\Windows\\System32\\stdole2.tlb#OLE Automation"


def types_of(names):
    return None if names is None else {getattr(vba, n) if hasattr(vba, n) else getattr(dudeze._tessfold._interop, n)
                                       for n in names}


class StructureTest(unittest.TestCase):
    def test_namespace(self):
        self.assertEqual([n for n in vars(vba) if not n.startswith("__")], [t[0] for t in TYPES])
        self.assertEqual(vba.__name__, "velmora.dudeze.vba")

    def test_types(self):
        for name, additional, implicit, _, methods, properties, _, constructible in TYPES:
            with self.subTest(name):
                t = getattr(vba, name)
                self.assertEqual(t.__module__ + "." + t.__qualname__, "velmora.dudeze.vba." + name)
                self.assertIs(t.__base__, object)
                velmora_support.assert_marker_sets(self, t, types_of(additional))
                self.assertEqual(types_of(implicit), types_of(additional))
                statics = ["instance"] if name in ("VbaProjectFactory", "VbaReferenceFactory") else []
                velmora_support.assert_members_in_order(self, t, methods, properties)
                self.assertEqual({m for m in vars(t) if not m.startswith("_")}, set(methods + properties + statics))
                if not constructible:
                    with self.assertRaises(TypeError) as caught:
                        t()
                    self.assertEqual(str(caught.exception), "type has no available constructor")

    def test_binding_order(self):
        code = ["from velmora import dudeze"] + ["dudeze.vba.{0}.__new__(dudeze.vba.{0})".format(t[0]) for t in TYPES]
        bound = velmora_support.bound_in_fresh_interpreter("\n".join(code), "WrpInterop.Velmora.Dudeze",
                                                           [t[3] for t in TYPES])
        for name, _, _, shim, _, _, delegates, _ in TYPES:
            with self.subTest(name):
                self.assertEqual(bound[shim], delegates)


class ProjectTest(velmora_support.LiveHandlesTestCase, velmora_support.DotNetAssertions):
    def project(self):
        project = vba.VbaProject()
        module = project.modules.add_empty_module("Module1")
        module.source_code = SOURCE
        project.modules.add_empty_module(name="Empty")
        project.references.add(vba.VbaReferenceOleTypeLib("stdole", LIBID))
        return project

    def assert_same(self, project):
        self.assertEqual([(m.name, m.source_code) for m in project.modules], [("Module1", SOURCE), ("Empty", "")])
        self.assertEqual([(r.name, r.libid) for r in project.references], [("stdole", LIBID)])
        self.assertIs(type(project.references[0]), vba.VbaReferenceOleTypeLib)

    def test_modules_and_references(self):
        project = self.project()
        self.assertEqual(project.name, "VBAProject")
        self.assertIs(type(project.modules[0]), vba.VbaModule)
        self.assert_same(project)
        self.assertDotNetError("System.ArgumentException", project.modules.add_empty_module, "Module1")
        self.assertDotNetError("System.ArgumentNullException", project.modules.add_empty_module, None)
        with self.assertRaises(TypeError) as caught:
            project.modules.remove(3)
        self.assertEqual(str(caught.exception), "can't build IVbaModule value from 'int'")
        with self.assertRaises(TypeError) as caught:
            project.references.add("x")
        self.assertEqual(str(caught.exception), "can't build IVbaReference value from 'str'")
        project.modules.remove(project.modules[1])
        self.assertEqual([m.name for m in project.modules], ["Module1"])
        view = same_object_as(vba.IVbaModuleCollection, project.modules)
        self.assertEqual(view.add_empty_module("Other").name, "Other")
        self.assertEqual(len(project.modules), 2)

    def test_binary_form(self):
        project = self.project()
        data = project.to_binary()
        self.assertIsInstance(data, bytearray)
        for again in (vba.VbaProject(data), vba.VbaProject(data=bytes(data)),
                      vba.VbaProjectFactory.instance.read_vba_project(data),
                      vba.VbaProjectFactory().read_vba_project(memoryview(data))):
            with self.subTest(type(again).__name__):
                self.assert_same(again)
                self.assertEqual(again.to_binary(), data)
        self.assertEqual([m for _, m in calls(lambda: vba.VbaProject()) if m.startswith("ctor")], ["ctor_000_VbaProject"])
        self.assertEqual([m for _, m in calls(lambda: vba.VbaProject(data)) if m.startswith("ctor")],
                         ["ctor_001_VbaProject"])
        texts = self.assertNoFormMatched(2, vba.VbaProject, 5)
        self.assertEqual(texts[1], "can't build byte[] from 'int'")
        self.assertDotNetError("System.ArgumentNullException", vba.VbaProject, None)
        for bad in (b"", b"not a project", bytes(data[:-1]), bytes(data) + b"x", bytes(data[:12]) + b"\xff\xff\xff\x7f"):
            with self.subTest(bad[:12]):
                self.assertDotNetError("System.ArgumentException", vba.VbaProject, bad)

    def test_presentation_keeps_it(self):
        deck = dudeze.Presentation()
        self.assertEqual(len(deck.vba_project.modules), 0)  # a new presentation's project is empty
        deck.vba_project = self.project()
        out = io.BytesIO()
        deck.save(out, 0)  # the project's binary form is the stand-in's own, which no package holds
        back = dudeze.Presentation(io.BytesIO(out.getvalue()))
        self.assert_same(back.vba_project)
        back.vba_project = None
        self.assertIsNone(back.vba_project)

    def test_factories(self):
        for factory_type in (vba.VbaProjectFactory, vba.VbaReferenceFactory):
            with self.subTest(factory_type.__name__):
                first, second = factory_type.instance, factory_type.instance
                self.assertIs(type(first), factory_type)
                self.assertIsNot(first, second)
                self.assertEqual(first, second)
                self.assertEqual(factory_type().instance, first)
                with self.assertRaises(TypeError):
                    factory_type(1)
                with self.assertRaises((AttributeError, TypeError)):
                    factory_type.instance = None
        created = vba.VbaProjectFactory.instance.create_vba_project()
        self.assertIs(type(created), vba.VbaProject)
        self.assertEqual(len(created.modules), 0)
        reference = vba.VbaReferenceFactory.instance.create_ole_type_lib_reference(libid=LIBID, name="stdole")
        self.assertIs(type(reference), vba.VbaReferenceOleTypeLib)
        self.assertEqual((reference.name, reference.libid), ("stdole", LIBID))
        self.assertEqual(reference.as_i_vba_reference.name, "stdole")
        reference.name = "renamed"
        self.assertEqual(same_object_as(vba.IVbaReferenceOleTypeLib, reference).name, "renamed")

    def test_reference_constructor(self):
        self.assertEqual(vba.VbaReferenceOleTypeLib(libid="L", name="N").libid, "L")
        with self.assertRaises(TypeError):
            vba.VbaReferenceOleTypeLib("only")
        with self.assertRaises(TypeError) as caught:
            vba.VbaReferenceOleTypeLib("n", 3)
        self.assertEqual(str(caught.exception), "can't build String from 'int'")


if __name__ == "__main__":
    unittest.main()
