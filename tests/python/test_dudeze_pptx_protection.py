"""Write protection in a PPTX package: presentation.xml's modifyVerifier as
ECMA-376 defines it (SHA-512 over salt and password, spun), never the
password, and read back so the password is checked against it."""
import base64
import hashlib
import io
import re
import unittest
import zipfile

import velmora_support
from velmora import dudeze
from velmora.dudeze import export

PASSWORD = "Geheim-\u00e9t\u00e9"


def saved(p):
    buffer = io.BytesIO()
    p.save(buffer, export.SaveFormat.PPTX)
    return buffer.getvalue()


def protected():
    p = dudeze.Presentation()
    p.protection_manager.set_write_protection(PASSWORD)
    return p


def verifier_of(data):
    with zipfile.ZipFile(io.BytesIO(data)) as package:
        xml = package.read("ppt/presentation.xml").decode()
    found = re.search(r"<p:modifyVerifier [^>]*/>", xml)
    return dict(re.findall(r'(\w+)="([^"]*)"', found.group(0))) if found else None


def with_verifier(data, element):
    """The package with presentation.xml's verifier replaced by `element`."""
    out = io.BytesIO()
    with zipfile.ZipFile(io.BytesIO(data)) as source, zipfile.ZipFile(out, "w") as target:
        for item in source.infolist():
            body = source.read(item.filename)
            if item.filename == "ppt/presentation.xml":
                body = re.sub(rb"<p:modifyVerifier [^>]*/>", element.encode(), body)
            target.writestr(item, body)
    return out.getvalue()


class WriteProtectionTest(velmora_support.LiveHandlesTestCase):
    def test_the_verifier_is_the_standard_one_and_holds_no_password(self):
        data = saved(protected())
        verifier = verifier_of(data)
        self.assertEqual((verifier["algorithmName"], verifier["spinValue"]), ("SHA-512", "100000"))
        salt = base64.b64decode(verifier["saltValue"])
        digest = hashlib.sha512(salt + PASSWORD.encode("utf-16-le")).digest()
        for round_number in range(int(verifier["spinValue"])):
            digest = hashlib.sha512(digest + round_number.to_bytes(4, "little")).digest()
        self.assertEqual(base64.b64decode(verifier["hashValue"]), digest)
        with zipfile.ZipFile(io.BytesIO(data)) as package:
            every = b"".join(package.read(name) for name in package.namelist())
        for form in (PASSWORD.encode(), PASSWORD.encode("utf-16-le")):
            self.assertNotIn(form, every)

    def test_round_trip(self):
        again = dudeze.Presentation(io.BytesIO(saved(protected())))
        manager = again.protection_manager
        self.assertTrue(manager.is_write_protected)
        self.assertEqual([manager.check_write_protection(w) for w in (PASSWORD, "geheim", "")], [True, False, False])
        info = dudeze.PresentationFactory.instance.get_presentation_info(io.BytesIO(saved(protected())))
        self.assertEqual(info.is_write_protected, dudeze.NullableBool.TRUE)
        self.assertEqual([info.check_write_protection(w) for w in (PASSWORD, "geheim")], [True, False])
        manager.remove_write_protection()
        self.assertIsNone(verifier_of(saved(again)))
        self.assertIsNone(verifier_of(saved(dudeze.Presentation())))
        del again, manager, info

    def test_a_verifier_not_understood_leaves_the_deck_unprotected(self):
        data = saved(protected())
        cases = {
            "other algorithm": '<p:modifyVerifier algorithmName="MD5" hashValue="AAAA" saltValue="AAAA" spinValue="1"/>',
            "not base64": '<p:modifyVerifier algorithmName="SHA-512" hashValue="***" saltValue="AAAA" spinValue="1"/>',
        }
        for case, element in cases.items():
            with self.subTest(case=case):
                again = dudeze.Presentation(io.BytesIO(with_verifier(data, element)))
                self.assertFalse(again.protection_manager.is_write_protected)
                self.assertFalse(again.protection_manager.check_write_protection(PASSWORD))
                del again


if __name__ == "__main__":
    unittest.main()
