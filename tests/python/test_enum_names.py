"""tools/enum_names.py, which names the enumeration members that the
stand-in's hand-written code reaches by position: what it rewrites, what it
leaves, and that a second run changes nothing."""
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
    CASES = [  # (name, text, rewritten, left by position)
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
         ["en::NullableBool[i + 1]"]),
        ("a walk over the members, marked, is not left",
         ALIAS + "for (i = 0; i < 3; ++i) t[i] = en::NullableBool[i];  // members walked: by kTable\n",
         ALIAS + "for (i = 0; i < 3; ++i) t[i] = en::NullableBool[i];  // members walked: by kTable\n", []),
        ("the marker outside a comment does not count",
         ALIAS + 'x = en::NullableBool[i]; s = "members walked";\n',
         ALIAS + 'x = en::NullableBool[i]; s = "members walked";\n', ["en::NullableBool[i]"]),
        ("the marker on another line does not count",
         ALIAS + "// members walked\nx = en::NullableBool[i];\n", ALIAS + "// members walked\nx = en::NullableBool[i];\n",
         ["en::NullableBool[i]"]),
        ("a position past the members is left", ALIAS + "x = en::NullableBool[3];\n",
         ALIAS + "x = en::NullableBool[3];\n", ["en::NullableBool[3] (past its 3 members)"]),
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


if __name__ == "__main__":
    unittest.main()
