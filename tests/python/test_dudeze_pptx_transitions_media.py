"""Slide settings of PPTX written in the timing tree and PowerPoint's
extension forms and read back: the newer transition types (p14, p15, p159)
in mc:AlternateContent with the nearest older type as the fallback, with
their settings and sounds; the playback settings of audio and video frames
as media time nodes."""
import io
import shutil
import unittest
import xml.etree.ElementTree as ET
import zipfile

import office_support
import sweep
import velmora_support
from test_dudeze_pptx_animation import loaded_with_warnings, saved_with_warnings
from velmora import dudeze

show = dudeze.dudezehow
TT = show.TransitionType
SLIDE = "ppt/slides/slide%d.xml"
MC = "http://schemas.openxmlformats.org/markup-compatibility/2006"
NS = {"p": "http://schemas.openxmlformats.org/presentationml/2006/main", "mc": MC,
      "p14": "http://schemas.microsoft.com/office/powerpoint/2010/main",
      "p15": "http://schemas.microsoft.com/office/powerpoint/2012/main",
      "p159": "http://schemas.microsoft.com/office/powerpoint/2015/09/main"}
WAV = b"RIFF\x24\x00\x00\x00WAVEfmt " + bytes(range(40))
SIDE, LR, IO = show.TransitionSideDirectionType, show.TransitionLeftRightDirectionType, show.TransitionInOutDirectionType

# (type, settings of its value, the choice's element as prefix:name with its attributes, the fallback's element)
TRANSITIONS = [
    (TT.VORTEX, {"direction": SIDE.UP}, ("p14:vortex", {"dir": "u"}), "wheel"),
    (TT.SWITCH, {"direction": LR.RIGHT}, ("p14:switch", {"dir": "r"}), "push"),
    (TT.FLIP, {"direction": LR.LEFT}, ("p14:flip", {"dir": "l"}), "push"),
    (TT.RIPPLE, {"direction": show.TransitionCornerAndCenterDirectionType.RIGHT_UP}, ("p14:ripple", {"dir": "ru"}),
     "circle"),
    (TT.HONEYCOMB, {}, ("p14:honeycomb", {}), "dissolve"),
    (TT.CUBE, {"direction": SIDE.DOWN}, ("p14:prism", {"dir": "d"}), "push"),
    (TT.BOX, {"direction": SIDE.RIGHT}, ("p14:prism", {"dir": "r", "isInverted": "1"}), "push"),
    (TT.ROTATE, {"direction": SIDE.LEFT}, ("p14:prism", {"dir": "l", "isContent": "1", "isInverted": "1"}), "push"),
    (TT.ORBIT, {"direction": SIDE.UP}, ("p14:prism", {"dir": "u", "isContent": "1"}), "push"),
    (TT.DOORS, {"direction": dudeze.Orientation.VERTICAL}, ("p14:doors", {"dir": "vert"}), "split"),
    (TT.WINDOW, {"direction": dudeze.Orientation.HORIZONTAL}, ("p14:window", {"dir": "horz"}), "split"),
    (TT.FERRIS, {"direction": LR.RIGHT}, ("p14:ferris", {"dir": "r"}), "push"),
    (TT.GALLERY, {"direction": LR.RIGHT}, ("p14:gallery", {"dir": "r"}), "push"),
    (TT.CONVEYOR, {"direction": LR.LEFT}, ("p14:conveyor", {"dir": "l"}), "push"),
    (TT.PAN, {"direction": SIDE.DOWN}, ("p14:pan", {"dir": "d"}), "push"),
    (TT.GLITTER, {"direction": SIDE.RIGHT, "pattern": show.TransitionPattern.HEXAGON},
     ("p14:glitter", {"dir": "r", "pattern": "hexagon"}), "dissolve"),
    (TT.WARP, {"direction": IO.OUT}, ("p14:warp", {"dir": "out"}), "zoom"),
    (TT.FLYTHROUGH, {"direction": IO.OUT, "has_bounce": True}, ("p14:flythrough", {"dir": "out", "hasBounce": "1"}),
     "zoom"),
    (TT.FLASH, {}, ("p14:flash", {}), "fade"),
    (TT.SHRED, {"direction": IO.OUT, "pattern": show.TransitionShredPattern.RECTANGLE},
     ("p14:shred", {"dir": "out", "pattern": "rectangle"}), "dissolve"),
    (TT.REVEAL, {"direction": LR.RIGHT, "through_black": True}, ("p14:reveal", {"dir": "r", "thruBlk": "1"}), "fade"),
    (TT.WHEEL_REVERSE, {"spokes": 3}, ("p14:wheelReverse", {"spokes": "3"}), "wheel"),
] + [(getattr(TT, name), {"direction": LR.RIGHT if i % 2 else LR.LEFT},
      ("p15:prstTrans", dict({"prst": prst}, **({"invX": "1"} if i % 2 else {}))), "fade")
     for i, (name, prst) in enumerate([
         ("FALL_OVER", "fallOver"), ("DRAPE", "drape"), ("CURTAINS", "curtains"), ("WIND", "wind"),
         ("PRESTIGE", "prestige"), ("FRACTURE", "fracture"), ("CRUSH", "crush"), ("PEEL_OFF", "peelOff"),
         ("PAGE_CURL_DOUBLE", "pageCurlDouble"), ("PAGE_CURL_SINGLE", "pageCurlSingle"), ("AIRPLANE", "airplane"),
         ("ORIGAMI", "origami")])] + [
    (TT.MORPH, {"morph_type": show.TransitionMorphType.BY_WORD}, ("p159:morph", {"option": "byWord"}), "fade"),
]
MP4 = b"\x00\x00\x00\x18ftypmp42" + bytes(32)
AP, VP, VOL = dudeze.AudioPlayModePreset, dudeze.VideoPlayModePreset, dudeze.AudioVolumeMode
# (frame, settings, the media node's attributes, its cMediaNode's, its cTn's, its start condition's)
MEDIA = [
    ("audio", {"volume": VOL.LOUD, "play_mode": AP.AUTO, "play_loop_mode": True, "rewind_audio": True,
               "hide_at_showing": True, "play_across_dudeze": True},
     {}, {"vol": "100000", "numSld": "999", "showWhenStopped": "0"}, {"repeatCount": "indefinite", "fill": "remove"},
     {"delay": "0"}),
    ("audio", {"volume": VOL.MUTE, "play_mode": AP.ALL_DUDEZE, "rewind_audio": False, "play_across_dudeze": False},
     {}, {"mute": "1", "numSld": "1"}, {"fill": "hold"}, {"evt": "onBegin", "delay": "0"}),
    ("audio", {"volume": VOL.LOW, "play_mode": AP.IN_CLICK_SEQUENCE, "hide_at_showing": False},
     {}, {"vol": "25000", "showWhenStopped": "1"}, {}, {"evt": "onNext", "delay": "0"}),
    ("video", {"volume": VOL.MEDIUM, "play_mode": VP.ON_CLICK, "full_screen_mode": True, "rewind_video": True,
               "play_loop_mode": True},
     {"fullScrn": "1"}, {"vol": "50000"}, {"repeatCount": "indefinite", "fill": "remove"}, {"evt": "onClick", "delay": "0"}),
    ("video", {"play_mode": VP.AUTO, "full_screen_mode": False, "hide_at_showing": True},
     {"fullScrn": "0"}, {"showWhenStopped": "0"}, {}, {"delay": "0"}),
]
PLAYBACK = {"audio": ("volume", "play_mode", "play_loop_mode", "rewind_audio", "hide_at_showing", "play_across_dudeze"),
            "video": ("volume", "play_mode", "play_loop_mode", "rewind_video", "hide_at_showing", "full_screen_mode")}
VALUE_FIELDS = ("direction", "pattern", "has_bounce", "through_black", "spokes", "morph_type")


def transitions_deck():
    deck = dudeze.Presentation()
    layout = deck.layout_dudeze[6]
    for i, (kind, settings, _, _) in enumerate(TRANSITIONS):
        slide = deck.dudeze[0] if i == 0 else deck.dudeze.add_empty_slide(layout)
        slide.shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 10, 300, 60).text_frame.text = "Slide%d" % i
        transition = slide.slide_show_transition
        transition.type = kind
        transition.speed = show.TransitionSpeed.SLOW
        for name, value in settings.items():
            setattr(transition.value, name, value)
    sounded = deck.dudeze[1].slide_show_transition
    sounded.sound = deck.audios.add_audio(WAV)
    sounded.sound_mode, sounded.sound_name, sounded.sound_loop = show.TransitionSoundMode.START_SOUND, "chime", True
    deck.dudeze[2].slide_show_transition.sound_mode = show.TransitionSoundMode.STOP_PREVOIUS_SOUND
    return deck


def transition_settings(deck):
    out = []
    for slide in deck.dudeze:
        t = slide.slide_show_transition
        value = tuple((f, getattr(t.value, f)) for f in VALUE_FIELDS if hasattr(t.value, f))
        sound = t.sound.binary_data if t.sound is not None else None
        out.append((t.type, t.speed, value, t.sound_mode, t.sound_name, t.sound_loop, sound))
    return out


def local(element):
    return element.tag.rsplit("}", 1)[-1]


class NewerTransitionTest(velmora_support.LiveHandlesTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        deck = transitions_deck()
        cls.want = transition_settings(deck)
        stream, cls.save_warnings = saved_with_warnings(deck)
        cls.data = stream.getvalue()
        del deck

    def test_loaded_back_as_set_without_a_warning(self):
        again, texts = loaded_with_warnings(io.BytesIO(self.data))
        self.assertEqual((self.save_warnings, texts), ([], []))
        self.assertEqual(transition_settings(again), self.want)
        del again

    def test_choice_and_fallback(self):
        package = zipfile.ZipFile(io.BytesIO(self.data))
        for i, (kind, _, (element, attributes), fallback) in enumerate(TRANSITIONS):
            with self.subTest(kind=kind):
                root = ET.fromstring(package.read(SLIDE % (i + 1)))
                self.assertEqual([local(c) for c in root], ["cSld", "clrMapOvr", "AlternateContent"])
                choice, = root.findall("mc:AlternateContent/mc:Choice", NS)
                prefix, name = element.split(":")
                self.assertEqual(choice.get("Requires"), prefix)
                written = choice.find("p:transition/%s" % element, NS)
                self.assertEqual(written.attrib, attributes)
                self.assertEqual(choice.find("p:transition", NS).get("spd"), "slow")
                older = root.find("mc:AlternateContent/mc:Fallback/p:transition", NS)
                self.assertEqual([local(c) for c in older], [fallback] + (["sndAc"] if i in (1, 2) else []))
                both = [t.find("p:sndAc", NS) for t in (choice.find("p:transition", NS), older)]
                self.assertEqual([ET.tostring(s) if s is not None else None for s in both][0],
                                 [ET.tostring(s) if s is not None else None for s in both][1])

    def test_a_reader_without_the_extensions_reads_the_fallback(self):
        changed = io.BytesIO()
        with zipfile.ZipFile(io.BytesIO(self.data)) as source, \
                zipfile.ZipFile(changed, "w") as target:
            for item in source.infolist():
                data = source.read(item.filename)
                if item.filename.startswith("ppt/slides/slide"):
                    data = data.replace(b'Requires="p14"', b'Requires="p99"')
                target.writestr(item, data)
        changed.seek(0)
        again, _ = loaded_with_warnings(changed)
        got = [s.slide_show_transition.type for s in again.dudeze][:3]
        self.assertEqual(got, [TT.WHEEL, TT.PUSH, TT.PUSH])
        del again

    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext"), office_support.WHY + " or poppler is not")
    def test_libreoffice_opens_the_deck(self):
        self.assertEqual(office_support.words_of(self.data), [["Slide%d" % i] for i in range(len(TRANSITIONS))])


def media_deck():
    deck = dudeze.Presentation()
    shapes = deck.dudeze[0].shapes
    shapes.add_auto_shape(dudeze.ShapeType.RECTANGLE, 10, 300, 300, 60).text_frame.text = "Playing"
    for i, (kind, settings, *_) in enumerate(MEDIA):
        if kind == "audio":
            frame = shapes.add_audio_frame_embedded(10 + 60 * i, 10, 40, 40, io.BytesIO(WAV))
        else:
            frame = shapes.add_video_frame(10 + 60 * i, 100, 50, 40, deck.videos.add_video(MP4))
        frame.name = "Media%d" % i
        for name, value in settings.items():
            setattr(frame, name, value)
    return deck


def playback(deck):
    frames = [s for s in deck.dudeze[0].shapes if s.name.startswith("Media")]
    return [(s.name, tuple((f, getattr(s, f)) for f in PLAYBACK[kind])) for s, (kind, *_) in zip(frames, MEDIA)]


class MediaPlaybackTest(velmora_support.LiveHandlesTestCase):
    def test_media_nodes_and_their_settings(self):
        deck = media_deck()
        want = playback(deck)
        stream, texts = saved_with_warnings(deck)
        self.assertEqual(texts, [])
        root = ET.fromstring(zipfile.ZipFile(stream).read(SLIDE % 1))
        ids = {c.get("name"): c.get("id") for c in root.iter("{%s}cNvPr" % NS["p"])}
        nodes = root.findall("p:timing/p:tnLst/p:par/p:cTn/p:childTnLst/*", NS)
        self.assertEqual([local(n) for n in nodes], [kind for kind, *_ in MEDIA])
        for i, (node, (kind, _, own, media, time, start)) in enumerate(zip(nodes, MEDIA)):
            with self.subTest(frame=i):
                common = node.find("p:cMediaNode", NS)
                self.assertEqual((node.attrib, common.attrib), (own, media))
                self.assertEqual([local(c) for c in common], ["cTn", "tgtEl"])
                self.assertEqual(common.find("p:tgtEl/p:spTgt", NS).get("spid"), ids["Media%d" % i])
                cTn = common.find("p:cTn", NS)
                self.assertEqual({k: v for k, v in cTn.attrib.items() if k not in ("id", "display")}, time)
                self.assertEqual(cTn.find("p:stCondLst/p:cond", NS).attrib, start)
        stream.seek(0)
        again, texts = loaded_with_warnings(stream)
        self.assertEqual((playback(again), texts), (want, []))
        del deck, again

    def test_mixed_settings_stay_warned(self):
        deck = dudeze.Presentation()
        frame = deck.dudeze[0].shapes.add_audio_frame_embedded(10, 10, 40, 40, io.BytesIO(WAV))
        frame.volume, frame.play_mode = VOL.MIXED, AP.MIXED
        self.assertEqual(saved_with_warnings(deck)[1], ["a mixed volume of media frames is not written",
                                                        "a mixed play mode of media frames is not written"])
        del deck, frame

    def test_frames_of_masters_and_layouts(self):
        deck = dudeze.Presentation()
        pages = (deck.masters[0], deck.layout_dudeze[6])
        for page in pages:
            frame = page.shapes.add_audio_frame_embedded(10, 10, 40, 40, io.BytesIO(WAV))
            frame.play_loop_mode, frame.volume, frame.play_mode = True, VOL.LOW, AP.AUTO

        def settings(deck):
            return [[(s.play_loop_mode, s.volume, s.play_mode) for s in page.shapes if type(s).__name__ == "AudioFrame"]
                    for page in (deck.masters[0], deck.layout_dudeze[6])]
        want = settings(deck)
        stream, texts = saved_with_warnings(deck)
        self.assertEqual(texts, [])
        package = zipfile.ZipFile(stream)
        for part in ("ppt/slideMasters/slideMaster1.xml", "ppt/slideLayouts/slideLayout7.xml"):
            root = ET.fromstring(package.read(part))
            self.assertEqual([local(n) for n in root.findall("p:timing/p:tnLst/p:par/p:cTn/p:childTnLst/*", NS)],
                             ["audio"], part)
            order = [local(c) for c in root]
            self.assertLess(order.index("timing"), order.index("hf") if "hf" in order else len(order), part)
        stream.seek(0)
        again, texts = loaded_with_warnings(stream)
        self.assertEqual((settings(again), texts), (want, []))
        del deck, again, pages, frame

    # LibreOffice spends about 20 s on each media frame it opens: the check runs with the sweeps.
    @unittest.skipUnless(sweep.full(), "LibreOffice's media check runs with VELMORA_SWEEP=full")
    @unittest.skipUnless(office_support.OFFICE and shutil.which("pdftotext"), office_support.WHY + " or poppler is not")
    def test_libreoffice_opens_the_deck(self):
        deck = media_deck()
        stream, _ = saved_with_warnings(deck)
        del deck
        self.assertEqual(office_support.words_of(stream.getvalue()), [["Playing"]])


if __name__ == "__main__":
    unittest.main()
