"""tools/enum_names.py, which names the enumeration members that the
stand-in's hand-written code reaches by position: what it rewrites, what it
leaves (with its line), that a second run changes nothing, and that the check
fails on any position left."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))

import enum_names  # noqa: E402

KNOWN = {
    "Velmora::Dudeze": {"NullableBool": ["NotDefined", "False", "True"], "FillType": ["NotDefined", "NoFill", "Solid"]},
    "Velmora::Dudeze::Export": {"SaveFormat": ["Ppt", "Pdf", "Xps"]},
}
ALIAS = "namespace en = velmora::standin::enums::Velmora::Dudeze;\n"


class RewriteTest(unittest.TestCase):
    CASES = [  # (name, text, rewritten, left by position: (line, use))
        ("through an alias", ALIAS + "x = en::NullableBool[2];\n", ALIAS + "x = en::NullableBool::True;\n", []),
        ("fully qualified", "f(velmora::standin::enums::Velmora::Dudeze::Export::SaveFormat[1]);\n",
         "f(velmora::standin::enums::Velmora::Dudeze::Export::SaveFormat::Pdf);\n", []),
        ("an alias and a sub-namespace", ALIAS + "f(en::Export::SaveFormat[0]);\n",
         ALIAS + "f(en::Export::SaveFormat::Ppt);\n", []),
        ("relative to velmora::standin", "namespace e = enums::Velmora::Dudeze;\ny = e::FillType[1];\n",
         "namespace e = enums::Velmora::Dudeze;\ny = e::FillType::NoFill;\n", []),
        ("one alias declared twice", ALIAS + ALIAS + "x = en::NullableBool[0];\n",
         ALIAS + ALIAS + "x = en::NullableBool::NotDefined;\n", []),
        ("a position inside other brackets", ALIAS + "t[en::FillType[1]];\n", ALIAS + "t[en::FillType::NoFill];\n", []),
        ("a constant that holds the position, then unused",
         ALIAS + "constexpr std::size_t kTrue = 2;  // NullableBool.TRUE\nx = en::NullableBool[kTrue];\n",
         ALIAS + "x = en::NullableBool::True;\n", []),
        ("a constant still used elsewhere", ALIAS + "constexpr std::size_t kPdf = 1, kXps = 2;\n"
         "x = en::Export::SaveFormat[kPdf];\ny = names[kPdf] + names[kXps];\n",
         ALIAS + "constexpr std::size_t kPdf = 1, kXps = 2;\n"
         "x = en::Export::SaveFormat::Pdf;\ny = names[kPdf] + names[kXps];\n", []),
        ("one of two constants unused", ALIAS + "constexpr std::size_t kPdf = 1, kXps = 2;\n"
         "x = en::Export::SaveFormat[kPdf];\ny = names[kXps];\n",
         ALIAS + "constexpr std::size_t kXps = 2;\nx = en::Export::SaveFormat::Pdf;\ny = names[kXps];\n", []),
        ("a computed position is left", ALIAS + "x = en::NullableBool[i + 1];\n", ALIAS + "x = en::NullableBool[i + 1];\n",
         [(2, "en::NullableBool[i + 1]")]),
        ("a walk by position is left, whatever its comment says",
         ALIAS + "\nfor (i = 0; i < 3; ++i) t[i] = en::NullableBool[i];  // members walked\n",
         ALIAS + "\nfor (i = 0; i < 3; ++i) t[i] = en::NullableBool[i];  // members walked\n",
         [(3, "en::NullableBool[i]")]),
        ("a walk over the members by range names no position",
         ALIAS + "for (int64_t m : en::NullableBool) f(m);\nfor (int64_t m : en::Export::SaveFormat) g(m);\n",
         ALIAS + "for (int64_t m : en::NullableBool) f(m);\nfor (int64_t m : en::Export::SaveFormat) g(m);\n", []),
        ("a literal named, a variable left, each on its line",
         ALIAS + "x = en::FillType[2];\ny = en::FillType[kind];\n",
         ALIAS + "x = en::FillType::Solid;\ny = en::FillType[kind];\n", [(3, "en::FillType[kind]")]),
        ("the array alone, beyond a walk, a membership test or a table check, is left",
         ALIAS + "const int64_t* d = en::FillType;\nx = member(en::NullableBool, 2);\n"
         "y = std::find(std::begin(en::FillType), std::end(en::FillType), v) - std::begin(en::FillType);\n",
         ALIAS + "const int64_t* d = en::FillType;\nx = member(en::NullableBool, 2);\n"
         "y = std::find(std::begin(en::FillType), std::end(en::FillType), v) - std::begin(en::FillType);\n",
         [(2, "en::FillType (its array of values)"), (3, "en::NullableBool (its array of values)")]
         + [(4, "en::FillType (its array of values)")] * 3),
        ("the array in a membership test, a table check, a comment and as the struct is not left",
         ALIAS + "ok = gen::is_member(en::FillType, v);\nstatic_assert(gen::one_row_per_member(kRows, en::FillType));\n"
         "using T = struct en::FillType;  // by en::FillType\n",
         ALIAS + "ok = gen::is_member(en::FillType, v);\nstatic_assert(gen::one_row_per_member(kRows, en::FillType));\n"
         "using T = struct en::FillType;  // by en::FillType\n", []),
        ("a position past the members is left", ALIAS + "x = en::NullableBool[3];\n",
         ALIAS + "x = en::NullableBool[3];\n", [(2, "en::NullableBool[3] (past its 3 members)")]),
        ("not an enumeration", ALIAS + "x = en::Other[1]; y = kTable[2];\n", ALIAS + "x = en::Other[1]; y = kTable[2];\n",
         []),
        ("an alias of another namespace", "namespace en = velmora::standin::text;\nx = en::FillType[1];\n",
         "namespace en = velmora::standin::text;\nx = en::FillType[1];\n", []),
        ("an enumeration of the other namespace", ALIAS + "x = en::SaveFormat[1];\n", ALIAS + "x = en::SaveFormat[1];\n",
         []),
    ]

    def test_rewrites(self):
        for name, text, rewritten, left in self.CASES:
            with self.subTest(name):
                got, got_left = enum_names.rewrite(text, KNOWN)
                self.assertEqual((got, got_left), (rewritten, left))
                self.assertEqual(enum_names.rewrite(got, KNOWN), (got, left))  # a second run changes nothing


class CheckTest(unittest.TestCase):
    """--check over a small tree: its exit code and what it says of a position left."""

    def run_check(self, source):
        import shutil
        import subprocess
        import tempfile
        root = tempfile.mkdtemp()
        try:
            shutil.copytree(os.path.join(HERE, "..", "..", "idl"), os.path.join(root, "idl"))
            os.makedirs(os.path.join(root, "platform"))
            with open(os.path.join(root, "platform", "x.cpp"), "w", encoding="utf-8") as handle:
                handle.write(source)
            done = subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "tools", "enum_names.py"), "--check", root],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
            return done.returncode, done.stdout
        finally:
            shutil.rmtree(root)

    def test_check(self):
        head = ALIAS + "int f(int i) {\n"
        cases = [  # (name, body, exit code, what the output holds)
            ("members named and walked by range", "  for (int64_t m : en::FillType) g(m);\n  return en::FillType::Solid;\n",
             0, []),
            ("a variable position", "  return en::FillType[i];\n", 1,
             ["platform/x.cpp:3: en::FillType[i] reaches a member by its position",
              "en::FillType::Member", "{en::FillType::Member, value}", "en::FillType::to_xml / from_xml",
              "for (int64_t m : en::FillType)"]),
            ("a literal position, which a rewrite would name", "  return en::FillType[2];\n", 1, ["1 file(s) would change"]),
            ("the array given to a helper", "  return member(en::FillType, i);\n", 1,
             ["platform/x.cpp:3: en::FillType (its array of values) is used beyond a walk"]),
        ]
        for name, body, code, said in cases:
            with self.subTest(name):
                got, output = self.run_check(head + body + "}\n")
                self.assertEqual(got, code, output)
                for text in said:
                    self.assertIn(text, output)


if __name__ == "__main__":
    unittest.main()
