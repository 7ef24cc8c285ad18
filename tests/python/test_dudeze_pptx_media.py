"""Audio and video frames saved as PPTX: each a p:pic whose a:audioFile or
a:videoFile relates to its medium (a media part, related a second time as
the frame's media) or to a linked file, with its poster picture; read back
as frames of their kind with the same medium, link and poster."""
import io
import unittest
import xml.etree.ElementTree as ET
import zipfile

import velmora_support
from pptx_graphics_support import saved
from pptx_tables_tables import NS
from test_dudeze_render import png_of
from velmora import dudeze

RELS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
MEDIA_REL = "http://schemas.microsoft.com/office/2007/relationships/media"
P14 = "{http://schemas.microsoft.com/office/powerpoint/2010/main}"
WAV = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(range(40))
MP4 = b"\x00\x00\x00\x18ftypmp42" + bytes(range(200))




class MediaFrameTest(velmora_support.LiveHandlesTestCase):
    def setUp(self):
        super().setUp()
        self.deck = dudeze.Presentation()
        shapes = self.deck.dudeze[0].shapes
        shapes.clear()
        video = shapes.add_video_frame(10, 20, 160, 90, self.deck.videos.add_video(MP4))
        video.picture_format.picture.image = self.deck.images.add_image(png_of(0xFF2040C0, 0xFFC04020))
        shapes.add_video_frame(200, 20, 160, 90, "clips/intro.mp4")
        shapes.add_audio_frame_embedded(10, 200, 40, 40, io.BytesIO(WAV))
        shapes.add_audio_frame_linked(100, 200, 40, 40, "sounds/ding.wav")
        self.shapes = shapes
        del video

    def tearDown(self):
        del self.deck, self.shapes
        super().tearDown()

    def test_the_package_holds_the_media(self):
        with zipfile.ZipFile(saved(self.deck)) as package:
            slide = ET.fromstring(package.read("ppt/slides/slide1.xml"))
            rels = {r.get("Id"): r for r in ET.fromstring(package.read("ppt/slides/_rels/slide1.xml.rels"))
                    .iter(RELS + "Relationship")}
            pics = slide.findall(".//p:pic", NS)
            self.assertEqual(len(pics), 4)

            def target(rel_id):
                return "ppt/" + rels[rel_id].get("Target").replace("../", "")

            for pic, (kind, data, link) in zip(pics, (("video", MP4, None), ("video", None, "clips/intro.mp4"),
                                                      ("audio", WAV, None), ("audio", None, "sounds/ding.wav"))):
                with self.subTest(kind=kind, link=link):
                    file = pic.find("p:nvPicPr/p:nvPr/a:%sFile" % kind, NS)
                    rel = rels[file.get("{%s}link" % NS["r"])]
                    self.assertEqual(rel.get("Type"), REL + kind)
                    media = pic.find("p:nvPicPr/p:nvPr/p:extLst/p:ext/%smedia" % P14, NS)
                    if link:
                        self.assertEqual((rel.get("Target"), rel.get("TargetMode")), (link, "External"))
                        self.assertIsNone(media)
                        continue
                    self.assertEqual(package.read(target(file.get("{%s}link" % NS["r"]))), data)
                    media_rel = rels[media.get("{%s}embed" % NS["r"])]
                    self.assertEqual(media_rel.get("Type"), MEDIA_REL)
                    self.assertEqual(media_rel.get("Target"), rel.get("Target"))  # one part, related twice
            poster = pics[0].find("p:blipFill/a:blip", NS)
            self.assertEqual(package.read(target(poster.get("{%s}embed" % NS["r"]))),
                             png_of(0xFF2040C0, 0xFFC04020))

    def test_read_back_the_frames_answer_the_same(self):
        with dudeze.Presentation(saved(self.deck)) as back:
            shapes = back.dudeze[0].shapes
            self.assertEqual([type(s).__name__ for s in shapes], ["VideoFrame", "VideoFrame", "AudioFrame", "AudioFrame"])
            for before, after in zip(self.shapes, shapes):
                with self.subTest(before.name):
                    for name in ("name", "link_path_long", "x", "y", "width", "height"):
                        self.assertEqual(getattr(after, name), getattr(before, name), name)
            self.assertEqual(bytes(shapes[0].embedded_video.binary_data), MP4)
            self.assertEqual(shapes[0].embedded_video.content_type, "video/mp4")
            self.assertEqual(bytes(shapes[2].embedded_audio.binary_data), WAV)
            self.assertTrue(shapes[2].embedded)
            self.assertFalse(shapes[3].embedded)
            self.assertEqual(bytes(shapes[0].picture_format.picture.image.binary_data), png_of(0xFF2040C0, 0xFFC04020))
            self.assertEqual([bytes(v.binary_data) for v in back.videos], [MP4])
            self.assertEqual([bytes(a.binary_data) for a in back.audios], [WAV])
            del shapes

    def test_frames_showing_one_video_share_it(self):
        shapes = self.deck.dudeze[0].shapes
        shapes.add_video_frame(300, 300, 80, 45, self.deck.videos[0])
        with zipfile.ZipFile(saved(self.deck)) as package:
            self.assertEqual(sum(1 for name in package.namelist() if package.read(name) == MP4), 1)
        with dudeze.Presentation(saved(self.deck)) as back:
            frames = [s for s in back.dudeze[0].shapes if isinstance(s, dudeze.VideoFrame) and s.embedded_video]
            self.assertEqual(len(frames), 2)
            self.assertEqual(frames[0].embedded_video, frames[1].embedded_video)
            self.assertEqual(len(back.videos), 1)
            del frames
        del shapes


if __name__ == "__main__":
    unittest.main()
